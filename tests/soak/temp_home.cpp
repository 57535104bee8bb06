/*
 * Swaps the process environment so that the save path resolves inside a new temporary folder, then
 * puts the old values back.
 */
#include "temp_home.h"

#include "state/persist_store_io.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace qm::soak {

TempHome::TempHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoss-soak-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so pattern then names the real folder.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error{"cannot make a temporary HOME"};
    m_path = pattern;
    if (const char* home = std::getenv("HOME")) m_previousHome = home;
    if (const char* data = std::getenv("XDG_DATA_HOME")) m_previousDataHome = data;
    ::setenv("HOME", m_path.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    m_saveFile = supportDir() / kSaveFileName;
}

TempHome::~TempHome()
{
    if (m_previousHome) {
        ::setenv("HOME", m_previousHome->c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
    // No else branch is needed: the constructor already left this variable unset.
    if (m_previousDataHome) ::setenv("XDG_DATA_HOME", m_previousDataHome->c_str(), 1);
    if (m_keep) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace qm::soak
