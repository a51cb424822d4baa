#pragma once

#include "syncerror.h"

#include <optional>

// What one sync run did, for the settings' state line and the command line's summary.
struct SyncSummary
{
    // Events created, changed or deleted here from the server's side.
    int received = 0;
    // Uploads and deletions the server took.
    int sent = 0;
    // Events changed on both sides whose changes were merged.
    int merged = 0;
    // Values that lost a merge, kept so that they can be brought back.
    int conflicts = 0;

    friend bool operator==(const SyncSummary &, const SyncSummary &) = default;
};

struct SyncOutcome
{
    enum class State {
        done,
        // Stopped by `error`; what was stored stays stored, and the next run continues from there.
        failed,
        // The server suddenly holds none of the events this device synced with it (reset, restored from
        // an old backup, the calendar replaced): nothing was deleted here, the user decides.
        serverEmptied,
    };

    State state = State::done;
    SyncSummary summary;
    std::optional<SyncError> error;
};
