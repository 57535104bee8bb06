/*
 * Finds the names and blurbs the player reads, by id and in the current language. Each public
 * helper takes the current catalog from cat(), picks one of its lists and returns a copy of the
 * text found there. The helpers differ in what a missing entry gives: pick returns the id, blurb
 * an empty string.
 */
#include "l10n/catalog.h"

#include "l10n/entity_texts.h"
#include "l10n/l10n.h"

#include <algorithm>

namespace qm {

namespace {

// Read at every call, so a language switch shows on the next redraw.
const EntityCatalog& cat()
{
    return entityCatalog(L10n::lang());
}

// A missing name falls back to the raw id.
std::string pick(const EntityTexts& texts, std::string_view id)
{
    return std::string{texts.find(id).value_or(id)};
}

// A missing blurb is simply left out.
std::string blurb(const EntityTexts& texts, std::string_view id)
{
    return std::string{texts.find(id).value_or(std::string_view{})};
}

} // namespace

// Scans the list from the front, so the first of two equal ids wins. The answer is a view of the
// table's own text, and nullopt leaves the fallback to the caller.
std::optional<std::string_view> EntityTexts::find(std::string_view id) const
{
    const auto entry =
        std::ranges::find_if(m_entries, [id](const EntityText& text) { return text.id == id; });
    if (entry == m_entries.end()) {
        return std::nullopt;
    }
    return entry->text;
}

const EntityCatalog& entityCatalog(AppLang lang)
{
    return lang == AppLang::pl ? polishEntityCatalog() : englishEntityCatalog();
}

std::string plantName(std::string_view id) { return pick(cat().plantNames, id); }
std::string recipeName(std::string_view id) { return pick(cat().recipeNames, id); }
std::string itemName(std::string_view id) { return pick(cat().itemNames, id); }
std::string upgradeName(std::string_view id) { return pick(cat().upgradeNames, id); }
std::string soilName(std::string_view id) { return pick(cat().soilNames, id); }
std::string moodName(std::string_view id) { return pick(cat().moodNames, id); }
std::string obstacleName(std::string_view id) { return pick(cat().obstacleNames, id); }
std::string weatherName(std::string_view id) { return pick(cat().weatherNames, id); }

std::string weatherBlurb(std::string_view id) { return blurb(cat().weatherBlurbs, id); }
std::string soilBlurb(std::string_view id) { return blurb(cat().soilBlurbs, id); }
std::string moodBlurb(std::string_view id) { return blurb(cat().moodBlurbs, id); }
std::string itemBlurb(std::string_view id) { return blurb(cat().itemBlurbs, id); }
std::string upgradeBlurb(std::string_view id) { return blurb(cat().upgradeBlurbs, id); }
std::string recipeFlavorBlurb(std::string_view id) { return blurb(cat().recipeFlavorBlurbs, id); }

// Tiers other than 2 and 3, 0 included, get the first tier's wording. The text does not read
// reliabilityPct, which resolveWeatherRotation rolls against, so a change to that figure calls for
// a look at these messages.
std::string weathercalReliability(std::int64_t tier)
{
    const GameMessages& m = L10n::m();
    if (tier == 2) {
        return m("weathercal_reli_2");
    }
    if (tier == 3) {
        return m("weathercal_reli_3");
    }
    return m("weathercal_reli_1");
}

} // namespace qm
