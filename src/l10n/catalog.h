#pragma once

#include "l10n/app_lang.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm {

// One entity's text: a crop, dish, tool, upgrade, soil, mood, obstacle or
// weather id and what the player reads for it.
struct EntityText {
    std::string_view id;
    std::string_view text;
};

// The texts of one kind of entity, id → text, kept in content-table order.
class EntityTexts {
public:
    template <std::size_t N>
    constexpr EntityTexts(const std::array<EntityText, N>& entries) : m_entries{entries}
    {
    }

    [[nodiscard]] std::optional<std::string_view> find(std::string_view id) const;
    [[nodiscard]] std::span<const EntityText> entries() const { return m_entries; }

private:
    std::span<const EntityText> m_entries{};
};

// Every entity name and blurb of one language.
struct EntityCatalog {
    EntityTexts plantNames;
    EntityTexts recipeNames;
    EntityTexts itemNames;
    EntityTexts upgradeNames;
    EntityTexts soilNames;
    EntityTexts moodNames;
    EntityTexts obstacleNames;
    EntityTexts weatherNames;
    EntityTexts weatherBlurbs;
    EntityTexts soilBlurbs;
    EntityTexts moodBlurbs;
    EntityTexts itemBlurbs;
    EntityTexts upgradeBlurbs;
    EntityTexts recipeFlavorBlurbs;
};

// The catalog of a language; English for anything that is not Polish.
[[nodiscard]] const EntityCatalog& entityCatalog(AppLang lang);

// Names in the current language; an id without a name shows as itself.
[[nodiscard]] std::string plantName(std::string_view id);
[[nodiscard]] std::string recipeName(std::string_view id);
[[nodiscard]] std::string itemName(std::string_view id);
[[nodiscard]] std::string upgradeName(std::string_view id);
[[nodiscard]] std::string soilName(std::string_view id);
[[nodiscard]] std::string moodName(std::string_view id);
[[nodiscard]] std::string obstacleName(std::string_view id);
[[nodiscard]] std::string weatherName(std::string_view id);

// Blurbs in the current language; empty when the id has none.
[[nodiscard]] std::string weatherBlurb(std::string_view id);
[[nodiscard]] std::string soilBlurb(std::string_view id);
[[nodiscard]] std::string moodBlurb(std::string_view id);
[[nodiscard]] std::string itemBlurb(std::string_view id);
[[nodiscard]] std::string upgradeBlurb(std::string_view id);
[[nodiscard]] std::string recipeFlavorBlurb(std::string_view id);

// How far the weather calendar's forecast can be trusted at a tier.
[[nodiscard]] std::string weathercalReliability(std::int64_t tier);

} // namespace qm
