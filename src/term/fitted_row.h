#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// One piece of a printed row: a column's text (padded to the column), a
// command to type, a chip. It is never split, unless `words` lets it break
// between its words when it is wider than what is left of a line.
struct RowField {
    std::string text;
    // "#RRGGBB", or empty for the terminal's own colour.
    std::string colour{};
    bool words{false};
};

// How a row's fields are laid out.
struct RowShape {
    // What the first line starts with.
    std::string lead{"  "};
    // Blank cells in front of every further line.
    std::size_t indent{2};
    // Blank cells between two fields on one line.
    std::size_t gap{2};
};

// The fields in order on lines of at most `columns` cells, measured as the
// terminal draws them; all on one line when the width is not known. A field
// that does not fit where the line has got to starts the next line; padding
// and empty fields at the end of a line are left out. Coloured when `colour`.
[[nodiscard]] std::vector<std::string> fittedRow(const std::vector<RowField>& fields, const RowShape& shape,
                                                 std::optional<std::size_t> columns, bool colour);

// Adds `more` at the end of `lines`.
void appendLines(std::vector<std::string>& lines, const std::vector<std::string>& more);

} // namespace qm
