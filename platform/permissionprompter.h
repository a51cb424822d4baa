#pragma once

#include <QString>

#include <functional>

struct PermissionPrompt
{
    QString title;
    QString message; // may be empty
    QString denyButton;
    QString allowButton;
};

// Shows a permission question to the user. The app fills this with a small dialog; the answer may come
// later, from the event loop, or before ask() returns.
class PermissionPrompter
{
public:
    virtual ~PermissionPrompter() = default;
    virtual void ask(const PermissionPrompt &prompt, std::function<void(bool allowed)> answer) = 0;
};

// Answers every question the same way at once, and keeps what it was asked. For tests and for running
// without a window.
class AutoAnswerPermissionPrompter final : public PermissionPrompter
{
public:
    explicit AutoAnswerPermissionPrompter(bool allow)
        : m_allow(allow)
    {
    }
    void ask(const PermissionPrompt &prompt, std::function<void(bool)> answer) override
    {
        ++m_askCount;
        m_lastPrompt = prompt;
        answer(m_allow);
    }
    int askCount() const { return m_askCount; }
    PermissionPrompt lastPrompt() const { return m_lastPrompt; }

private:
    bool m_allow;
    int m_askCount = 0;
    PermissionPrompt m_lastPrompt;
};
