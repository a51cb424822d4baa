#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A platform service refused an operation. `localizedDescription()` is the service's own explanation,
// which callers log or carry into their own error types.
class PlatformError : public std::exception
{
public:
    explicit PlatformError(QString description)
        : m_description(std::move(description))
        , m_what(m_description.toUtf8())
    {
    }
    QString localizedDescription() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};
