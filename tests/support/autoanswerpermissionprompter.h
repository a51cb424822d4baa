#pragma once

#include "permissionprompter.h"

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
