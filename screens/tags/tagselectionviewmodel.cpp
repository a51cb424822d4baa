/*
 * Fits the shared picker to the add and edit screen: it offers the shown chips, opens the
 * management sheet and sends every error out as an error-typed `errorRaised`.
 */
#include "tagselectionviewmodel.h"

#include "dependencycontainer.h"
#include "tagpicking.h"
#include "toaststate.h"

TagSelectionViewModel::TagSelectionViewModel(QObject *parent)
    : TagSelectionViewModel(DependencyContainer::shared().tagService(), parent)
{
}

TagSelectionViewModel::TagSelectionViewModel(TagService &tagService, QObject *parent)
    : TagPickerViewModel(tagService, parent)
{
    // Fills the choices at construction, so the chips exist before any `appear` call.
    refreshChoices();
}

void TagSelectionViewModel::setShowingTagManagement(bool showing)
{
    if (showing == m_showingTagManagement)
        return;
    m_showingTagManagement = showing;
    emit showingTagManagementChanged();
}

void TagSelectionViewModel::openManagement()
{
    lightImpact();
    setShowingTagManagement(true);
}

void TagSelectionViewModel::submitNewTag()
{
    const QString name = newTagName().trimmed();
    // On a validation finding the field closes, but the typed name is not cleared here.
    if (const std::optional<QString> message = validationMessage(name)) {
        setCreating(false);
        report(*message);
        return;
    }
    const std::optional<Tag> created = create(name);
    // `create` has already reported the failure, so the field stays open with the name as typed.
    if (!created)
        return;
    // The field is cleared and closed before `edit`, so the caller receives the new selection once
    // the field is gone.
    setNewTagName({});
    setCreating(false);
    edit(selectionWithCreated(*created));
}

QList<Tag> TagSelectionViewModel::offered(const QList<Tag> &tags) const
{
    return TagPicking::shownTags(tags);
}

void TagSelectionViewModel::report(const QString &message)
{
    emit errorRaised(message, int(ToastState::ToastType::Error));
}
