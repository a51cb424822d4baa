/*
 * Checks that each concrete AppError case produces the expected message through both
 * localizedDescription() and what(). Each row stores its error as a shared pointer to const
 * AppError, so every check goes through the base-class interface rather than the concrete type.
 */
#include "errors.h"

#include <QTest>

#include <memory>

using Error = std::shared_ptr<const AppError>;

class TestErrors : public QObject
{
    Q_OBJECT

private slots:
    void descriptions_data();
    void descriptions();
};

void TestErrors::descriptions_data()
{
    QTest::addColumn<Error>("error");
    QTest::addColumn<QString>("expected");
    // decltype(error) is the concrete error type. make_shared builds a copy of it, and the result
    // converts to the base-class pointer that the column holds.
    const auto row = [](const char *name, auto error, const QString &expected) {
        QTest::newRow(name) << Error(std::make_shared<decltype(error)>(error)) << expected;
    };
    // The id is given in lower case with braces; the expected message shows it in upper case
    // without braces.
    const QUuid id(QStringLiteral("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}"));

    row("eventNotFound", EventError::eventNotFound(id),
        QStringLiteral("Event with ID 6BA7B810-9DAD-11D1-80B4-00C04FD430C8 not found"));
    row("invalidEventData", EventError::invalidEventData(QStringLiteral("x")),
        QStringLiteral("Invalid event data: x"));
    // Non-ASCII text and a percent sign must pass into the message unchanged.
    row("duplicateEvent", EventError::duplicateEvent(QStringLiteral("Fête 100%")),
        QStringLiteral("Event 'Fête 100%' already exists"));
    // A placeholder in the carried text stays as typed.
    row("duplicateEvent with a placeholder", EventError::duplicateEvent(QStringLiteral("%1 %2")),
        QStringLiteral("Event '%1 %2' already exists"));
    // The CoreDataError failure cases take their message inside a braced initializer.
    row("saveFailed", CoreDataError::saveFailed({ QStringLiteral("x") }),
        QStringLiteral("Failed to save data: x"));
    row("fetchFailed", CoreDataError::fetchFailed({ QStringLiteral("disk I/O error") }),
        QStringLiteral("Failed to fetch data: disk I/O error"));
    row("deleteFailed", CoreDataError::deleteFailed({ QStringLiteral("x") }),
        QStringLiteral("Failed to delete data: x"));
    row("invalidData", CoreDataError::invalidData(QStringLiteral("x")), QStringLiteral("Invalid data: x"));
    // entityNotFound puts the given name first, with no prefix before it.
    row("entityNotFound", CoreDataError::entityNotFound(QStringLiteral("x")), QStringLiteral("x not found"));
    row("validationFailed", CoreDataError::validationFailed(QStringLiteral("x")),
        QStringLiteral("Validation failed: x"));
    // Tag errors carry no message; every case shows the same generic text after the screen's prefix.
    const QString generic = QStringLiteral("The operation couldn’t be completed.");
    row("invalidTagName", TagError::invalidTagName(QStringLiteral("x")), generic);
    row("tagAlreadyExists", TagError::tagAlreadyExists(QStringLiteral("x")), generic);
    row("tagNotFound", TagError::tagNotFound(QStringLiteral("x")), generic);
    row("systemTagDeletionNotAllowed", TagError::systemTagDeletionNotAllowed(), generic);
}

void TestErrors::descriptions()
{
    QFETCH(Error, error);
    QFETCH(QString, expected);
    // Both accessors must give identical text for every row.
    QCOMPARE(error->localizedDescription(), expected);
    // What a catch of std::exception logs is the same text.
    QCOMPARE(QString::fromUtf8(error->what()), expected);
}

QTEST_APPLESS_MAIN(TestErrors)
#include "tst_errors.moc"
