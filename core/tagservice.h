#pragma once

#include "tag.h"
#include "taglistmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>

class Clock;
class QJSEngine;
class QQmlEngine;
class TagRepositoryProtocol;

// All tags as the screens show them, and the two tag operations screens start themselves: loading
// the list and creating a custom tag. Deleting goes straight to `tagRepository()`; the tag view
// reloads afterwards.
class TagService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Rows of the tag views: always the same model, whose rows a load replaces (`tagsChanged` fires).
    Q_PROPERTY(TagListModel *tags READ tagModel CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The description of the last failed load; empty when the last load succeeded or is running.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)

public:
    // `clock` dates the tags it builds.
    TagService(TagRepositoryProtocol &tagRepository, const Clock &clock, QObject *parent = nullptr);

    static TagService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    TagRepositoryProtocol &tagRepository() const { return m_tagRepository; }

    // In the repository's order (stored name ascending).
    const QList<Tag> &tags() const { return m_tagModel->tags(); }
    TagListModel *tagModel() const { return m_tagModel; }
    bool isLoading() const { return m_isLoading; }
    // The error the last failed load threw, as thrown; null when there is none.
    std::exception_ptr error() const { return m_error; }
    // The description of `error()`, for the screens; empty when there is none.
    QString errorMessage() const { return m_errorDescription; }
    bool hasError() const { return bool(m_error); }

    // Never throws: a failure lands in `error` and the previous tags stay.
    Q_INVOKABLE void loadTags();

    // Gives the tag as the repository stored it (its own id, lower-case name) after reloading the
    // list. Throws the repository's error unchanged (TagError, CoreDataError); the list is then not
    // reloaded.
    Tag createTag(const QString &name, bool isSystemTag);

signals:
    void tagsChanged();
    void isLoadingChanged();
    void errorChanged();

private:
    void setLoading(bool loading);
    void setError(std::exception_ptr error, const QString &description);

    TagRepositoryProtocol &m_tagRepository;
    const Clock &m_clock;
    TagListModel *m_tagModel;
    bool m_isLoading = false;
    std::exception_ptr m_error;
    QString m_errorDescription;
};
