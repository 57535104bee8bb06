#include "state/save_places.h"

#include <cstdlib>
#include <system_error>

namespace qm {

namespace {

// An empty variable counts as unset, as the base directory rules ask.
const char* setVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::filesystem::path libraryFolder(const std::filesystem::path& base)
{
    return base / "Library" / "Application Support" / "Quillmoss";
}

std::filesystem::path temporaryBase()
{
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
}

} // namespace

SavePlaces savePlaces()
{
    const char* home = setVariable("HOME");
#ifdef __APPLE__
    return {libraryFolder(home != nullptr ? std::filesystem::path{home} : temporaryBase())};
#else
    SavePlaces places;
    if (const char* data = setVariable("XDG_DATA_HOME"); data != nullptr && std::filesystem::path{data}.is_absolute()) {
        places.folder = std::filesystem::path{data} / "Quillmoss";
    } else if (home != nullptr) {
        places.folder = std::filesystem::path{home} / ".local" / "share" / "Quillmoss";
    } else {
        // No home at all: where every version without one kept it, so nothing moves.
        return {libraryFolder(temporaryBase())};
    }
    if (home != nullptr) {
        std::filesystem::path earlier = libraryFolder(home);
        if (earlier.lexically_normal() != places.folder.lexically_normal()) places.earlier = std::move(earlier);
    }
    return places;
#endif
}

std::filesystem::path supportDir()
{
    return savePlaces().folder;
}

} // namespace qm
