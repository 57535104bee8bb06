#pragma once

#include "commands/command_router.h"

namespace qm {

// The commands that act on the program rather than the farm: start over,
// switch the language, scale the window and name the author.

// "reset [--yes|-y|yes]" (also "wipe", "newgame"): the first call only arms;
// a confirmation word, or a second "reset"/"wipe", wipes the save and starts
// a new field. Language, scale and panel sub-tabs survive.
void cmdReset(CommandRouter& router, CommandArgs args);
// "lang [en|pl|?|status]": reports or switches the language and relabels the quest.
void cmdLang(CommandRouter& router, CommandArgs args);
// "zoom [100|125|150|175|?|status]": reports or sets the window scale; "%" is ignored.
void cmdZoom(CommandRouter& router, CommandArgs args);
// "mute [on|off|?|status]" (also "wycisz"): reports, or sets and keeps, whether
// the window's screen reader leaves the world's own news unspoken.
void cmdMute(CommandRouter& router, CommandArgs args);
// "notify [on|off|?|status]" (also "powiadom"): reports, or sets and keeps,
// whether the window puts a desktop notice up when jobs finish unseen.
void cmdNotify(CommandRouter& router, CommandArgs args);
// "author": who made the game.
void cmdAuthor(CommandRouter& router, CommandArgs args);

} // namespace qm
