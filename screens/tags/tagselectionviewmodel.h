#pragma once

#include "tagpickerviewmodel.h"

// The tag section of the add and edit screen: the shown chips, the inline field for a new tag and the
// way into the management sheet. Every message goes to the caller through `errorRaised`.
class TagSelectionViewModel : public TagPickerViewModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool showingTagManagement READ showingTagManagement WRITE setShowingTagManagement NOTIFY
            showingTagManagementChanged)

public:
    // Over the app's tag service (the screen's way in).
    explicit TagSelectionViewModel(QObject *parent = nullptr);
    explicit TagSelectionViewModel(TagService &tagService, QObject *parent = nullptr);

    bool showingTagManagement() const { return m_showingTagManagement; }
    void setShowingTagManagement(bool showing);

    // "View All".
    Q_INVOKABLE void openManagement();
    // A validation error closes the field; a failed creation keeps it open with the typed name.
    Q_INVOKABLE void submitNewTag() override;

signals:
    void showingTagManagementChanged();
    // `toastType` is a ToastState::ToastType (always an error here).
    void errorRaised(const QString &message, int toastType);

protected:
    QList<Tag> offered(const QList<Tag> &tags) const override;
    void report(const QString &message) override;

private:
    bool m_showingTagManagement = false;
};
