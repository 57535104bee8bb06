#include "state/persist_store_io.h"

#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"
#include "state/save_lock.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace qm {

namespace {

constexpr const char* saveFileName = "quillmoss-state-v11.json";
constexpr const char* lockFileName = "quillmoss.lock";

std::filesystem::path supportDir()
{
    std::filesystem::path base;
    if (const char* home = std::getenv("HOME")) {
        base = home;
    } else {
        std::error_code error;
        base = std::filesystem::temp_directory_path(error);
    }
    base += "/Library/Application Support/Quillmoss";
    return base;
}

OpenedStore memoryStore()
{
    return {std::make_unique<MemoryPersistStore>(), StoreOpening::memoryFallback};
}

} // namespace

OpenedStore openPersistStore(const Clock& clock)
{
    const std::filesystem::path dir = supportDir();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir, error)) return memoryStore();

    SaveLockAttempt attempt = SaveLock::tryAcquire(dir / lockFileName);
    switch (attempt.outcome) {
    case SaveLockOutcome::acquired:
        return {std::make_unique<FilePersistStore>(dir / saveFileName, clock, std::move(attempt.lock)),
                StoreOpening::file};
    case SaveLockOutcome::heldElsewhere:
        return {nullptr, StoreOpening::locked};
    case SaveLockOutcome::unusable:
        break;
    }
    return memoryStore();
}

} // namespace qm
