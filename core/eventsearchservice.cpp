#include "eventsearchservice.h"

#include "singleshottimer.h"
#include "tagfilterservice.h"
#include "titlematcher.h"

#include <algorithm>

EventSearchService::EventSearchService(QObject *parent)
    : EventSearchService(std::make_unique<EventLoopSingleShotTimer>(), parent)
{
}

EventSearchService::EventSearchService(std::unique_ptr<SingleShotTimer> searchTimer, QObject *parent)
    : QObject(parent)
    , m_searchTimer(searchTimer.release())
{
    m_searchTimer->setParent(this);
    connect(m_searchTimer, &SingleShotTimer::timeout, this, [this] {
        // The text is taken when the queued step runs, not when the timer fired; the step is dropped
        // with the service.
        QMetaObject::invokeMethod(
            this, [this] { setDebouncedSearchText(m_searchText); }, Qt::QueuedConnection);
    });
}

void EventSearchService::setDebounceInterval(int milliseconds)
{
    milliseconds = qMax(0, milliseconds);
    if (m_debounceInterval == milliseconds)
        return;
    m_debounceInterval = milliseconds;
    emit debounceIntervalChanged();
}

void EventSearchService::setLocale(const QLocale &locale)
{
    m_locale = locale;
}

void EventSearchService::activateSearch()
{
    if (m_isSearchActive)
        return;
    m_isSearchActive = true;
    emit isSearchActiveChanged();
}

void EventSearchService::deactivateSearch()
{
    if (m_isSearchActive) {
        m_isSearchActive = false;
        emit isSearchActiveChanged();
    }
    setSearchText({});
    setDebouncedSearchText({});
}

void EventSearchService::clearSearch()
{
    setSearchText({});
    setDebouncedSearchText({});
}

void EventSearchService::updateSearchText(const QString &text)
{
    setSearchText(text);
    m_searchTimer->start(m_debounceInterval);
}

QList<Event> EventSearchService::filterEvents(
    const QList<Event> &events, const TagFilterService &tagFilterService) const
{
    const QSet<Tag> &selected = tagFilterService.selectedTags();
    const bool byTags = !selected.isEmpty();
    const bool byTitle = m_debouncedSearchText.size() >= minimumSearchLength;
    if (!byTags && !byTitle)
        return events;

    // A strip rarely has more than a few tags selected: comparing ids first is far cheaper than
    // hashing every tag of every event.
    const QList<Tag> selectedList = selected.values();
    const bool scanSelection = selectedList.size() <= 8;
    const auto isSelected = [&](const Tag &tag) {
        if (!scanSelection)
            return selected.contains(tag);
        return std::any_of(selectedList.cbegin(), selectedList.cend(),
            [&](const Tag &chosen) { return chosen.id == tag.id && chosen == tag; });
    };

    const TitleMatcher matcher(byTitle ? m_debouncedSearchText : QString(), m_locale);
    QList<Event> kept;
    for (const Event &event : events) {
        // Both tests must pass, so their order is free: a short search usually rules out more events,
        // and reaching an event's tag set costs more than reaching its title.
        if (byTitle && !matcher.matches(event.title))
            continue;
        if (byTags && std::none_of(event.tags.cbegin(), event.tags.cend(), isSelected))
            continue;
        kept.append(event);
    }
    return kept;
}

bool EventSearchService::titleMatches(const QString &title, const QString &searchText) const
{
    return TitleMatcher(searchText, m_locale).matches(title);
}

void EventSearchService::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void EventSearchService::setDebouncedSearchText(const QString &text)
{
    if (m_debouncedSearchText == text)
        return;
    m_debouncedSearchText = text;
    emit debouncedSearchTextChanged();
}
