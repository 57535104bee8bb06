/*
 * Builds the command context from the store at boot and connects its save and wipe hooks back to
 * that store. Language comes first, then the game, the stored settings and any recovery warning.
 */
#include "state/bind_persistence.h"

#include "l10n/l10n.h"
#include "state/game_repository.h"
#include "state/l10n_store.h"
#include "state/speech_store.h"

#include <utility>

namespace qm {

namespace {

void logSaveRecovery(TerminalLog& log, const SaveRecovery& recovery)
{
    switch (recovery.kind) {
    case SaveRecovery::Kind::none:
        return;
    case SaveRecovery::Kind::restoredBackup:
        log.log(L10n::m()("boot_save_restored", {{"name", recovery.keptAs}}), "warning");
        return;
    case SaveRecovery::Kind::keptUnreadable:
        log.log(L10n::m()("boot_save_unreadable", {{"name", recovery.keptAs}}), "warning");
        return;
    case SaveRecovery::Kind::restoredMissing:
        log.log(L10n::m()("boot_save_missing_restored"), "warning");
        return;
    }
}

} // namespace

CommandContext bootCommandContext(PersistStore& store, std::string_view platformLanguage, const Clock& clock,
                                  Random& random)
{
    // First, so the first quest label and customer names are in the player's language.
    loadLanguageFromStore(store, platformLanguage);
    // The stored state is moved into the context below; the new-game flag stays behind in `loaded`
    // to decide the seed selection.
    LoadedGame loaded = GameRepository{store}.loadOrCreate(clock.nowMs(), random);

    CommandContext ctx{std::move(loaded.state), clock, random};
    if (loaded.isNew) ctx.selectedSeed = "grass";
    ctx.worldMuted = loadWorldMutedFromStore(store);
    ctx.notifyReady = loadNotifyReadyFromStore(store);
    // Asked only after the load, because loading is when the file store records a recovery.
    logSaveRecovery(ctx.log, store.lastRecovery());
    bindPersistence(ctx, store);
    return ctx;
}

void bindPersistence(CommandContext& ctx, PersistStore& store)
{
    // Neither hook captures `ctx`, so both stay valid when the context is returned by value.
    ctx.onSave = [repository = GameRepository{store}](const GameState& state) mutable {
        return repository.save(state);
    };
    ctx.onWipe = [&store] { return store.wipeGameState(); };
}

} // namespace qm
