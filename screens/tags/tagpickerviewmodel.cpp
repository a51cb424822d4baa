/*
 * Holds the state a tag picker needs: the selected ids, a limit on how many, the new-tag field,
 * and a TagChoicesModel fed from the tag service. Selection flows one way. Actions compute a new
 * list and emit it through edit as selectedTagIdsEdited, and only setSelectedTagIds stores a list
 * and passes it to the choices model. Refusals and failures go to the virtual report, and the tags
 * shown pass through the virtual offered, so a subclass decides both. Haptics are skipped while no
 * haptic service is set.
 */
#include "tagpickerviewmodel.h"

#include "errors.h"
#include "event.h"
#include "tagpicking.h"

#include <QCoreApplication>

#include <algorithm>

TagPickerViewModel::TagPickerViewModel(TagService &tagService, QObject *parent)
    : QObject(parent)
    , m_tagService(tagService)
    , m_choices(new TagChoicesModel(this))
{
    // Any change to the service's tags rebuilds the offered rows.
    connect(&m_tagService, &TagService::tagsChanged, this, &TagPickerViewModel::refreshChoices);
}

void TagPickerViewModel::setSelectedTagIds(const QStringList &ids)
{
    if (ids == m_selectedTagIds)
        return;
    m_selectedTagIds = ids;
    // The choices get the new ids so each row's selected mark follows.
    m_choices->setSelection(ids);
    emit selectedTagIdsChanged();
}

void TagPickerViewModel::setMaxTags(int maxTags)
{
    if (maxTags == m_maxTags)
        return;
    m_maxTags = maxTags;
    emit maxTagsChanged();
    // The selection signal fires as well, so bindings that weigh the selection against the limit
    // re-evaluate.
    emit selectedTagIdsChanged();
}

void TagPickerViewModel::setHapticService(HapticService *hapticService)
{
    if (hapticService == m_hapticService)
        return;
    m_hapticService = hapticService;
    emit hapticServiceChanged();
}

void TagPickerViewModel::setNewTagName(const QString &name)
{
    if (name == m_newTagName)
        return;
    m_newTagName = name;
    emit newTagNameChanged();
}

void TagPickerViewModel::appear()
{
    m_tagService.loadTags();
    // A first load that finds the same (empty) list signals nothing.
    refreshChoices();
}

void TagPickerViewModel::toggleTag(const QString &tagId)
{
    // An unknown id is ignored, with no haptic.
    const QList<Tag> &tags = m_tagService.tags();
    const QUuid id(tagId);
    const auto tag = std::find_if(tags.cbegin(), tags.cend(), [&](const Tag &each) { return each.id == id; });
    if (tag == tags.cend())
        return;
    // The haptic comes before the outcome is known, so a refused toggle still gives one.
    lightImpact();
    // A non-empty refusal means the toggle was not allowed, for instance against the limit;
    // otherwise `selection` is the proposed list.
    const TagPicking::ToggleOutcome outcome = TagPicking::toggle(m_selectedTagIds, *tag, m_maxTags, tags);
    if (!outcome.refusal.isEmpty()) {
        report(outcome.refusal);
        return;
    }
    // Nothing is stored here; the change shows only once the owner writes the list back through
    // setSelectedTagIds.
    edit(outcome.selection);
}

void TagPickerViewModel::beginCreating()
{
    // At the limit the field does not open and no haptic plays.
    if (atLimit())
        return;
    lightImpact();
    setCreating(true);
}

void TagPickerViewModel::cancelCreating()
{
    setNewTagName({});
    setCreating(false);
}

void TagPickerViewModel::setCreating(bool creating)
{
    if (creating == m_isCreating)
        return;
    m_isCreating = creating;
    emit isCreatingChanged();
}

void TagPickerViewModel::lightImpact()
{
    if (m_hapticService)
        m_hapticService->lightImpact();
}

void TagPickerViewModel::warningFeedback()
{
    if (m_hapticService)
        m_hapticService->notifyWarning();
}

void TagPickerViewModel::edit(const QStringList &ids)
{
    // An unchanged list emits nothing.
    if (ids != m_selectedTagIds)
        emit selectedTagIdsEdited(ids);
}

std::optional<QString> TagPickerViewModel::validationMessage(const QString &trimmedName) const
{
    const std::optional<ValidationError> finding
        = m_validationService.validate(trimmedName, m_tagService.tags());
    if (!finding)
        return std::nullopt;
    const QString message = finding->message();
    // A finding without text still blocks creation, with a generic message.
    return message.isEmpty() ? QCoreApplication::translate("TagPicking", "Invalid tag name") : message;
}

std::optional<Tag> TagPickerViewModel::create(const QString &trimmedName)
{
    try {
        // An AppError is reported through report and the result is empty; other exceptions are not
        // caught.
        return m_tagService.createTag(trimmedName, false);
    } catch (const AppError &error) {
        report(QCoreApplication::translate("TagPicking", "Failed to create tag: %1")
                   .arg(error.localizedDescription()));
    }
    return std::nullopt;
}

QStringList TagPickerViewModel::selectionWithCreated(const Tag &created) const
{
    // Example: with a limit of 3 and two ids kept after withoutUncategorized, the new id is
    // appended. With three kept, the new tag is left out.
    QStringList selection = TagPicking::withoutUncategorized(m_selectedTagIds, m_tagService.tags());
    if (selection.size() < m_maxTags)
        selection.append(uuidString(created.id));
    return selection;
}

void TagPickerViewModel::refreshChoices()
{
    // The subclass's offered decides which of the service's tags become rows.
    m_choices->setTags(offered(m_tagService.tags()));
}
