// Bytes as the save file (and, after a line "--bak--", as the last good copy
// beside it), then a whole start of the game on them: the store opened, the
// language and the game loaded, one command, one tick, the saves settled. Every
// input must end with the game on disk exactly as played; an unreadable save is
// moved aside, never lost and never a crash, a hang or a blow-up of memory.
#include "fuzz_game.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view kBackupMark = "\n--bak--\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qm;
    const std::filesystem::path& dir = fuzz::freshSupportDir();
    const std::string_view input{reinterpret_cast<const char*>(data), size};
    const std::size_t mark = input.find(kBackupMark);
    fuzz::writeFile(dir / kSaveFileName, input.substr(0, mark));
    if (mark != std::string_view::npos) {
        std::filesystem::path backup = dir / kSaveFileName;
        backup += ".bak";
        fuzz::writeFile(backup, input.substr(mark + kBackupMark.size()));
    }

    fuzz::FuzzPorts ports;
    GameBoot boot = GameController::boot(ports.boot());
    if (!boot.controller) fuzz::broken("the start was refused");
    if (boot.opening != StoreOpening::file) fuzz::broken("the save folder was not used");
    GameController& controller = *boot.controller;
    controller.runCommand("harvest");
    ports.clock.advance(61'000);
    controller.tick();
    ports.dispatcher.drain();
    fuzz::expectSavedAsPlayed(controller, dir);
    return 0;
}
