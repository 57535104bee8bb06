#pragma once

// What the fuzzers share: ports that need no window, drawing the same for every
// input so that a crash replays exactly; a home of their own on a
// memory-backed disk, so a save costs no real sync; and a way to stop that
// names what broke.

#include "platform/desktop_shell.h"
#include "state/game_controller.h"
#include "state/game_state_json.h"
#include "state/game_state_reader.h"
#include "state/persist_store_io.h"
#include "state/save_file.h"
#include "support/fixed_clock.h"
#include "support/controller_ports.h"
#include "support/seeded_random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace qm::fuzz {

inline constexpr std::int64_t kFuzzNow = 1'700'000'000'000;

// The same draws for every input, so a crash replays exactly.
using ReplayableRandom = test::SeededRandom;

[[noreturn]] inline void broken(std::string_view what)
{
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

using test::ManualTimer;
using test::QueueDispatcher;

// Everything a controller needs, with the clock at the fuzzers' now.
struct FuzzPorts {
    testing::FixedClock clock{kFuzzNow};
    QueueDispatcher dispatcher{};
    NullDesktopShell shell{};
    ManualTimer timer{};

    [[nodiscard]] BootPorts boot()
    {
        BootPorts ports{clock, dispatcher, shell, timer};
        ports.platformLanguage = "en_US";
        ports.checkForUpdate = false;
        ports.makeRandom = [] { return std::make_unique<ReplayableRandom>(); };
        return ports;
    }
};

// The save folder under a HOME made once per process, emptied for each input.
inline const std::filesystem::path& freshSupportDir()
{
    static const std::filesystem::path dir = [] {
        std::error_code ignored;
        std::string pattern = "/dev/shm/quillmoss-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            pattern = (std::filesystem::temp_directory_path(ignored) / "quillmoss-fuzz-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) broken("no temporary folder");
        }
        ::setenv("HOME", pattern.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        return supportDir();
    }();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) broken("cannot write " + path.string());
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) broken("short write");
    std::fclose(file);
}

// Saved as it stands, the game must read back from the file as the very same
// game. (A quiet tick moves the last-active time without a save, so the game
// is saved here first.)
inline void expectSavedAsPlayed(GameController& controller, const std::filesystem::path& dir)
{
    controller.context().refresh();
    if (const SaveOutcome outcome = controller.settleSaves()) broken("a save failed");
    const SaveFileContents save = readSaveFile(dir / kSaveFileName);
    const nlohmann::ordered_json* game = gameDocumentIn(save);
    if (game == nullptr) broken("no game in the save file");
    ReplayableRandom random;
    const std::optional<GameState> read = parseState(*game, controller.context().clock(), random);
    if (!read) broken("the save file does not load");
    const nlohmann::ordered_json onDisk = serializeGameState(*read);
    const nlohmann::ordered_json played = serializeGameState(controller.state());
    if (onDisk != played) {
        broken("the save is not the game played: " + nlohmann::ordered_json::diff(played, onDisk).dump());
    }
}

} // namespace qm::fuzz
