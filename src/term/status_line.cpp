#include "term/status_line.h"

#include "term/log_printer.h"

namespace qm {

std::string statusLineText(const std::vector<StatusSpan>& spans, bool colour)
{
    std::string text;
    for (const StatusSpan& span : spans) {
        const std::string clean = withoutControls(span.text);
        text += colour ? coloured(clean, span.colour) : clean;
    }
    return text;
}

std::string terminalTitle(const std::vector<StatusSpan>& spans)
{
    return "\x1b]0;" + statusLineText(spans, false) + "\a";
}

} // namespace qm
