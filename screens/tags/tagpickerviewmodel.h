#pragma once

#include "hapticservice.h"
#include "tagchoicesmodel.h"
#include "tagservice.h"
#include "tagvalidationservice.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What both tag pickers share: the caller's selection, which they never change themselves but hand
// back edited through `selectedTagIdsEdited`; the tags on offer; the limit; and the inline field for a
// new tag. Every call into the tag service starts here, so a failure becomes text and never reaches QML.
class TagPickerViewModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    // The tags of the event being edited, as ids; the caller's list, bound in.
    Q_PROPERTY(
        QStringList selectedTagIds READ selectedTagIds WRITE setSelectedTagIds NOTIFY selectedTagIdsChanged)
    Q_PROPERTY(int maxTags READ maxTags WRITE setMaxTags NOTIFY maxTagsChanged)
    // Until set, no haptic feedback.
    Q_PROPERTY(
        HapticService *hapticService READ hapticService WRITE setHapticService NOTIFY hapticServiceChanged)
    Q_PROPERTY(TagService *tagService READ tagService CONSTANT)
    Q_PROPERTY(TagChoicesModel *choices READ choices CONSTANT)
    // The selection is full: no more tags can be added or created into it.
    Q_PROPERTY(bool atLimit READ atLimit NOTIFY selectedTagIdsChanged)
    Q_PROPERTY(bool isCreating READ isCreating NOTIFY isCreatingChanged)
    Q_PROPERTY(QString newTagName READ newTagName WRITE setNewTagName NOTIFY newTagNameChanged)
    // Something but blanks was typed.
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY newTagNameChanged)

public:
    static constexpr int defaultMaxTags = 2;

    TagService *tagService() const { return &m_tagService; }
    TagChoicesModel *choices() const { return m_choices; }

    QStringList selectedTagIds() const { return m_selectedTagIds; }
    void setSelectedTagIds(const QStringList &ids);
    int maxTags() const { return m_maxTags; }
    void setMaxTags(int maxTags);
    HapticService *hapticService() const { return m_hapticService; }
    void setHapticService(HapticService *hapticService);

    bool atLimit() const { return m_selectedTagIds.size() >= m_maxTags; }
    bool isCreating() const { return m_isCreating; }
    QString newTagName() const { return m_newTagName; }
    void setNewTagName(const QString &name);
    bool canConfirm() const { return !m_newTagName.trimmed().isEmpty(); }

    // The view came on screen: the tags are loaded again.
    Q_INVOKABLE void appear();
    // A tap on the tag with this id: in or out of the selection, or the limit's message.
    Q_INVOKABLE void toggleTag(const QString &tagId);
    // Opens the field for a new tag, unless the selection is full.
    Q_INVOKABLE void beginCreating();
    // Closes the field and forgets what was typed.
    Q_INVOKABLE void cancelCreating();
    // Validates the typed name and creates the tag; each picker reports failures its own way.
    Q_INVOKABLE virtual void submitNewTag() = 0;

signals:
    void selectedTagIdsChanged();
    void maxTagsChanged();
    void hapticServiceChanged();
    void isCreatingChanged();
    void newTagNameChanged();
    // The selection as the user just changed it; the caller decides whether to take it.
    void selectedTagIdsEdited(const QStringList &ids);

protected:
    explicit TagPickerViewModel(TagService &tagService, QObject *parent = nullptr);

    // Which of the loaded tags this picker offers.
    virtual QList<Tag> offered(const QList<Tag> &tags) const = 0;
    // An error of this picker: the selection view hands it on, the sheet shows a toast.
    virtual void report(const QString &message) = 0;

    void setCreating(bool creating);
    void lightImpact();
    void warningFeedback();
    // Hands `ids` to the caller, when they differ from what it gave.
    void edit(const QStringList &ids);
    // The trimmed name's finding, as text, if any.
    std::optional<QString> validationMessage(const QString &trimmedName) const;
    // Creates the tag named `trimmedName`; on failure reports "Failed to create tag: ..." and gives none.
    std::optional<Tag> create(const QString &trimmedName);
    // After a tag was created: out goes "uncategorized", in goes the new tag if there is room.
    QStringList selectionWithCreated(const Tag &created) const;
    void refreshChoices();

private:
    TagService &m_tagService;
    TagChoicesModel *m_choices;
    TagValidationService m_validationService;
    QPointer<HapticService> m_hapticService;
    QStringList m_selectedTagIds;
    int m_maxTags = defaultMaxTags;
    bool m_isCreating = false;
    QString m_newTagName;
};
