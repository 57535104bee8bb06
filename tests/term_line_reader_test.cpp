/*
 * Cuts text into chunks, feeds them to a line reader and compares the lines handed back, whatever
 * the place of the cuts, and for a line far over the reader's limit.
 */
#include "term/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

std::vector<std::string> linesOf(const std::vector<std::string>& chunks, std::size_t keep)
{
    LineReader reader{keep};
    std::vector<std::string> lines;
    const LineReader::OnLine take = [&lines](std::string_view line) { lines.emplace_back(line); };
    for (const std::string& chunk : chunks) reader.feed(chunk, take);
    // Hands over a last line that has no newline, like "inv" after two empty lines. With nothing
    // pending it adds no line, so text ending in a newline gives no extra empty one.
    reader.finish(take);
    return lines;
}

TEST(TermLineReader, ChunksCutAnywhere_GiveTheSameLines)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf({"plant grass 1\nwater 1\n"}, 64), (Lines{"plant grass 1", "water 1"}));
    EXPECT_EQ(linesOf({"pla", "nt grass 1\nwa", "ter 1\n"}, 64), (Lines{"plant grass 1", "water 1"}));
    EXPECT_EQ(linesOf({"\n\ninv"}, 64), (Lines{"", "", "inv"}));
    EXPECT_EQ(linesOf({""}, 64), Lines{});
}

TEST(TermLineReader, LineOfAMegabyte_KeepsOnlyEnoughToBeRefused)
{
    const std::string huge(1 << 20, 'x');
    std::vector<std::string> chunks;
    for (std::size_t at = 0; at < huge.size(); at += 4096) chunks.push_back(huge.substr(at, 4096));
    chunks.emplace_back("\ninv\n");

    const std::vector<std::string> lines = linesOf(chunks, 100);

    ASSERT_EQ(lines.size(), 2U);
    // 101 is keep plus one: the extra byte tells a line that is too long from one of exactly 100.
    EXPECT_EQ(lines[0], std::string(101, 'x'));
    EXPECT_EQ(lines[1], "inv");
}

} // namespace
} // namespace qm
