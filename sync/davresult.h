#pragma once

#include "syncerror.h"

#include <optional>
#include <utility>

// What a request to the server brought: the value asked for, or why not.
template <typename T> class DavResult
{
public:
    DavResult(T value)
        : m_value(std::move(value))
    {
    }
    DavResult(SyncError error)
        : m_error(std::move(error))
    {
    }

    bool ok() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const SyncError &error() const { return *m_error; }

private:
    std::optional<T> m_value;
    std::optional<SyncError> m_error;
};
