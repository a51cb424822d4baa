/*
 * Sends console lines through a replaceable function held in a function-local static. By default
 * it writes each line as UTF-8 with a newline to standard error and flushes. ConsoleCapture swaps
 * in a collector and restores the previous function when destroyed.
 */
#include "console.h"

#include <cstdio>

namespace {
void writeToStandardError(const QString &line)
{
    const QByteArray utf8 = line.toUtf8() + '\n';
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stderr);
    std::fflush(stderr);
}

std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> current = writeToStandardError;
    return current;
}
} // namespace

void console(const QString &line)
{
    sink()(line);
}

ConsoleCapture::ConsoleCapture()
    : m_previous(sink())
{
    sink() = [this](const QString &line) { m_lines.append(line); };
}

ConsoleCapture::~ConsoleCapture()
{
    sink() = m_previous;
}
