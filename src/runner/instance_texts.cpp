/*
 * Words a socket block or an unsuccessful ask for the player, nesting the reason inside the outer
 * message as its "why" argument.
 */
#include "runner/instance_texts.h"

#include "l10n/messages.h"

#include <cstring>

namespace qm {

std::string unreachableWhy(const GameMessages& messages, const SocketBlock& block)
{
    switch (block.kind) {
    case SocketBlock::Kind::folderNotOurs:
        return messages("window_why_folder", {{"folder", block.where}});
    case SocketBlock::Kind::pathTaken:
        return messages("window_why_taken", {{"path", block.where}});
    case SocketBlock::Kind::failed:
        break;
    }
    // Yields the errno's symbolic name, such as ENAMETOOLONG for an overlong socket path; zero or
    // an unknown number gives null, shown as "?".
    const char* code = block.error != 0 ? ::strerrorname_np(block.error) : nullptr;
    return messages("window_why_failed", {{"code", code != nullptr ? code : "?"}, {"path", block.where}});
}

std::string aloneLine(const GameMessages& messages, const SocketBlock& block)
{
    return messages("window_alone", {{"why", unreachableWhy(messages, block)}});
}

std::vector<std::string> refusalLines(const GameMessages& messages, const std::string& refusal, const Asked& asked)
{
    if (asked.answer == Asked::Answer::notAnswering) return {messages("window_not_answering")};
    // askRunningInstance fills the block only for a blocked place, so its other answers end in the
    // bare refusal.
    if (asked.block) return {refusal, messages("window_unreachable", {{"why", unreachableWhy(messages, *asked.block)}})};
    return {refusal};
}

} // namespace qm
