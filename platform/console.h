#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The app's console lines ("❌ Failed to ..."): one line each, no levels. Everything that reports a
// failure to the user's terminal goes through here so that tests can capture and assert the lines.
void console(const QString &line);

// While alive, console lines are collected here instead of going to standard error.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
    std::function<void(const QString &)> m_previous;
};
