/*
 * Builds the English help texts as lists of lines, each a text paired with the name of a log
 * style. Apart from the level page, the page functions take no arguments and hold only literals,
 * so every call makes a fresh page that the caller owns and may change. The level page hands its
 * words and the farmer's numbers to buildHelpLevelPage, which lays them out. The topic pages
 * without arguments are reached through the map at the end, which stores function pointers, so a
 * page is built only when its function is called.
 */
#include "l10n/help_en.h"

#include "l10n/help_level.h"

namespace qm {

// The topic words in the last two lines are typed by hand: sixteen of them, the fifteen keys of
// helpPagesEn plus level, which helpLevelEn serves. Renaming a key there leaves the old word on
// this page unless both are changed.
HelpPage helpOverviewEn()
{
    // The style system marks the title line, dim the running text, and success and warning the few
    // lines set apart. Styles are plain strings, so a misspelled one still compiles.
    return {
        {"── quillmoss · help ──", "system"},
        {"grow, cook, and develop your garden.", "dim"},
        {"", "dim"},
        {"quick loop:", "success"},
        {"  1. dig obstacles → free plots", "dim"},
        {"  2. pick a crop on the left (stock) → plant", "dim"},
        {"  3. water / fert while growing · spray pests", "dim"},
        {"  4. harvest → more of the same crop back into stock", "dim"},
        {"  5. plant some again · sell the rest in shop", "dim"},
        {"", "dim"},
        {"plants in stock can be replanted or sold.", "warning"},
        {"shop unlocks more crops as your farmer level rises.", "dim"},
        {"tools help you care for your garden.", "dim"},
        {"the kitchen lets you cook dishes for customers.", "dim"},
        {"click a plot or hover for a hint.", "dim"},
        {"", "dim"},
        {"read more: help <topic>", "warning"},
        {"  basics  garden  economy  tools  kitchen  weather  soil  pests", "dim"},
        {"  companions  quests  level  upgrades  stats  clicks  keys  cmds", "dim"},
    };
}

// Supplies only the words; the builder decides the layout. With into 40, level 3, maxed false and
// need 100, the second line starts with "you are lv 3 / " and the third reads "progress this
// level: 40/100 xp".
HelpPage helpLevelEn(std::int64_t into, std::int64_t level, bool maxed, std::int64_t need)
{
    // The fields are filled by position: title, youAre, maxed, progress, tips. The first four
    // share one type, so swapping two of them compiles and shows the wrong words. A fifth tip
    // would not compile, while a missing one would leave an empty view and so an extra blank line
    // on the page.
    static constexpr HelpLevelTexts texts{
        "── farmer level ──",
        "you are lv ",
        "max level — you have seen every shop unlock.",
        "progress this level: ",
        {
            "harvests grant a little xp. serving dishes at the counter is the real climb.",
            "leveling unlocks new plants in the shop — that is the long game.",
            "extra burners and a bigger counter come with farmer level. watch for ★.",
            "bumper harvests (harvestskill) and extra crops (yieldskill) are paid upgrades, not free with level.",
        },
    };
    // The builder copies the views into strings, so the returned page does not refer back to
    // texts.
    return buildHelpLevelPage(texts, into, level, maxed, need);
}

// The tab names in the fifth entry are literals too, so a renamed tab has to be changed here by
// hand.
HelpPage helpBasicsEn()
{
    return {
        {"── basics ──", "system"},
        {"choose a crop from stock to plant it.", "dim"},
        {"planting uses a crop from stock; harvesting replenishes it.", "dim"},
        {"growing crops is one way to earn.", "dim"},
        {"tabs: garden | shop | tools | kitchen | inv", "dim"},
        {"your crop stock is on the left.", "dim"},
        {"progress saves automatically. zoom is session-only.", "dim"},
    };
}

// The command forms are padded with spaces so that the descriptions start at character 22, counted
// from zero: "plant <crop> [slot]" has 19 characters and gets three spaces, and a continuation
// line opens with 22. A longer form would mean padding the other rows again. Angle brackets mark a
// required argument, square brackets an optional one.
HelpPage helpGardenEn()
{
    return {
        {"── garden ──", "system"},
        {"the garden grows with you.", "dim"},
        {"plant <crop> [slot]   spends 1 from stock", "dim"},
        {"hive <slot>           place a hive (tools buy beehive)", "dim"},
        {"                      a hive supports plants nearby", "dim"},
        {"water [slot]          water a growing plant", "dim"},
        {"fert <slot>           faster grow + bigger harvest", "dim"},
        {"spray [slot]          clear pests (uses pesticide)", "dim"},
        {"shoo [slot]           wave pests off by hand", "dim"},
        {"harvest [slot]        yield back into stock", "dim"},
        {"dig <slot>            clear obstacle (confirm / click again)", "dim"},
        {"dig <slot> blast      free clear with dynamite", "dim"},
        {"                      a hive can only be blasted — and is lost", "dim"},
        {"add a plot number to target a specific plot. without one, the command acts wherever it can.", "dim"},
        {"soil mood tires when you plant — rotate fallow plots.", "dim"},
    };
}

// The word all has two uses here. After an id it is the amount to sell of that item, plant or
// tool; "sell all" without an id covers crops only, which is why that line names its exceptions.
HelpPage helpEconomyEn()
{
    return {
        {"── economy & shop ──", "system"},
        {"shop tab: buy/sell plants. tools tab: buy/sell gear.", "dim"},
        {"sell <id> [n|all] works for both plants and tools.", "dim"},
        {"sell all dumps every crop in stock (not tools or dishes).", "dim"},
        {"buying the same plant you just sold is a loss — harvest loops pay.", "dim"},
        {"tools sell-back is scrap — you get almost nothing. use them.", "warning"},
        {"rarer crops cost more to enter but pay better over long grows.", "dim"},
        {"some shop plants stay locked until your farmer levels up.", "dim"},
        {"hover rows for buy/sell hints.", "dim"},
    };
}

// Lines that open with three spaces continue the tool named above them, so a tool and its notes
// have to move together. The shoo rule means that a harvest of 3 becomes 2, while a harvest of 1
// stays 1.
HelpPage helpToolsEn()
{
    return {
        {"── tools tab ──", "system"},
        {"💧 watercan   charge used by water cmd / click grow", "dim"},
        {"   extra water can help with harvests", "dim"},
        {"🧴 fertilizer  fert <slot> once per plant", "dim"},
        {"   faster grow · fatter harvest · kinder to soil mood", "dim"},
        {"🧪 pesticide  spray <slot> — instant when 🐛 shows", "dim"},
        {"   pests block harvest and slow growth until cleared", "dim"},
        {"   shoo / hand / swat — free 20 min wave; harvest −1 (min 1)", "dim"},
        {"💣 dynamite   dig <slot> blast — clear obstacle free", "dim"},
        {"🐝 hive       hive <slot> — place a hive on an empty plot", "dim"},
        {"   bees help plants near the hive", "dim"},
        {"   blast destroys the hive for good — it does not come back", "dim"},
        {"📅 weathercal  unlocks as you progress", "dim"},
        {"   forecast · tools upgrade weathercal", "dim"},
        {"spare tools can be scrapped on the tools sell desk — bad rates.", "warning"},
        {"cmd: tools · tools buy <id> · sell watercan [n|all]", "dim"},
    };
}

// Leans on two other pages: the tiers of cookskill are set out in helpUpgradesEn, and the totals
// behind the stats command are listed in helpStatsEn.
HelpPage helpKitchenEn()
{
    return {
        {"── kitchen ──", "system"},
        {"cook dishes on burners, then serve customers at the counter.", "dim"},
        {"finished dishes can burn — upgrade cookskill in tools → upgrades.", "dim"},
        {"customers order specific recipes — cook ahead or race the clock.", "dim"},
        {"serving pays well and grants most of your farmer xp. fast service tips.", "dim"},
        {"short wait windows pay a rush bonus · walkaways hurt reputation.", "dim"},
        {"good service builds reputation.", "dim"},
        {"no free dump-sell of dishes — the counter is the market.", "warning"},
        {"more customers / burners as you level. cmd: cook · claim · serve", "dim"},
        {"check totals: stats", "dim"},
    };
}

// Gives directions instead of figures, so it stays true through a change of numbers as long as
// planting wears the mood down and fallow time and fert bring it back.
HelpPage helpSoilEn()
{
    return {
        {"── soil types & moods ──", "system"},
        {"every plot has a soil type + a living mood. hover to inspect.", "dim"},
        {"cmd: soil [slot] · empty plots show soil + mood emojis", "dim"},
        {"", "dim"},
        {"types feel different — some rush, some pay, some shrug drought.", "dim"},
        {"rare earth exists. dig (and blast) can change what you find.", "dim"},
        {"", "dim"},
        {"moods shift when you plant. fallow plots recover over time.", "dim"},
        {"clover nearby seems to help tired soil. fert helps too.", "dim"},
        {"rain sometimes does something special to fresh empty plots…", "dim"},
        {"worn-out soil is a hint to rotate — not a dead end.", "dim"},
    };
}

// The last line ties weather to four other effects. Soil and companions have pages of their own;
// water and fert are covered by the garden and tools pages.
HelpPage helpWeatherEn()
{
    return {
        {"── weather ──", "system"},
        {"shifts on its own. check: weather · emoji in the status chip", "dim"},
        {"good days speed things up · rough days slow you and stir pests.", "dim"},
        {"rain is friendlier than it looks. drought wants water. storms bite.", "dim"},
        {"weather stacks with water, fert, companions, and soil.", "dim"},
    };
}

// The prices, levels and percentages are typed into the text and nothing here reads the game's
// settings, so a balance change has to be copied in by hand. Tier ranges and level lists must
// agree: cookskill T1–9 matches four levels on one line plus five more (13, 18, 23, 28, 33), and
// harvestskill T1–6 matches six levels and the six values from 2 to 7%.
HelpPage helpUpgradesEn()
{
    // In the commands block the descriptions start at character 30: two leading spaces, the 26
    // characters of "tools upgrade harvestskill" and two more spaces. The alias line is longer
    // than that column. It leaves out hive, because on this page "tools buy hive" buys another
    // box, while "tools upgrade hive" raises the tier.
    return {
        {"── upgrades ──", "system"},
        {"permanent farm gear — buy once, then upgrade tiers.", "dim"},
        {"tab: tools → upgrades", "success"},
        {"", "dim"},
        {"📅 weathercal  T1 lv7 · T2 lv16 · T3 lv25", "dim"},
        {"   shows upcoming weather icons in the log", "dim"},
        {"💳 loyalcard   lv10 · 3640$ · tools −10% (min −1$)", "dim"},
        {"👩🍳 cookskill  T1–9 · cook success 60→100% (base 50%; 90% at T4)", "dim"},
        {"   T1–4 lv 3 / 4 / 6 / 8 · then 92–100% at 13 / 18 / 23 / 28 / 33", "dim"},
        {"🌾 harvestskill  T1–6 · bumper harvest 2→7% (base 1%)", "dim"},
        {"   lv 1 / 5 / 11 / 15 / 21 / 30 · pricey", "dim"},
        {"🧺 yieldskill   T1 lv19 · T2 lv32 · +1 / +2 crops every harvest", "dim"},
        {"📐 fieldrow    lv14 · 6380$ · 4×8 plots (junked)", "dim"},
        {"🐝 hive        T1–4 · lv 17 / 27 / 30 / 34 · 8 neighbors −10→20% grow / −45→60% pests", "dim"},
        {"   placed boxes update when you upgrade · then tools buy hive · 970$ each", "dim"},
        {"   hive <slot>  place on an empty plot · blast destroys it for good", "dim"},
        {"", "dim"},
        {"commands:", "warning"},
        {"  tools upgrades              open the upgrades desk", "dim"},
        {"  tools upgrade weathercal    unlock / upgrade calendar", "dim"},
        {"  tools upgrade loyalcard     unlock regulars card", "dim"},
        {"  tools upgrade cookskill     unlock / upgrade cook skill", "dim"},
        {"  tools upgrade harvestskill  unlock / upgrade harvest skill", "dim"},
        {"  tools upgrade yieldskill    unlock / upgrade yield skill", "dim"},
        {"  tools upgrade hive          unlock / upgrade hive", "dim"},
        {"  tools buy weathercal|loyalcard|cookskill|harvestskill|yieldskill   same (alias)", "dim"},
        {"  forecast                    show now + next weather icons", "dim"},
        {"  weathercal                  alias for forecast", "dim"},
        {"", "dim"},
        {"more upgrades later (field size, greenhouse…). see IDEAS.md", "dim"},
    };
}

// The last two entries are one sentence broken in two, since a HelpLine holds a single line; edit
// them together.
HelpPage helpStatsEn()
{
    return {
        {"── stats ──", "system"},
        {"cmd: stats  (aliases: status · ls · ps)", "success"},
        {"shows farmer level, weather, quest, field snapshot,", "dim"},
        {"and kitchen: served · left hungry · cooked · burned · reputation.", "dim"},
    };
}

// The hive covers 8 plots, the same count as in helpUpgradesEn, so diagonal neighbours are
// included, unlike the companion rule in helpCompanionsEn.
HelpPage helpPestsEn()
{
    return {
        {"── pests ──", "system"},
        {"growing plants can pick up 🐛 — chance depends on weather & soil.", "dim"},
        {"while infested: much slower · cannot harvest.", "dim"},
        {"spray / pest [slot] uses one pesticide — instant, click if you have 🧪.", "dim"},
        {"shoo / hand / swat [slot] is free from lv 1: 20 min, ✋ on the bug, then harvest −1 (min 1).", "dim"},
        {"stock a little 🧪 before long grows on bad weather days.", "dim"},
        {"a hive cuts pest chance on the 8 plots around it (more with hive upgrades).", "dim"},
    };
}

// Cardinal directions means that at most four neighbours count, one on each side of the plot.
HelpPage helpCompanionsEn()
{
    return {
        {"── companions ──", "system"},
        {"some crops like having certain neighbors (cardinal directions).", "dim"},
        {"marker 🤝 means a companion bonus is active — free speed.", "dim"},
        {"clover is friendly to many. try pairs and watch grow times.", "dim"},
        {"not every crop has a partner — discovering them is part of it.", "dim"},
    };
}

// The pause between quests appears in two lines, as "5 min off" and "5 min until the next", so a
// new length has to go into both. Q stands directly before the numbers: progress 3 of 10 reads
// Q3/10.
HelpPage helpQuestsEn()
{
    return {
        {"── quests ──", "system"},
        {"one active quest (status chip Qprogress/need). 5 min off after you finish.", "dim"},
        {"harvest, sell, dig, water, cook, serve — goals scale as you level.", "dim"},
        {"finish → $ + xp, then 5 min until the next. cmd: quest", "dim"},
        {"quests nudge; the real climb is farmer level + shop unlocks.", "dim"},
    };
}

// Each row leads from the state of a plot to the command that a click stands for. The ×2 matches
// the garden page, where dig asks for a confirm or a second click. The last line sends the player
// to "help keys", so that key has to stay in helpPagesEn.
HelpPage helpClicksEn()
{
    return {
        {"── mouse & UI ──", "system"},
        {"empty plot + crop locked → plant (−1 stock)", "dim"},
        {"empty plot + hive locked → place hive", "dim"},
        {"growing → water · ready ✓ → harvest · 🐛 → spray (or shoo if no 🧪) · rock → dig×2", "dim"},
        {"hive on a plot → blast×2 (hive is lost)", "dim"},
        {"drag titlebar · zoom 125|150|175 · Ctrl+Shift+E / G", "dim"},
        {"Esc hides the window · quillmoss --toggle hides or shows it (bind it to a key)", "dim"},
        {"no mouse? every click has a key: help keys", "dim"},
    };
}

// The explanations start at character 19, counted in characters and not bytes, since an arrow is
// one character but three bytes in UTF-8. The garden row opens with five spaces to sit under the
// panel row above it, and the zoom row is too long for the column.
HelpPage helpKeysEn()
{
    return {
        {"── keys ──", "system"},
        {"every click in the window has a key; tab still completes in the command line.", "dim"},
        {"F6 / Shift+F6      command line → tabs → panel → log, and back", "dim"},
        {"← →  in the tabs   open the tab beside · Home / End the first / last", "dim"},
        {"↑ ↓  in a panel    the next row, seed, burner or customer", "dim"},
        {"     in the garden ← → ↑ ↓ walk the plots, ← from the first column to the seeds", "dim"},
        {"Enter              what a click does · Shift+Enter what a Shift-click does", "dim"},
        {"type a letter      back to the command line with it", "dim"},
        {"↑ ↓  in the log    read it line by line · Ctrl+Home / Ctrl+End the first / last line", "dim"},
        {"mute on|off        a screen reader hears answers only, not the world's news", "dim"},
        {"Ctrl+Shift+S       say the status line: money, level, what grows and is ready", "dim"},
        {"Ctrl+Shift+E       fold to the title bar and back", "dim"},
        {"Ctrl+Plus / Ctrl+Minus / Ctrl+0   zoom · PageUp / PageDown scroll the log", "dim"},
        {"Esc                hide the window; the game goes on", "dim"},
    };
}

// After the group labels the text starts at character 9; "upgrades:" fills all nine itself and
// pushes its text one further. The slot ranges follow the field size: the 4×8 field in
// helpUpgradesEn gives 32 plots, and one row of eight less gives 24.
HelpPage helpCommandsEn()
{
    return {
        {"── command list ──", "system"},
        {"garden:  plant hive water fert spray shoo harvest dig soil confirm cancel", "dim"},
        {"shop:    shop · shop buy <id> · sell <plant> [n|all] · sell all", "dim"},
        {"tools:   tools · tools buy <id> · sell watercan|…", "dim"},
        {"kitchen: kitchen · cook <recipe> · claim · serve [n]", "dim"},
        {"info:    inv stats weather forecast soil quest garden", "dim"},
        {"upgrades: tools upgrades · tools upgrade <id> · forecast", "dim"},
        {"system:  zoom 100|125|150|175 · author · clear · reset yes · help [topic]", "dim"},
        {"lang:    lang en|pl · switches log & UI language", "dim"},
        {"speech:  mute on|off · a screen reader in the window skips the world's news", "dim"},
        {"ahead:   next · what is ready now and what comes, soonest first", "dim"},
        {"notices: notify on|off · a desktop notice when jobs finish while the window is away", "dim"},
        {"Tab autocompletes commands. slots are 1–24, or 1–32 with Extra row.", "dim"},
    };
}

// Keys are compared exactly, so "Garden" does not find "garden" unless the caller lowers the case
// first.
const HelpPageMap& helpPagesEn()
{
    // Filled once, on the first call, which C++ guards against several threads arriving together.
    // The keys are views of string literals and so outlive the map; a view of a temporary string
    // would dangle. If a key were entered twice, only one entry would be kept, with no error.
    static const HelpPageMap pages{
        {"basics", &helpBasicsEn},
        {"garden", &helpGardenEn},
        {"economy", &helpEconomyEn},
        {"tools", &helpToolsEn},
        {"kitchen", &helpKitchenEn},
        {"soil", &helpSoilEn},
        {"weather", &helpWeatherEn},
        {"upgrades", &helpUpgradesEn},
        {"stats", &helpStatsEn},
        {"pests", &helpPestsEn},
        {"companions", &helpCompanionsEn},
        {"quests", &helpQuestsEn},
        {"clicks", &helpClicksEn},
        {"keys", &helpKeysEn},
        {"cmds", &helpCommandsEn},
    };
    return pages;
}

} // namespace qm
