#pragma once

#include "event.h"
#include "tag.h"
#include "tagwithcount.h"
#include "tagwithcountlistmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "tagservice.h"

// The tag filter strip of one event list: the tags its events carry, with how many carry each, and
// the tags the user picked. Nothing here is saved; every list screen starts with an empty selection.
class TagFilterService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TagService *tagService READ tagService WRITE setTagService NOTIFY tagServiceChanged)
    // Always the same model; its rows follow the events (`availableTagsChanged` fires).
    Q_PROPERTY(TagWithCountListModel *availableTags READ availableTagsModel CONSTANT)
    Q_PROPERTY(QStringList selectedTagIds READ selectedTagIds NOTIFY selectedTagsChanged)

public:
    explicit TagFilterService(TagService *tagService = nullptr, QObject *parent = nullptr);

    TagService *tagService() const { return m_tagService; }
    void setTagService(TagService *tagService);

    // Membership is by whole tag value.
    const QSet<Tag> &selectedTags() const { return m_selectedTags; }
    QStringList selectedTagIds() const;
    // Most carried first; equal counts by stored name, then id, so the strip does not reshuffle
    // between updates.
    const QList<TagWithCount> &availableTags() const { return m_availableTags->items(); }
    TagWithCountListModel *availableTagsModel() const { return m_availableTags; }

    // Counts the tags of the given events. The selection stays as it is, even for tags no longer
    // offered.
    void updateAvailableTags(const QList<Event> &events);
    void toggleTag(const Tag &tag);
    // For the strip's chips: the offered tag with this id, or else the selected one.
    Q_INVOKABLE void toggleTagWithId(const QString &id);

signals:
    void tagServiceChanged();
    void availableTagsChanged();
    void selectedTagsChanged();

private:
    QPointer<TagService> m_tagService;
    QSet<Tag> m_selectedTags;
    TagWithCountListModel *m_availableTags;
};
