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
