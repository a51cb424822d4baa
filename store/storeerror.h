#pragma once

#include "errors.h"

// The store's own failure (SQLite's message for a statement that failed). Repositories usually wrap
// it in a `CoreDataError`; where an operation hands it on as it is, callers still catch it as an
// `AppError`.
class StoreError final : public AppError
{
public:
    explicit StoreError(StoreFailure failure, int code = 0)
        : m_failure(std::move(failure))
        , m_code(code)
    {
    }

    const StoreFailure &failure() const { return m_failure; }
    // SQLite's extended result code, 0 when the failure did not come from SQLite.
    int code() const { return m_code; }
    QString localizedDescription() const override { return m_failure.description; }

private:
    StoreFailure m_failure;
    int m_code;
};
