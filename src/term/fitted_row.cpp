#include "term/fitted_row.h"

#include "term/display_width.h"
#include "term/log_printer.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace qm {

namespace {

[[nodiscard]] std::string_view withoutTrailingBlanks(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// A word and the blanks in front of it, which stay as they are while the
// word goes on the same line.
struct Word {
    std::size_t blanks;
    std::string_view text;
};

[[nodiscard]] std::vector<Word> wordsOf(std::string_view text)
{
    std::vector<Word> words;
    while (!text.empty()) {
        const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
        text.remove_prefix(start);
        if (text.empty()) break;
        const std::size_t end = std::min(text.find(' '), text.size());
        words.push_back({start, text.substr(0, end)});
        text.remove_prefix(end);
    }
    return words;
}

// Lines being filled left to right. Blanks owed before the next piece (a
// field's padding, the gap, an empty field) are written only when a piece
// follows on the same line.
class Layout {
public:
    Layout(const RowShape& shape, std::optional<std::size_t> columns, bool colour)
        : m_shape{shape}
        , m_columns{columns}
        , m_colour{colour}
        , m_line{shape.lead}
        , m_width{displayWidth(shape.lead)}
    {
    }

    void place(const RowField& field)
    {
        const std::string_view shown = withoutTrailingBlanks(field.text);
        const std::size_t cells = displayWidth(shown);
        const std::size_t padding = displayWidth(field.text) - cells;
        if (shown.empty()) {
            if (!m_bare) m_owed += m_shape.gap + padding;
            return;
        }
        if (!room((m_bare ? 0 : m_shape.gap) + cells)) {
            // Text too wide even for a line of its own goes on word by word.
            if (field.words && (m_bare || !room(cells, m_shape.indent))) {
                placeWords(shown, field.colour);
                m_owed = padding;
                return;
            }
            if (!m_bare) newLine();
        }
        put(shown, field.colour, cells, m_shape.gap);
        m_owed = padding;
    }

    [[nodiscard]] std::vector<std::string> finish() &&
    {
        m_lines.push_back(std::move(m_line));
        return std::move(m_lines);
    }

private:
    // Whether `cells` more fit on the line, or on a line begun at `from`.
    [[nodiscard]] bool room(std::size_t cells, std::optional<std::size_t> from = std::nullopt) const
    {
        const std::size_t at = from ? *from : m_width + m_owed;
        return !m_columns || at + cells <= *m_columns;
    }

    void newLine()
    {
        m_lines.push_back(std::move(m_line));
        m_line = std::string(m_shape.indent, ' ');
        m_width = m_shape.indent;
        m_owed = 0;
        m_bare = true;
    }

    // The piece after the blanks owed and `gap`, or first on a bare line.
    void put(std::string_view text, const std::string& colour, std::size_t cells, std::size_t gap)
    {
        if (!m_bare) {
            m_line.append(m_owed + gap, ' ');
            m_width += m_owed + gap;
        }
        m_line += colour.empty() ? std::string{text} : paint(text, colour, m_colour);
        m_width += cells;
        m_owed = 0;
        m_bare = false;
    }

    void placeWords(std::string_view text, const std::string& colour)
    {
        bool first = true;
        for (const Word& word : wordsOf(text)) {
            const std::size_t gap = first ? m_shape.gap : word.blanks;
            const std::size_t cells = displayWidth(word.text);
            if (!m_bare && !room(gap + cells)) newLine();
            put(word.text, colour, cells, gap);
            first = false;
        }
    }

    const RowShape& m_shape;
    std::optional<std::size_t> m_columns;
    bool m_colour;
    std::vector<std::string> m_lines{};
    std::string m_line;
    std::size_t m_width;
    std::size_t m_owed{0};
    // Nothing on the line yet but its lead or indent.
    bool m_bare{true};
};

} // namespace

std::vector<std::string> fittedRow(const std::vector<RowField>& fields, const RowShape& shape,
                                   std::optional<std::size_t> columns, bool colour)
{
    Layout layout{shape, columns, colour};
    for (const RowField& field : fields) layout.place(field);
    return std::move(layout).finish();
}

void appendLines(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace qm
