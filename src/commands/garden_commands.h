#pragma once

#include "commands/command_router.h"
#include "game/slot_args.h"

#include <string_view>

namespace qm {

// The commands that work the field: plant, water, fertilise, spray, shoo,
// harvest, dig or blast, place hives and read the soils. Plot numbers count
// from 1 as the player types them.

// A typed plot number checked against the current field: index, or the refusal
// ("slot_required" for an empty word, "slot_invalid" otherwise).
[[nodiscard]] SlotArg parseSlot(CommandRouter& router, std::string_view raw);

// "plant <crop> [plot]": keeps the crop selected even when planting fails;
// "plant hive …" places a hive instead.
void cmdPlant(CommandRouter& router, CommandArgs args);
// "water [plot]": one plot, or every growing plant without pests.
void cmdWater(CommandRouter& router, CommandArgs args);
// "fert <plot>".
void cmdFert(CommandRouter& router, CommandArgs args);
// "spray [plot]": one plot, or every infested plant; a refused plot does not stop the rest.
void cmdSpray(CommandRouter& router, CommandArgs args);
// "shoo [plot]": one plot, or every infested plant not yet being shooed.
void cmdShoo(CommandRouter& router, CommandArgs args);
// "harvest [plot]": one plot, or every ripe plant; the bumper draws come from the session's generator.
void cmdHarvest(CommandRouter& router, CommandArgs args);
// "dig <plot> [blast|dynamite]": asks first; the same command again confirms.
void cmdDig(CommandRouter& router, CommandArgs args);
// "hive [plot]": places a hive from the tools, or selects it for a click.
void cmdHive(CommandRouter& router, CommandArgs args);
// "soil [plot]": the field's soils and moods, or one plot's soil. Changes nothing.
void cmdSoil(CommandRouter& router, CommandArgs args);

} // namespace qm
