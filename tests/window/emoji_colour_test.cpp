// Every emoji the game writes, drawn inside a line of the window's log by the
// real App: each must come out in colour. A text font holding the sign as a
// black glyph (DejaVu Sans Mono has ☀ and ☘) draws it in the line's own
// colour, which this catches.
#include "app/app_entry.h"
#include "config/plants.h"
#include "config/recipes.h"
#include "config/shops.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/kitchen_counter.h"
#include "l10n/catalog.h"
#include "l10n/help_en.h"
#include "l10n/help_pl.h"
#include "l10n/message_texts.h"
#include "l10n/utf8.h"
#include "platform/window_codec.h"
#include "support/quick_items.h"
#include "ui/game_session.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

// A code point of a text and the byte it starts at; bytes that are not UTF-8 are passed over.
struct PlacedLetter {
    char32_t point;
    std::size_t at;
};

std::vector<PlacedLetter> lettersOf(std::string_view text)
{
    std::vector<PlacedLetter> letters;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Letter letter = utf8LetterAt(text, at);
        if (letter.length == 0) {
            ++at;
            continue;
        }
        letters.push_back({letter.point, at});
        at += letter.length;
    }
    return letters;
}

constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;

// Signs below the supplementary planes that are drawn as emoji with no
// selector after them (Unicode's Emoji_Presentation).
bool emojiByDefault(char32_t point)
{
    static const std::set<char32_t> bmp{
        0x231A, 0x231B, 0x23E9, 0x23EA, 0x23EB, 0x23EC, 0x23F0, 0x23F3, 0x25FD, 0x25FE, 0x2614, 0x2615,
        0x2648, 0x2649, 0x264A, 0x264B, 0x264C, 0x264D, 0x264E, 0x264F, 0x2650, 0x2651, 0x2652, 0x2653,
        0x267F, 0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE, 0x26C4, 0x26C5, 0x26CE, 0x26D4, 0x26EA,
        0x26F2, 0x26F3, 0x26F5, 0x26FA, 0x26FD, 0x2705, 0x270A, 0x270B, 0x2728, 0x274C, 0x274E, 0x2753,
        0x2754, 0x2755, 0x2757, 0x2795, 0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B, 0x2B1C, 0x2B50, 0x2B55};
    return (point >= 0x1F300 && point <= 0x1FAFF) || bmp.contains(point);
}

bool skinTone(char32_t point) { return point >= 0x1F3FB && point <= 0x1F3FF; }

// The emoji of a text, each whole: with its selector, skin tone and the
// people or things joined to it.
void collectEmoji(std::string_view text, std::set<std::string>& found)
{
    const std::vector<PlacedLetter> letters = lettersOf(text);
    const auto byteAt = [&](std::size_t index) { return index < letters.size() ? letters[index].at : text.size(); };
    for (std::size_t at = 0; at < letters.size();) {
        const bool selected = at + 1 < letters.size() && letters[at + 1].point == kEmojiStyle;
        if (!emojiByDefault(letters[at].point) && !selected) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < letters.size()) {
            ++end;
            while (end < letters.size() && (letters[end].point == kEmojiStyle || skinTone(letters[end].point))) ++end;
            if (end + 1 >= letters.size() || letters[end].point != kJoiner) break;
            ++end;
        }
        found.insert(std::string{text.substr(byteAt(at), byteAt(end) - byteAt(at))});
        at = end;
    }
}

template <typename Table>
void collectTableEmoji(const Table& table, std::set<std::string>& found)
{
    for (const auto& [id, def] : table) collectEmoji(def.emoji, found);
}

void collectHelpEmoji(const HelpPageMap& pages, std::set<std::string>& found)
{
    for (const auto& [topic, page] : pages) {
        for (const HelpLine& line : page()) collectEmoji(line.text, found);
    }
}

std::vector<std::string> gameEmoji()
{
    std::set<std::string> found;
    collectTableEmoji(plants(), found);
    collectTableEmoji(items(), found);
    collectTableEmoji(obstacles(), found);
    collectTableEmoji(soilDefs(), found);
    collectTableEmoji(moodDefs(), found);
    collectTableEmoji(weatherDefs(), found);
    collectTableEmoji(recipes(), found);
    collectTableEmoji(upgrades(), found);
    collectTableEmoji(plantShop(), found);
    collectTableEmoji(toolShop(), found);
    for (std::string_view face : customerFaces()) collectEmoji(face, found);
    for (const auto texts : {englishMessageTexts(), polishMessageTexts()}) {
        for (const MessageText& message : texts) collectEmoji(message.text, found);
    }
    for (const AppLang lang : {AppLang::en, AppLang::pl}) {
        const EntityCatalog& catalog = entityCatalog(lang);
        for (const EntityTexts& texts : {catalog.plantNames, catalog.recipeNames, catalog.itemNames,
                                         catalog.upgradeNames, catalog.weatherBlurbs, catalog.soilBlurbs,
                                         catalog.moodBlurbs, catalog.itemBlurbs, catalog.upgradeBlurbs,
                                         catalog.recipeFlavorBlurbs}) {
            for (const EntityText& entry : texts.entries()) collectEmoji(entry.text, found);
        }
    }
    collectHelpEmoji(helpPagesEn(), found);
    collectHelpEmoji(helpPagesPl(), found);
    return {found.begin(), found.end()};
}

// How far a drawn pixel lies from every blend of the line's colour over the
// pane: a glyph drawn in the line's colour stays near that segment, a colour
// emoji does not.
double offTheInk(QColor pixel, QColor ground, QColor ink)
{
    const double d[3] = {ink.redF() - ground.redF(), ink.greenF() - ground.greenF(), ink.blueF() - ground.blueF()};
    const double p[3] = {pixel.redF() - ground.redF(), pixel.greenF() - ground.greenF(),
                         pixel.blueF() - ground.blueF()};
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double along = std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length, 0.0, 1.0);
    double distance = 0;
    for (int c = 0; c < 3; ++c) distance += std::pow(p[c] - along * d[c], 2);
    return std::sqrt(distance) * 255;
}

// The real App in an offscreen window, on a new game in a HOME of its own.
class DrawnLog {
public:
    DrawnLog()
    {
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        m_view.resize(520, 540);
        m_launch.emplace(launchQuillmoss(AppHost{m_view, [](std::string_view, const WindowBytes&) {
                                                     return encodeReply(WindowReply::success());
                                                 }}));
        m_view.show();
    }

    [[nodiscard]] bool running() const { return m_launch && m_launch->game; }

    // The log's first row after a clear and `write`, as drawn; nothing when the
    // clear left a line behind.
    template <typename Write>
    QImage firstRowAfter(Write write)
    {
        session()->runCommand(QStringLiteral("clear"));
        const QQuickItem* list = test::findItem(m_view.rootObject(), QStringLiteral("terminalList"));
        if (list == nullptr || list->property("count").toInt() != 0) return {};
        write(*m_launch->game);
        QCoreApplication::processEvents();
        const QImage window = m_view.grabWindow();
        // One row of the log is 12 × 1.4 units.
        const QRectF row = list->mapRectToScene(QRectF{0, 0, list->width(), 12 * 1.4});
        const qreal ratio = window.devicePixelRatio();
        return window.copy(QRectF{row.topLeft() * ratio, row.size() * ratio}.toRect());
    }

    [[nodiscard]] GameSession* session() const { return m_launch->game->session(); }

private:
    QTemporaryDir m_home{};
    QQuickView m_view{};
    std::optional<AppLaunch> m_launch{};
};

// The code points of an emoji, for a failure to say which one.
std::string spelled(const std::string& emoji)
{
    std::string name;
    for (const PlacedLetter& letter : lettersOf(emoji)) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%sU+%04X", name.empty() ? "" : " ", static_cast<unsigned>(letter.point));
        name += hex;
    }
    return name;
}

// Pixels of a drawn row that no blend of `ink` over the row's ground gives.
int offInkPixels(const QImage& drawn, QColor ink)
{
    const QColor ground = drawn.pixelColor(drawn.width() - 1, drawn.height() - 1);
    int off = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) off += offTheInk(drawn.pixelColor(x, y), ground, ink) > 60 ? 1 : 0;
    }
    return off;
}

TEST(EmojiColour, EveryEmojiOfTheGame_InsideALogLine_IsDrawnInColour)
{
    const std::vector<std::string> emoji = gameEmoji();
    // The two a text font would win without the colour font first are among them.
    for (const char* sign : {"\u2600\uFE0F", "\u2618\uFE0F"}) {
        ASSERT_NE(std::find(emoji.begin(), emoji.end(), sign), emoji.end()) << sign;
    }

    DrawnLog log;
    ASSERT_TRUE(log.running());
    for (const std::string& sign : emoji) {
        const std::string line = "weather " + sign + " today";
        // Drawn in two inks, a blue system line and a grey typed one, so that
        // a blue or a grey emoji shows off at least one of them.
        const QImage system = log.firstRowAfter([&](RunningGame& game) { game.logSystemLine(line); });
        const QImage typed = log.firstRowAfter([&](RunningGame& game) {
            QMetaObject::invokeMethod(game.session(), "runCommand", Q_ARG(QString, QString::fromStdString(line)));
        });
        ASSERT_FALSE(system.isNull());
        ASSERT_FALSE(typed.isNull());
        const int coloured = std::max(offInkPixels(system, QColor{QStringLiteral("#79C0FF")}),
                                      offInkPixels(typed, QColor{QStringLiteral("#C9D1D9")}));
        EXPECT_GE(coloured, 12) << sign << " (" << spelled(sign) << ") is drawn in the line's own colour";
    }
}

} // namespace
} // namespace qm
