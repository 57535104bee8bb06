/*
 * Fills placeholders with one full pass over the text per argument, each pass building a new
 * string.
 */
#include "l10n/tr.h"

namespace qm {

std::string tr(std::string_view templateText, const MsgArgs& args)
{
    std::string text{templateText};
    for (const auto& [key, value] : args) {
        const std::string token = "{" + key + "}";
        const std::string& replacement = value.text();
        std::string next;
        next.reserve(text.size());
        std::size_t from = 0;
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
            next.append(text, from, at - from);
            next.append(replacement);
            // Searching on behind the token keeps a value that holds its own token from being
            // expanded again.
            from = at + token.size();
        }
        next.append(text, from, std::string::npos);
        text = std::move(next);
    }
    return text;
}

} // namespace qm
