#pragma once

#include "commands/command_context.h"
#include "model/results.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class CommandRouter;

// The words after the verb, as typed.
using CommandArgs = std::span<const std::string>;
using CommandHandler = void (*)(CommandRouter& router, CommandArgs args);

// A confirmation waiting for the player; the only kind is a dig.
struct PendingConfirm {
    std::function<void()> action;
    std::string kind;
    std::int64_t slot{0};
    bool blast{false};
};

// Reads every command line, typed or clicked, and hands it to its command family.
class CommandRouter {
public:
    explicit CommandRouter(CommandContext& ctx);

    // Interprets one command line; refusals are log lines, never exceptions.
    void run(std::string_view line, bool echo);
    // Tab completion: the completed line, or nothing (candidates go to the log).
    [[nodiscard]] std::optional<std::string> autocomplete(std::string_view text);

    // What the command families share.
    [[nodiscard]] CommandContext& ctx() { return m_ctx; }
    void log(std::string text, std::string_view style);
    void logLines(const std::vector<GameLogLine>& lines);
    void refresh();

    // Asks before an obstacle is cleared; any earlier question is dropped silently.
    void askConfirm(std::string prompt, std::function<void()> action, std::int64_t slot, bool blast);
    void doConfirm();
    void cancelPending(bool silent = false);
    [[nodiscard]] const std::optional<PendingConfirm>& pendingConfirm() const { return m_pending; }

    [[nodiscard]] bool resetArmed() const { return m_resetArmed; }

    // Whether the verb (any case) is one that opens a side panel: shop, tools, kitchen, inv, garden.
    [[nodiscard]] static bool opensPanel(std::string_view verb);
    void setResetArmed(bool armed) { m_resetArmed = armed; }

private:
    [[nodiscard]] static CommandHandler handlerFor(std::string_view verb);

    CommandContext& m_ctx;
    bool m_resetArmed{false};
    std::optional<PendingConfirm> m_pending{};
};

} // namespace qm
