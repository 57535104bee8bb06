#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One line of a help page: its text (empty for a blank line) and its log style.
struct HelpLine {
    std::string text;
    std::string style;

    bool operator==(const HelpLine&) const = default;
};

using HelpPage = std::vector<HelpLine>;
using HelpPageFn = HelpPage (*)();
// The fixed pages of one language by topic; overview and level are built apart.
using HelpPageMap = std::map<std::string_view, HelpPageFn, std::less<>>;

} // namespace qm
