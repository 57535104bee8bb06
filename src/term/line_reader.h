#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qm {

// Cuts piped input into lines, looking at every byte once. A line longer than
// `keepBytes` keeps only its first keepBytes + 1 bytes: enough for the game
// to refuse it as too long, never megabytes held in memory.
class LineReader {
public:
    using OnLine = std::function<void(std::string_view)>;

    explicit LineReader(std::size_t keepBytes) : m_keepBytes{keepBytes} {}

    // Calls `onLine` for every line the bytes complete.
    void feed(std::string_view bytes, const OnLine& onLine);
    // The end of input: a last line without its newline still counts.
    void finish(const OnLine& onLine);

private:
    std::size_t m_keepBytes;
    std::string m_line{};
};

} // namespace qm
