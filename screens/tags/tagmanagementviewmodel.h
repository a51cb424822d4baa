#pragma once

#include "singleshottimer.h"
#include "tagpickerviewmodel.h"
#include "toaststate.h"

#include <functional>
#include <memory>
#include <optional>

// The sheet behind "View All": every tag as a row, selection by tapping, creation of a custom tag and
// deletion of custom tags. Its messages are its own toasts, each hidden two seconds after it came.
class TagManagementViewModel : public TagPickerViewModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool showingToast READ showingToast WRITE setShowingToast NOTIFY toastChanged)
    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY toastChanged)
    Q_PROPERTY(ToastState::ToastType toastType READ toastType NOTIFY toastChanged)

    Q_PROPERTY(bool showingDeleteConfirmation READ showingDeleteConfirmation WRITE
            setShowingDeleteConfirmation NOTIFY deleteConfirmationChanged)
    // The stored name of the tag the dialog asks about; empty when there is none.
    Q_PROPERTY(QString tagToDeleteName READ tagToDeleteName NOTIFY deleteConfirmationChanged)
    Q_PROPERTY(
        QString deleteConfirmationMessage READ deleteConfirmationMessage NOTIFY deleteConfirmationChanged)

public:
    static constexpr int toastDuration = 2000;

    using TimerFactory = std::function<std::unique_ptr<SingleShotTimer>()>;

    // Over the app's tag service (the screen's way in), on the event loop's timers.
    explicit TagManagementViewModel(QObject *parent = nullptr);
    // Each toast waits on a timer of its own from `makeTimer`.
    TagManagementViewModel(TagService &tagService, TimerFactory makeTimer, QObject *parent = nullptr);

    bool showingToast() const { return m_toast.isPresented(); }
    // False from the toast's own dismiss button.
    void setShowingToast(bool showing) { m_toast.setPresented(showing); }
    QString toastMessage() const { return m_toast.message(); }
    ToastState::ToastType toastType() const { return m_toast.type(); }

    bool showingDeleteConfirmation() const { return m_showingDeleteConfirmation; }
    void setShowingDeleteConfirmation(bool showing);
    QString tagToDeleteName() const { return m_tagToDelete ? m_tagToDelete->name : QString(); }
    QString deleteConfirmationMessage() const;

    // The close button: a light haptic, then `dismissRequested`.
    Q_INVOKABLE void dismiss();
    // A tap on a row; gives its own light haptic.
    Q_INVOKABLE void tapRow(const QString &tagId);
    // A validation error or a failed creation leaves the field open.
    Q_INVOKABLE void submitNewTag() override;
    // Asks whether to delete the tag with this id.
    Q_INVOKABLE void requestDelete(const QString &tagId);
    // "Delete" in the dialog.
    Q_INVOKABLE void confirmDelete();
    // "Cancel" in the dialog.
    Q_INVOKABLE void cancelDelete();

    void showToast(const QString &message, ToastState::ToastType type);

signals:
    void toastChanged();
    void deleteConfirmationChanged();
    void dismissRequested();

protected:
    QList<Tag> offered(const QList<Tag> &tags) const override;
    void report(const QString &message) override;

private:
    TimerFactory m_makeTimer;
    ToastState m_toast;
    bool m_showingDeleteConfirmation = false;
    std::optional<Tag> m_tagToDelete;
};
