/*
 * Carries out the typed commands that act on the program: starting over, language, window scale,
 * the two on/off settings and the credit line. Each handler reads its arguments, works on the
 * shared CommandContext and answers with localized lines through the router. Reset takes two
 * steps, with the armed flag kept on the router between calls. The on/off settings share one
 * routine that differs only in the flag, the callback and the text keys it is given.
 */
#include "commands/system_commands.h"

#include "config/build_settings.h"
#include "game/default_state.h"
#include "game/quests.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

namespace {

// Case-sensitive: "reset YES" only arms.
bool isResetConfirmWord(std::string_view word)
{
    return word == "--yes" || word == "-y" || word == "yes";
}

// The window scales, in the order they are offered.
constexpr std::array<std::int64_t, 4> kZoomScales{100, 125, 150, 175};

// The separator goes in front of each scale but the first, so "|" gives "100|125|150|175" with
// nothing trailing.
std::string joinedScales(std::string_view separator)
{
    std::string out;
    for (const std::int64_t scale : kZoomScales) {
        if (!out.empty()) out += separator;
        out += std::to_string(scale);
    }
    return out;
}

// The typed percent with every "%" dropped, so "125%" and "1%2%5" both read 125.
std::optional<std::int64_t> parsePercent(std::string_view word)
{
    std::string digits;
    for (const char c : word) {
        if (c != '%') digits += c;
    }
    std::string_view rest{digits};
    // std::from_chars accepts a minus but no plus, so a single leading plus is dropped here:
    // "+125" reads 125, while "++125" gives nothing.
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    std::int64_t value{0};
    const char* const end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data(), end, value);
    // Parsing has to use up the whole word: "125x" stops early, a number too big for 64 bits
    // reports an error, and a lone "%" leaves nothing to read. Each of them returns no value. "-5"
    // does parse, so the range is the caller's to check.
    if (rest.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The texts of a setting switched on or off.
struct SwitchTexts {
    const char* status;
    const char* setOn;
    const char* setOff;
    const char* usage;
};

// "on" or "off" sets the setting and keeps it through `keep`; nothing, "?" or
// "status" reports it; any other word answers the usage.
void runSwitch(CommandRouter& router, CommandArgs args, bool& setting, const std::function<void()>& keep,
               const SwitchTexts& texts)
{
    // Lowered first, so "ON" works here, unlike the confirmation words of reset. Words after the
    // first are ignored.
    const std::string word = args.empty() ? std::string{} : lowered(args[0]);
    if (word.empty() || word == "status" || word == "?") {
        router.log(L10n::m()(texts.status, {{"state", setting ? "on" : "off"}}), "system");
        return;
    }
    if (word != "on" && word != "off") {
        router.log(L10n::m()(texts.usage), "error");
        return;
    }
    setting = word == "on";
    // Called after the flag has changed, so the callback sees the new value. It also runs when the
    // setting already had that value. An empty std::function would throw if called, hence the
    // test.
    if (keep) keep();
    router.log(L10n::m()(setting ? texts.setOn : texts.setOff), "success");
}

} // namespace

void cmdReset(CommandRouter& router, CommandArgs args)
{
    // Once armed, the argument no longer matters: "reset" followed by "reset YES" goes through,
    // although "reset YES" alone would only arm.
    const bool confirmed = (!args.empty() && isResetConfirmWord(args[0])) || router.resetArmed();
    if (!confirmed) {
        router.setResetArmed(true);
        router.log(L10n::m()("reset_confirm"), "warning");
        return;
    }

    CommandContext& ctx = router.ctx();
    static_cast<void>(ctx.wipe());
    // The whole game state is replaced at once. The selected seed and the armed flag live outside
    // it, so they are cleared separately below; a flag left armed would let the next single
    // "reset" wipe the new game.
    ctx.state = createDefaultState(ctx.clock(), ctx.random());
    ctx.selectedSeed.reset();
    router.setResetArmed(false);
    router.cancelPending(true);
    static_cast<void>(ctx.save());
    ctx.view = "garden";
    // The log is emptied before the closing message is written, otherwise that message would be
    // lost with the old lines.
    ctx.log.clear();
    router.log(L10n::m()("save_wiped"), "success");
    // Already saved above; only the redraw is left.
    if (ctx.onRefresh) ctx.onRefresh();
}

void cmdLang(CommandRouter& router, CommandArgs args)
{
    const std::optional<std::string_view> word =
        args.empty() ? std::nullopt : std::optional<std::string_view>{args[0]};
    const LangCommandResult answer = L10n::applyCommand(word);
    if (answer.ok) {
        CommandContext& ctx = router.ctx();
        // The quest carries its label as finished text, so it is relabelled before the callbacks
        // run and the redraw shows the new language.
        relocalizeQuest(ctx.state);
        if (ctx.onLang) ctx.onLang();
        if (ctx.onRefresh) ctx.onRefresh();
    }
    router.log(answer.message, answer.ok ? "success" : "error");
}

void cmdZoom(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    if (args.empty() || args[0] == "status" || args[0] == "?") {
        router.log(L10n::m()("zoom_status", {{"current", ctx.getUiScale()}, {"options", joinedScales(" ")}}),
                   "system");
        return;
    }
    const std::optional<std::int64_t> percent = parsePercent(args[0]);
    // What is accepted is decided by isAllowedUiScale; kZoomScales only feeds the texts. The two
    // have to agree, or the usage line would offer a scale that is refused.
    if (!percent || !CommandContext::isAllowedUiScale(*percent)) {
        router.log(L10n::m()("zoom_usage", {{"options", joinedScales("|")}}), "error");
        return;
    }
    const UiScaleResult result = ctx.setUiScale(*percent);
    // A successful call may still settle on another scale. If 175 is asked for and 150 comes back,
    // the player gets a warning naming both numbers.
    if (result.ok && result.scale != *percent) {
        router.log(L10n::m()("zoom_no_room", {{"asked", *percent}, {"n", result.scale}}), "warning");
        return;
    }
    if (result.ok) {
        router.log(L10n::m()("zoom_set", {{"n", *percent}}), "success");
        return;
    }
    router.log(result.error ? *result.error : L10n::m()("zoom_failed"), "error");
}

void cmdMute(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    runSwitch(router, args, ctx.worldMuted, ctx.onMute, SwitchTexts{"mute_status", "mute_set_on", "mute_set_off", "mute_usage"});
}

void cmdNotify(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    runSwitch(router, args, ctx.notifyReady, ctx.onNotify,
              SwitchTexts{"notify_status", "notify_set_on", "notify_set_off", "notify_usage"});
}

void cmdAuthor(CommandRouter& router, CommandArgs /*args*/)
{
    router.log(L10n::m()("author_line", {{"name", kAuthorName}}), "system");
}

} // namespace qm
