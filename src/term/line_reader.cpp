/*
 * Joins chunks of input into lines through m_line, which carries an unfinished line over to the
 * next feed.
 */
#include "term/line_reader.h"

#include <algorithm>

namespace qm {

void LineReader::feed(std::string_view bytes, const OnLine& onLine)
{
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        const std::string_view part = bytes.substr(0, newline);
        // With m_keepBytes 4 and 3 bytes held, room is 2; with 5 held it is 0 and further bytes
        // are dropped.
        const std::size_t room = m_keepBytes + 1 - std::min(m_line.size(), m_keepBytes + 1);
        m_line.append(part.substr(0, room));
        if (newline == std::string_view::npos) return;
        onLine(m_line);
        m_line.clear();
        bytes.remove_prefix(newline + 1);
    }
}

void LineReader::finish(const OnLine& onLine)
{
    if (m_line.empty()) return;
    onLine(m_line);
    m_line.clear();
}

} // namespace qm
