/*
 * Looks up message templates by key and fills them with arguments. A catalog indexes a table of
 * key and text pairs once, when it is built; after that a request goes from call to raw to find,
 * and find moves on to the fallback catalog if the key is absent. The filled text comes from tr.
 * The quest methods are thin wrappers that fix which key and which argument names go together. The
 * two shipped catalogs are built on first use and shared from then on.
 */
#include "l10n/messages.h"

#include "l10n/message_texts.h"

namespace qm {

// Copies no text: the span and the index hold views into the table that was passed in, so the
// table must outlive the catalog. The same goes for the fallback, which is a plain pointer the
// catalog does not own; null means there is none.
GameMessages::GameMessages(AppLang lang, std::span<const MessageText> texts, const GameMessages* fallback)
    : m_lang{lang}
    , m_texts{texts}
    , m_fallback{fallback}
{
    // Makes room for the whole table at once, which avoids rehashing while it is filled.
    m_index.reserve(texts.size());
    // emplace leaves an existing entry alone, so if a key appears twice in the table the first
    // text wins.
    for (const MessageText& t : texts) m_index.emplace(t.key, t.text);
}

// Returns a pointer so that a missing key (null) can be told from a template that is present but
// empty. The pointer leads into the index of this catalog or of a fallback, which is not changed
// after construction. The search follows the chain of fallbacks until one has the key or there is
// no further catalog, so a chain must not lead back to itself.
const std::string_view* GameMessages::find(std::string_view key) const
{
    if (const auto it = m_index.find(key); it != m_index.end()) return &it->second;
    return m_fallback != nullptr ? m_fallback->find(key) : nullptr;
}

// True also when only a fallback has the key, so it does not tell whether this language has its
// own translation.
bool GameMessages::has(std::string_view key) const
{
    return find(key) != nullptr;
}

// Returning the key for a missing template puts something readable on the screen, where an empty
// line would hide the mistake. Use has() to find out whether a template exists.
std::string GameMessages::raw(std::string_view key) const
{
    const std::string_view* text = find(key);
    return std::string{text != nullptr ? *text : key};
}

// A missing key is not an error here: the key itself goes to tr as if it were the template.
std::string GameMessages::call(std::string_view key, const MsgArgs& args) const
{
    return tr(raw(key), args);
}

// Picks the wording by the quest's kind. Only "harvest" and "sell" use the name; the others ignore
// it, so it may be empty for them.
std::string GameMessages::questLabel(std::string_view kind, std::int64_t n, std::string_view name) const
{
    if (kind == "harvest") return questHarvest(name, n);
    if (kind == "harvest_any") return questHarvestAny(n);
    if (kind == "sell") return questSell(name, n);
    if (kind == "cook") return questCook(n);
    if (kind == "serve") return questServe(n);
    if (kind == "dig") return questDig(n);
    if (kind == "water") return questWater(n);
    // An unknown kind still gets a label, built without the catalog: kind "fish" with n 3 gives
    // "fish 3".
    return std::string{kind} + " " + std::to_string(n);
}

// The argument names have to match the template's placeholders, here {name} and {n}. The name is
// put in as given, so the caller passes it already localised.
std::string GameMessages::questHarvest(std::string_view name, std::int64_t n) const
{
    return call("quest_harvest", {{"name", name}, {"n", n}});
}

// Has its own key because the sentence names no crop; "quest_harvest" with an empty name would
// leave a gap in the text.
std::string GameMessages::questHarvestAny(std::int64_t n) const
{
    return call("quest_harvest_any", {{"n", n}});
}

std::string GameMessages::questSell(std::string_view name, std::int64_t n) const
{
    return call("quest_sell", {{"name", name}, {"n", n}});
}

std::string GameMessages::questCook(std::int64_t n) const
{
    return call("quest_cook", {{"n", n}});
}

std::string GameMessages::questServe(std::int64_t n) const
{
    return call("quest_serve", {{"n", n}});
}

std::string GameMessages::questDig(std::int64_t n) const
{
    return call("quest_dig", {{"n", n}});
}

std::string GameMessages::questWater(std::int64_t n) const
{
    return call("quest_water", {{"n", n}});
}

// The catalog is built on the first call and lives until the program ends, so the reference can be
// kept. It has no fallback, which makes it the end of the search: a key missing here as well comes
// back as the key itself.
const GameMessages& GameMessages::english()
{
    static const GameMessages catalog{AppLang::en, englishMessageTexts(), nullptr};
    return catalog;
}

const GameMessages& GameMessages::polish()
{
    // Calling english() inside the initialiser completes the English catalog before the Polish
    // one. Static objects are destroyed in the reverse order of completion, so the fallback
    // pointer stays valid for the whole life of this catalog.
    static const GameMessages catalog{AppLang::pl, polishMessageTexts(), &english()};
    return catalog;
}

// Anything that is not Polish gets English, so a language added to AppLang would show English
// texts until it has a branch here.
const GameMessages& GameMessages::forLang(AppLang lang)
{
    return app_lang::isPolish(lang) ? polish() : english();
}

} // namespace qm
