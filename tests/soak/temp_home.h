#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qm::soak {

// HOME pointed at a fresh temporary folder (and XDG_DATA_HOME unset) for as
// long as this lives, so the game's save lands there; removed afterwards unless kept for a look.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    // The save file the game writes under this HOME.
    [[nodiscard]] const std::filesystem::path& saveFile() const { return m_saveFile; }
    // Leaves the folder in place: a failed run keeps its save to look at.
    void keep() { m_keep = true; }

private:
    std::filesystem::path m_path{};
    std::filesystem::path m_saveFile{};
    std::optional<std::string> m_previousHome{};
    std::optional<std::string> m_previousDataHome{};
    bool m_keep{false};
};

} // namespace qm::soak
