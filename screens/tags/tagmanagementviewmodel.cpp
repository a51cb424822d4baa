/*
 * Runs the sheet listing every tag, adding toasts, a delete confirmation and deletion to the
 * picker's selection logic. Every refusal or failure from the base class arrives through report
 * and becomes an error toast with a warning haptic. Each toast gets a single-shot timer from the
 * factory. Deletion takes two steps: requestDelete remembers the tag and opens the dialog, and
 * confirmDelete closes the dialog, deletes the tag, reloads the tags and proposes the selection
 * without the deleted id. The selection changes go out through edit as selectedTagIdsEdited rather
 * than being stored here.
 */
#include "tagmanagementviewmodel.h"

#include "dependencycontainer.h"
#include "errors.h"
#include "tagpicking.h"
#include "tagrepositoryprotocol.h"

#include <QCoreApplication>

#include <algorithm>

// Uses the shared container's tag service and timers on the event loop.
TagManagementViewModel::TagManagementViewModel(QObject *parent)
    : TagManagementViewModel(
        DependencyContainer::shared().tagService(),
        [] { return std::make_unique<EventLoopSingleShotTimer>(); }, parent)
{
}

TagManagementViewModel::TagManagementViewModel(
    TagService &tagService, TimerFactory makeTimer, QObject *parent)
    : TagPickerViewModel(tagService, parent)
    , m_makeTimer(std::move(makeTimer))
{
    connect(&m_toast, &ToastState::changed, this, &TagManagementViewModel::toastChanged);
    // Filled here because this is where the virtual offered resolves to this class's filter. In
    // the base constructor it would resolve to the base version.
    refreshChoices();
}

void TagManagementViewModel::showToast(const QString &message, ToastState::ToastType type)
{
    m_toast.show(message, type);
    warningFeedback();
    // Every toast hides two seconds after it came, even when a later one replaced its text meanwhile.
    SingleShotTimer *timer = m_makeTimer().release();
    timer->setParent(this);
    connect(timer, &SingleShotTimer::timeout, this, [this, timer] {
        setShowingToast(false);
        timer->deleteLater();
    });
    timer->start(toastDuration);
}

void TagManagementViewModel::setShowingDeleteConfirmation(bool showing)
{
    if (showing == m_showingDeleteConfirmation)
        return;
    m_showingDeleteConfirmation = showing;
    emit deleteConfirmationChanged();
}

QString TagManagementViewModel::deleteConfirmationMessage() const
{
    return QCoreApplication::translate(
        "TagPicking", "Are you sure you want to delete '%1'? This action cannot be undone.")
        .arg(tagToDeleteName());
}

void TagManagementViewModel::dismiss()
{
    lightImpact();
    emit dismissRequested();
}

void TagManagementViewModel::tapRow(const QString &tagId)
{
    toggleTag(tagId);
}

void TagManagementViewModel::submitNewTag()
{
    const QString name = newTagName().trimmed();
    // The typed name stays in the field, so the user can correct it.
    if (const std::optional<QString> message = validationMessage(name)) {
        report(*message);
        return;
    }
    // create has already reported its failure, and the field stays open.
    const std::optional<Tag> created = create(name);
    if (!created)
        return;
    // Computed from the selection as it stands, before the field is cleared and closed.
    const QStringList selection = selectionWithCreated(*created);
    setNewTagName({});
    setCreating(false);
    edit(selection);
}

void TagManagementViewModel::requestDelete(const QString &tagId)
{
    // An id not among the current tags opens no dialog.
    const QList<Tag> &tags = tagService()->tags();
    const QUuid id(tagId);
    const auto tag = std::find_if(tags.cbegin(), tags.cend(), [&](const Tag &each) { return each.id == id; });
    if (tag == tags.cend())
        return;
    m_tagToDelete = *tag;
    // Set directly, so the signal fires even when the dialog is already up and the name and
    // message refresh for the new tag.
    m_showingDeleteConfirmation = true;
    emit deleteConfirmationChanged();
}

void TagManagementViewModel::confirmDelete()
{
    // The dialog closes first, whether or not the deletion succeeds.
    setShowingDeleteConfirmation(false);
    if (!m_tagToDelete)
        return;
    const Tag tag = *m_tagToDelete;
    try {
        tagService()->tagRepository().deleteTag(tag);
    } catch (const AppError &error) {
        report(QCoreApplication::translate("TagPicking", "Failed to delete tag: %1")
                   .arg(error.localizedDescription()));
        return;
    }
    // A changed list reaches the choices through the base class's connection to tagsChanged.
    tagService()->loadTags();
    QStringList kept;
    // Ids are compared as QUuid, so differences in spelling of the same id do not matter.
    for (const QString &selected : selectedTagIds()) {
        if (QUuid(selected) != tag.id)
            kept.append(selected);
    }
    edit(kept);
}

void TagManagementViewModel::cancelDelete()
{
    setShowingDeleteConfirmation(false);
}

QList<Tag> TagManagementViewModel::offered(const QList<Tag> &tags) const
{
    // Offers the tags TagPicking::listedTags keeps.
    return TagPicking::listedTags(tags);
}

void TagManagementViewModel::report(const QString &message)
{
    showToast(message, ToastState::ToastType::Error);
}
