#pragma once

#include "commands/command_context.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/persist_store.h"

#include <string_view>

namespace qm {

// Boot of the command context: the language from the store's meta (else
// `platformLanguage`), then the stored game or a new one saved at once, the
// screen reader's mute from the meta, a fresh log (opening with a warning
// when the save file had to be moved aside) and the save and wipe hooks.
// "grass" is selected only for a new game. `store` and `clock` must outlive
// the context.
[[nodiscard]] CommandContext bootCommandContext(PersistStore& store, std::string_view platformLanguage,
                                                const Clock& clock, Random& random);

// Saves go through a repository on `store`, wipes straight to the store.
void bindPersistence(CommandContext& ctx, PersistStore& store);

} // namespace qm
