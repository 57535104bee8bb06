#pragma once

#include "l10n/app_lang.h"
#include "l10n/help_line.h"
#include "l10n/tr.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm {

struct MessageText;

// One language's message catalog: key → template, with an optional fallback
// catalog consulted for keys this one lacks.
class GameMessages {
public:
    GameMessages(AppLang lang, std::span<const MessageText> texts, const GameMessages* fallback);

    [[nodiscard]] AppLang lang() const { return m_lang; }
    [[nodiscard]] bool has(std::string_view key) const;
    // The template for the key; the key itself when no catalog has it.
    [[nodiscard]] std::string raw(std::string_view key) const;
    [[nodiscard]] std::string call(std::string_view key, const MsgArgs& args = {}) const;
    [[nodiscard]] std::string operator()(std::string_view key, const MsgArgs& args = {}) const
    {
        return call(key, args);
    }
    [[nodiscard]] std::span<const MessageText> texts() const { return m_texts; }

    // The one-line goal of a quest; name is the localised crop name or empty.
    [[nodiscard]] std::string questLabel(std::string_view kind, std::int64_t n, std::string_view name) const;
    [[nodiscard]] std::string questHarvest(std::string_view name, std::int64_t n) const;
    [[nodiscard]] std::string questHarvestAny(std::int64_t n) const;
    [[nodiscard]] std::string questSell(std::string_view name, std::int64_t n) const;
    [[nodiscard]] std::string questCook(std::int64_t n) const;
    [[nodiscard]] std::string questServe(std::int64_t n) const;
    [[nodiscard]] std::string questDig(std::int64_t n) const;
    [[nodiscard]] std::string questWater(std::int64_t n) const;

    // The help page for a topic word in this catalog's language; the level page is
    // built from the farmer's progress. An unknown word answers with two hint lines.
    [[nodiscard]] HelpPage helpTopic(std::string_view topic, std::int64_t into, std::int64_t level, bool maxed,
                                     std::int64_t need) const;

    // The two shipped catalogs; Polish falls back to English.
    [[nodiscard]] static const GameMessages& english();
    [[nodiscard]] static const GameMessages& polish();
    [[nodiscard]] static const GameMessages& forLang(AppLang lang);

private:
    [[nodiscard]] const std::string_view* find(std::string_view key) const;

    AppLang m_lang;
    std::span<const MessageText> m_texts;
    std::unordered_map<std::string_view, std::string_view> m_index{};
    const GameMessages* m_fallback{nullptr};
};

} // namespace qm
