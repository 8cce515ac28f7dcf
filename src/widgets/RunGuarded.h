#pragma once

#include <functional>

namespace vq {

class Messages;

// Runs one command. A failure it raises (VortiqError or any other exception) goes to the
// standard error box and the command is abandoned, with whatever it changed left in place.
// Returns true when the command finished without a failure.
bool runGuarded(Messages &messages, const std::function<void()> &command);

} // namespace vq
