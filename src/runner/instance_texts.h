#pragma once

#include "runner/instance_socket.h"

#include <string>
#include <vector>

namespace qm {

class GameMessages;

// Why second starts cannot reach the game, in the words of `messages`.
[[nodiscard]] std::string unreachableWhy(const GameMessages& messages, const SocketBlock& block);

// The running game's own word when it cannot listen: it runs alone, and why.
[[nodiscard]] std::string aloneLine(const GameMessages& messages, const SocketBlock& block);

// What a start refused because another game holds the save says, given how
// asking that game went: that it does not answer, or the refusal with why its
// window could not be reached, or the refusal alone.
[[nodiscard]] std::vector<std::string> refusalLines(const GameMessages& messages, const std::string& refusal,
                                                    const Asked& asked);

} // namespace qm
