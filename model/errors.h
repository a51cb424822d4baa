#pragma once

#include <QString>
#include <QUuid>

#include <exception>

// Failures that repositories and services throw and that the screen which started the operation
// catches and shows. `localizedDescription()` is the text the user sees.
class AppError : public std::exception
{
public:
    virtual QString localizedDescription() const = 0;
    const char *what() const noexcept override;

private:
    mutable QByteArray m_what;
};

class EventError final : public AppError
{
public:
    enum class Kind { invalidEventData, eventNotFound, duplicateEvent };

    static EventError invalidEventData(const QString &text) { return { Kind::invalidEventData, text, {} }; }
    static EventError eventNotFound(const QUuid &id) { return { Kind::eventNotFound, {}, id }; }
    static EventError duplicateEvent(const QString &title) { return { Kind::duplicateEvent, title, {} }; }

    Kind kind() const { return m_kind; }
    QUuid eventId() const { return m_id; }
    QString text() const { return m_text; }
    QString localizedDescription() const override;

private:
    EventError(Kind kind, QString text, QUuid id)
        : m_kind(kind)
        , m_text(std::move(text))
        , m_id(id)
    {
    }
    Kind m_kind;
    QString m_text;
    QUuid m_id;
};

class TagError final : public AppError
{
public:
    enum class Kind { invalidTagName, tagAlreadyExists, tagNotFound, systemTagDeletionNotAllowed };

    static TagError invalidTagName(const QString &name) { return { Kind::invalidTagName, name }; }
    static TagError tagAlreadyExists(const QString &name) { return { Kind::tagAlreadyExists, name }; }
    // `text` is an id or a display name.
    static TagError tagNotFound(const QString &text) { return { Kind::tagNotFound, text }; }
    static TagError systemTagDeletionNotAllowed() { return { Kind::systemTagDeletionNotAllowed, {} }; }

    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    // Tag errors carry no message of their own; the screens put their own prefix before this.
    QString localizedDescription() const override;

private:
    TagError(Kind kind, QString text)
        : m_kind(kind)
        , m_text(std::move(text))
    {
    }
    Kind m_kind;
    QString m_text;
};

// A failure of the store underneath, e.g. SQLite's message for a failed statement.
struct StoreFailure
{
    QString description;
};

class CoreDataError final : public AppError
{
public:
    enum class Kind { saveFailed, fetchFailed, deleteFailed, invalidData, entityNotFound, validationFailed };

    static CoreDataError saveFailed(const StoreFailure &cause)
    {
        return { Kind::saveFailed, cause.description };
    }
    static CoreDataError fetchFailed(const StoreFailure &cause)
    {
        return { Kind::fetchFailed, cause.description };
    }
    static CoreDataError deleteFailed(const StoreFailure &cause)
    {
        return { Kind::deleteFailed, cause.description };
    }
    static CoreDataError invalidData(const QString &text) { return { Kind::invalidData, text }; }
    static CoreDataError entityNotFound(const QString &text) { return { Kind::entityNotFound, text }; }
    static CoreDataError validationFailed(const QString &text) { return { Kind::validationFailed, text }; }

    Kind kind() const { return m_kind; }
    // The underlying store error's description, or the carried text.
    QString detail() const { return m_detail; }
    QString localizedDescription() const override;

private:
    CoreDataError(Kind kind, QString detail)
        : m_kind(kind)
        , m_detail(std::move(detail))
    {
    }
    Kind m_kind;
    QString m_detail;
};
