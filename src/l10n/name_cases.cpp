#include "l10n/name_cases.h"

#include "l10n/catalog.h"
#include "l10n/l10n.h"

#include <array>

namespace qm {

namespace {

// The Polish crop names whose accusative differs from the name itself; the
// masculine, neuter and plural names and Marchew read the same either way.
constexpr std::array kPolishAccusatives = std::to_array<EntityText>({
    {"grass", "Trawę"},
    {"clover", "Koniczynę"},
    {"onion", "Cebulę"},
    {"lettuce", "Sałatę"},
    {"pepper", "Paprykę"},
    {"corn", "Kukurydzę"},
    {"strawberry", "Truskawkę"},
    {"pumpkin", "Dynię"},
    {"peach", "Brzoskwinię"},
});

} // namespace

std::string plantNameAccusative(std::string_view id)
{
    if (L10n::lang() == AppLang::pl) {
        if (const std::optional<std::string_view> form = EntityTexts{kPolishAccusatives}.find(id)) {
            return std::string{*form};
        }
    }
    return plantName(id);
}

} // namespace qm
