#pragma once

// What a time display shows in place of its badges.
enum class TimeDisplayContent {
    badges, // the running time, in units
    started, // a count-down event began a short while ago
    completed, // a count-down event is over
};
