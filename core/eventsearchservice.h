#pragma once

#include "event.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class SingleShotTimer;

class TagFilterService;

// The search field of one event list: whether it shows, what is typed, and the text the list filters
// by, which follows the typed text once typing has paused. Also the list's combined tag-and-title
// filter.
class EventSearchService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText WRITE updateSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString debouncedSearchText READ debouncedSearchText NOTIFY debouncedSearchTextChanged)
    Q_PROPERTY(bool isSearchActive READ isSearchActive NOTIFY isSearchActiveChanged)
    // Milliseconds between the last change of the text and the list following it.
    Q_PROPERTY(
        int debounceInterval READ debounceInterval WRITE setDebounceInterval NOTIFY debounceIntervalChanged)

public:
    static constexpr int debounceDelay = 300;
    static constexpr int minimumSearchLength = 1;

    explicit EventSearchService(QObject *parent = nullptr);
    // Waits with `searchTimer` (taken over) instead of the event loop's timer: tests run it out.
    explicit EventSearchService(std::unique_ptr<SingleShotTimer> searchTimer, QObject *parent = nullptr);

    QString searchText() const { return m_searchText; }
    QString debouncedSearchText() const { return m_debouncedSearchText; }
    bool isSearchActive() const { return m_isSearchActive; }

    int debounceInterval() const { return m_debounceInterval; }
    // Taken at the next change of the text.
    void setDebounceInterval(int milliseconds);
    // The pending debounce, if any (active while one is pending).
    const SingleShotTimer &searchTimer() const { return *m_searchTimer; }

    // Letter case is ignored under this locale's rules (a Turkish dotless ı is not an i); the user's
    // locale unless set.
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale &locale);

    Q_INVOKABLE void activateSearch();
    // Hides the field and forgets the search. A pending debounce still fires, copying the now empty
    // text.
    Q_INVOKABLE void deactivateSearch();
    // Empties the search but leaves the field and a pending debounce alone.
    Q_INVOKABLE void clearSearch();
    // Restarts the wait on every change.
    Q_INVOKABLE void updateSearchText(const QString &text);

    // The events carrying at least one selected tag (all of them when none is selected) whose title
    // contains the debounced text, letter case aside; in the given order.
    QList<Event> filterEvents(const QList<Event> &events, const TagFilterService &tagFilterService) const;
    // Whether a title passes the search for this text, letter case aside.
    bool titleMatches(const QString &title, const QString &searchText) const;

signals:
    void searchTextChanged();
    void debouncedSearchTextChanged();
    void isSearchActiveChanged();
    void debounceIntervalChanged();

private:
    void setSearchText(const QString &text);
    void setDebouncedSearchText(const QString &text);

    QString m_searchText;
    QString m_debouncedSearchText;
    bool m_isSearchActive = false;
    SingleShotTimer *m_searchTimer; // a child
    int m_debounceInterval = debounceDelay;
    QLocale m_locale;
};
