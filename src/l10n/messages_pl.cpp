#include "l10n/message_texts.h"

#include <array>

namespace qm {

namespace {

// The game's Polish texts. Command words, ids and units stay in English:
// commands are typed in English in both languages.
constexpr std::array kPolish = std::to_array<MessageText>({
    {"plant_unknown", "nieznana roślina \"{plantId}\""},
    {"planted", "posadzono {emoji} {name} @{n} (zapas ×{left}){note}"},
    {"watered", "podlano {emoji} @{n} ({water}/{max}) · −1💧"},
    {"harvest_crit", " KRYT!"},
    {"level_up", "★ poziom farmera {level}! zajrzyj do sklepu po nowe plony"},
    {"not_found", "nie znaleziono: {cmd}"},
    {"reset_confirm", "WYMAZAĆ cały postęp? wpisz reset yes"},
    {"lang_status", "język: {label} ({code}) · opcje: en pl"},
    {"lang_unknown", "nieznany język \"{raw}\" — spróbuj: lang en|pl"},
    {"help_try", "spróbuj: help · help upgrades · help stats · help cmds"},
    {"dur_min_sec", "{m}m{s}s"},
    {"ui_chip_run", "{n}ros"},
    {"tab_inv", "ekwipunek"},
    {"customer_guest", "Gość"},
    {"boot_online", "proc-monitor online"},
    {"quest_harvest", "Zbierz {name} {n}×"},
});

} // namespace

std::span<const MessageText> polishMessageTexts()
{
    return kPolish;
}

} // namespace qm
