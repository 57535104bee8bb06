/*
 * Asks the terminal driver how wide standard output is.
 */
#include "term/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace qm {

std::optional<std::size_t> terminalColumns()
{
    winsize size{};
    // A terminal can report zero columns when its size was never set; that counts as unknown.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
    return size.ws_col;
}

} // namespace qm
