/*
 * Turns status spans into terminal text, either as a printed report or as the escape that sets the
 * title. Both go through statusLineText, and the soonest text is added only when there is one.
 */
#include "term/status_line.h"

#include "panels/theme.h"
#include "term/log_printer.h"

namespace qm {

namespace {

// Between the status line and the soonest thing in the one-line title.
constexpr const char* kTitleSeparator = " · ";

} // namespace

std::string statusLineText(const std::vector<StatusSpan>& spans, bool colour)
{
    std::string text;
    for (const StatusSpan& span : spans) {
        // Cleaned before colouring, because the colour escapes contain control characters
        // themselves.
        const std::string clean = withoutControls(span.text);
        text += colour ? coloured(clean, span.colour) : clean;
    }
    return text;
}

std::string statusReport(const std::vector<StatusSpan>& spans, const std::optional<std::string>& soonest, bool colour)
{
    std::string report = statusLineText(spans, colour) + "\n";
    if (soonest) report += paint(withoutControls(*soonest), theme::kDim, colour) + "\n";
    return report;
}

std::string terminalTitle(const std::vector<StatusSpan>& spans, const std::optional<std::string>& soonest)
{
    // Without colour, since an escape inside the title would cut the sequence short.
    std::string title = statusLineText(spans, false);
    if (soonest) title += kTitleSeparator + withoutControls(*soonest);
    // The title runs up to the closing BEL, another reason why its parts are cleaned first.
    return "\x1b]0;" + title + "\a";
}

} // namespace qm
