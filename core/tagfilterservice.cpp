/*
 * Holds the filter strip state for one event list: a chip model of tags with their counts, and a
 * set of selected tags. updateAvailableTags counts tags across the given events, sorts them, and
 * pushes them into the model only when something differs. toggleTag flips a tag in the selection
 * and tells the model which chips to redraw. The selection is not pruned when tags stop being
 * offered, which is why toggleTagWithId also searches it.
 */
#include "tagfilterservice.h"

#include "tagservice.h"

#include <QHash>

#include <algorithm>

TagFilterService::TagFilterService(TagService *tagService, QObject *parent)
    : QObject(parent)
    , m_tagService(tagService)
    , m_availableTags(new TagWithCountListModel(this))
{
}

void TagFilterService::setTagService(TagService *tagService)
{
    if (m_tagService == tagService)
        return;
    m_tagService = tagService;
    emit tagServiceChanged();
}

QStringList TagFilterService::selectedTagIds() const
{
    QStringList ids;
    ids.reserve(m_selectedTags.size());
    // Sorted so that the property value does not depend on QSet's iteration order.
    for (const Tag &tag : m_selectedTags)
        ids.append(uuidString(tag.id));
    ids.sort();
    return ids;
}

void TagFilterService::updateAvailableTags(const QList<Event> &events)
{
    QHash<Tag, int> counts;
    // Each event adds one to every tag it carries, so a tag used by 3 events ends with a count of
    // 3.
    for (const Event &event : events) {
        for (const Tag &tag : event.tags)
            ++counts[tag];
    }

    QList<TagWithCount> offered;
    offered.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        offered.append(TagWithCount { it.key(), it.value() });
    // Example: counts a 3, b 3, c 5 sort as c, a, b. The name comparison is case-sensitive, and
    // the id breaks ties between equal names.
    std::sort(offered.begin(), offered.end(), [](const TagWithCount &a, const TagWithCount &b) {
        if (a.count != b.count)
            return a.count > b.count;
        if (const int byName = a.tag.name.compare(b.tag.name); byName != 0)
            return byName < 0;
        return a.tag.id < b.tag.id;
    });

    const QList<TagWithCount> &current = m_availableTags->items();
    // Compares the full tag, not just the id that TagWithCount's operator== uses, so a renamed tag
    // still counts as a change.
    const bool unchanged = offered.size() == current.size()
        && std::equal(offered.cbegin(), offered.cend(), current.cbegin(),
            [](const TagWithCount &a, const TagWithCount &b) {
                return a.count == b.count && a.tag == b.tag;
            });
    if (unchanged)
        return;
    // setItems runs its own row diff; availableTagsChanged fires only when this list really
    // changed.
    m_availableTags->setItems(offered);
    emit availableTagsChanged();
}

void TagFilterService::toggleTag(const Tag &tag)
{
    // remove reports whether the tag was there, so one lookup decides both cases.
    if (!m_selectedTags.remove(tag))
        m_selectedTags.insert(tag);
    // The model needs the new set so it can signal only the chips whose selection flipped.
    m_availableTags->setSelectedTags(m_selectedTags);
    emit selectedTagsChanged();
}

void TagFilterService::toggleTagWithId(const QString &id)
{
    const QUuid uuid(id);
    // Offered tags are searched first, so an id found in both places toggles the offered value.
    for (const TagWithCount &item : m_availableTags->items()) {
        if (item.tag.id == uuid)
            return toggleTag(item.tag);
    }
    for (const Tag &tag : std::as_const(m_selectedTags)) {
        if (tag.id == uuid)
            return toggleTag(Tag(tag));
    }
}
