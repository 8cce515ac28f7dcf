#pragma once

namespace vq {

// What an update rule decides for one command.
struct CommandState
{
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandState &) const = default;
};

} // namespace vq
