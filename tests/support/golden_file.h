#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "test_paths.h"

namespace qm::test {

// Golden files live in tests/data.
inline std::filesystem::path goldenDir()
{
    return std::filesystem::path{QM_GOLDEN_DIR};
}

inline std::vector<std::string> goldenLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A unified-style diff of two texts: "-" for an expected line that is missing,
// "+" for an actual line that is new, three lines of context around each change,
// "@@ expected line N @@" before each stretch. Empty when the texts are equal.
inline std::string goldenDiff(std::string_view expected, std::string_view actual)
{
    if (expected == actual) return {};
    const std::vector<std::string> a = goldenLines(expected);
    const std::vector<std::string> b = goldenLines(actual);
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // Longest common subsequence from the back, so the walk below goes forward.
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    struct Row {
        char mark;
        std::size_t expectedLine;
        std::string text;
    };
    std::vector<Row> rows;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            rows.push_back({' ', i + 1, a[i]});
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            rows.push_back({'-', i + 1, a[i]});
            ++i;
        } else {
            rows.push_back({'+', i + 1, b[j]});
            ++j;
        }
    }
    constexpr std::size_t context = 3;
    std::vector<bool> shown(rows.size(), false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].mark == ' ') continue;
        const std::size_t from = r >= context ? r - context : 0;
        for (std::size_t k = from; k < std::min(rows.size(), r + context + 1); ++k) shown[k] = true;
    }
    std::ostringstream out;
    bool inStretch = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!shown[r]) {
            inStretch = false;
            continue;
        }
        if (!inStretch) out << "@@ expected line " << rows[r].expectedLine << " @@\n";
        inStretch = true;
        out << rows[r].mark << ' ' << rows[r].text << '\n';
    }
    if (rows.empty() || out.tellp() == 0) {
        // Same lines, different bytes: only the final newline differs.
        out << "(the texts differ only in their final newline)\n";
    }
    return out.str();
}

// Checks `actual` against the golden `file`. A missing file fails. With
// QM_UPDATE_GOLDENS=1 the file is rewritten from `actual` and the test still
// fails, so a regenerated golden is never committed by accident.
inline void expectMatchesGoldenFile(const std::filesystem::path& file, const std::string& actual)
{
    const char* update = std::getenv("QM_UPDATE_GOLDENS");
    if (update != nullptr && std::string_view{update} == "1") {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out{file, std::ios::binary | std::ios::trunc};
        out << actual;
        out.close();
        ADD_FAILURE() << "golden " << file << " rewritten (QM_UPDATE_GOLDENS=1); review the change and run again "
                      << "without QM_UPDATE_GOLDENS";
        return;
    }
    std::ifstream in{file, std::ios::binary};
    if (!in) {
        ADD_FAILURE() << "golden " << file << " is missing; write it with QM_UPDATE_GOLDENS=1 and review it";
        return;
    }
    const std::string expected{std::istreambuf_iterator<char>{in}, {}};
    if (expected != actual) {
        ADD_FAILURE() << "result differs from golden " << file << " (- golden, + now):\n"
                      << goldenDiff(expected, actual)
                      << "if the change is meant, rewrite it with QM_UPDATE_GOLDENS=1 and review the diff";
    }
}

// The golden tests/data/<name>.
inline void expectMatchesGolden(const std::string& name, const std::string& actual)
{
    expectMatchesGoldenFile(goldenDir() / name, actual);
}

} // namespace qm::test
