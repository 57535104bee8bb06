// An emoji standing alone is drawn from one shared picture, in colour, where
// a Text of the same font would draw it, also when the window is zoomed.
#include "support/quick_items.h"
#include "ui/theme/colour_emoji.h"
#include "ui/theme/emoji_pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qm {
namespace {

const QColor kBackground{0x0F, 0x12, 0x16};

// A Text and an EmojiGlyph of the same look, each at the top left of a cell
// of its own, once as drawn and once under a zoom of 2 as the canvas has it.
constexpr const char* kScene = R"(
import QtQuick
import Quillmoss

Rectangle {
    width: 600
    height: 360
    color: "#0F1216"

    component Pair: Item {
        property string emoji
        property string family
        property int size
        property string name

        width: 120
        height: 40

        Text {
            objectName: "text-" + parent.name
            text: parent.emoji
            textFormat: Text.PlainText
            color: "white"
            font.family: parent.family
            font.pixelSize: parent.size
        }

        EmojiGlyph {
            objectName: "glyph-" + parent.name
            x: 60
            text: parent.emoji
            family: parent.family
            pixelSize: parent.size
        }
    }

    Column {
        Pair { name: "plot"; emoji: "🌱"; family: Theme.emojiFamily; size: 13 }
        Pair { name: "card"; emoji: "🧑‍🌾"; family: Theme.emojiFamily; size: 20 }
        Pair { name: "status"; emoji: "🌤️"; family: Theme.fontFamily; size: 10 }
        Pair { name: "unknown"; emoji: "?"; family: Theme.emojiFamily; size: 13 }
    }

    Column {
        x: 300
        transform: Scale { xScale: 2; yScale: 2 }

        Pair { name: "zoomed"; emoji: "🥕"; family: Theme.emojiFamily; size: 13 }
    }
}
)";

// The box of pixels drawn over the background in `area`.
QRect inkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (QColor{image.pixel(x, y)} != kBackground) ink |= QRect{x, y, 1, 1};
        }
    }
    return ink;
}

// Whether some drawn pixel of `area` is in clear colour, not grey.
bool colourfulIn(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (QColor{image.pixel(x, y)}.hsvSaturation() > 100) return true;
        }
    }
    return false;
}

// Whether the brightest pixel of `area` is a light grey, as a thin white stroke is drawn.
bool drawnWhiteIn(const QImage& image, const QRect& area)
{
    QColor brightest = kBackground;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor drawn{image.pixel(x, y)};
            if (drawn.value() > brightest.value()) brightest = drawn;
        }
    }
    return brightest.value() > 160 && brightest.hsvSaturation() < 40;
}

class EmojiGlyphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        preferColourEmojiInText();
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeViewToRootObject);
        QQmlComponent scene{m_view->engine()};
        scene.setData(kScene, QUrl{QStringLiteral("qrc:/emoji_glyph_scene.qml")});
        m_view->setContent(QUrl{}, &scene, scene.create());
        ASSERT_NE(m_view->rootObject(), nullptr) << scene.errorString().toStdString();
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    }

    [[nodiscard]] QQuickItem* item(const std::string& name) const
    {
        QQuickItem* found = test::findItem(m_view->rootObject(), QString::fromStdString(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The item's cell on a grab: 60 units from its left, as high as the pair.
    [[nodiscard]] QRect cellOf(const QQuickItem& shown, const QImage& image) const
    {
        const qreal scale = static_cast<qreal>(image.width()) / m_view->width();
        return QRectF{shown.mapToScene(QPointF{0, 0}) * scale, shown.mapToScene(QPointF{60, 40}) * scale}
            .toAlignedRect();
    }

    std::unique_ptr<QQuickView> m_view;
};

TEST_F(EmojiGlyphTest, DrawsInColourWhereATextOfTheSameFontDraws_TakingTheSameRoom)
{
    const QImage image = m_view->grabWindow();
    for (const std::string name : {"plot", "card", "status", "zoomed"}) {
        SCOPED_TRACE(name);
        const QQuickItem* text = item("text-" + name);
        const QQuickItem* glyph = item("glyph-" + name);
        ASSERT_TRUE(text != nullptr && glyph != nullptr);
        EXPECT_NEAR(glyph->implicitWidth(), text->implicitWidth(), 1.0);
        EXPECT_NEAR(glyph->implicitHeight(), text->implicitHeight(), 1.0);

        const QRect textCell = cellOf(*text, image);
        const QRect glyphCell = cellOf(*glyph, image);
        const QRect textInk = inkIn(image, textCell).translated(-textCell.topLeft());
        const QRect glyphInk = inkIn(image, glyphCell).translated(-glyphCell.topLeft());
        ASSERT_FALSE(glyphInk.isEmpty());
        // The same box, give or take a pixel of rounding at each edge.
        EXPECT_NEAR(glyphInk.left(), textInk.left(), 1);
        EXPECT_NEAR(glyphInk.top(), textInk.top(), 1);
        EXPECT_NEAR(glyphInk.right(), textInk.right(), 1);
        EXPECT_NEAR(glyphInk.bottom(), textInk.bottom(), 1);
        EXPECT_TRUE(colourfulIn(image, glyphCell));
    }
    // What the colour font lacks is still drawn, in white.
    EXPECT_TRUE(drawnWhiteIn(image, cellOf(*item("glyph-unknown"), image)));
    // Zoomed twice, the picture is made at twice the pixels, not stretched.
    EXPECT_GE(inkIn(image, cellOf(*item("glyph-zoomed"), image)).width(),
              2 * inkIn(image, cellOf(*item("glyph-plot"), image)).width() - 2);
}

TEST_F(EmojiGlyphTest, ANewLook_IsDrawnAnew)
{
    QQuickItem* glyph = item("glyph-plot");
    ASSERT_NE(glyph, nullptr);
    const QRect before = inkIn(m_view->grabWindow(), cellOf(*glyph, m_view->grabWindow()));
    glyph->setProperty("pixelSize", 26);
    const QImage image = m_view->grabWindow();
    const QRect after = inkIn(image, cellOf(*glyph, image));
    EXPECT_NEAR(after.width(), 2 * before.width(), 2);
    glyph->setProperty("text", QString{});
    EXPECT_TRUE(inkIn(m_view->grabWindow(), cellOf(*glyph, image)).isEmpty());
    EXPECT_EQ(glyph->implicitWidth(), 0);
}

EmojiLook lookOf(const QString& text, int size, bool drained = false)
{
    return {text, QStringLiteral("Noto Color Emoji"), size, drained};
}

TEST(EmojiPictures, OneEmojiAtOneSize_IsOnePictureEveryItemShares)
{
    const QImage first = emojiPicture(lookOf(QStringLiteral("🥕"), 13), 1.0);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(emojiPicture(lookOf(QStringLiteral("🥕"), 13), 1.0).cacheKey(), first.cacheKey());
    // The line it sits in does not change the picture.
    EXPECT_EQ(emojiPicture({QStringLiteral("🥕"), QStringLiteral("JetBrains Mono"), 13, false}, 1.0).cacheKey(),
              first.cacheKey());
    EXPECT_NE(emojiPicture(lookOf(QStringLiteral("🥕"), 14), 1.0).cacheKey(), first.cacheKey());
    EXPECT_NEAR(emojiPicture(lookOf(QStringLiteral("🥕"), 13), 2.0).width(), 2 * first.width(), 1);
    EXPECT_TRUE(emojiPicture(lookOf(QString{}, 13), 1.0).isNull());
    EXPECT_TRUE(emojiPicture(lookOf(QStringLiteral("🥕"), 0), 1.0).isNull());
}

// The emoji as the text engine draws it alone in a line of the colour font.
QImage drawnAsText(const QString& text, int size)
{
    QFont font{QStringLiteral("Noto Color Emoji")};
    font.setPixelSize(size);
    const QFontMetricsF measures{font};
    QImage drawn{QSize{qCeil(measures.maxWidth()), qCeil(measures.height())}, QImage::Format_ARGB32_Premultiplied};
    drawn.fill(Qt::transparent);
    QPainter painter{&drawn};
    painter.setFont(font);
    painter.drawText(QPointF{0, measures.ascent()}, text);
    return drawn;
}

// At the two sizes pictures start from, one unscaled: the font's pictures read
// straight from it (and a joined one, shaped by the text engine) are the text
// engine's own pixels, placed where it puts them.
TEST(EmojiPictures, AtTheSizesTheyStartFrom_AreThePixelsTheTextEngineDraws)
{
    for (const QString& emoji : {QStringLiteral("🥕"), QStringLiteral("☘️"), QStringLiteral("🌤️"),
                                 QStringLiteral("🧱"), QStringLiteral("👩\u200D🍳")}) {
        for (const int size : {48, 109}) {
            SCOPED_TRACE(emoji.toStdString() + " at " + std::to_string(size));
            const QImage expected = drawnAsText(emoji, size);
            QImage picture = emojiPicture(lookOf(emoji, size), 1.0);
            picture.setDevicePixelRatio(1.0);
            ASSERT_EQ(picture.size(), expected.size());
            EXPECT_EQ(picture.convertToFormat(expected.format()), expected);
        }
    }
}

TEST(EmojiPictures, Drained_KeepsTheShapeInDullerColours)
{
    const QImage plain = emojiPicture(lookOf(QStringLiteral("🧱"), 20), 1.0);
    const QImage drained = emojiPicture(lookOf(QStringLiteral("🧱"), 20, true), 1.0);
    ASSERT_EQ(drained.size(), plain.size());
    int duller = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QColor before = plain.pixelColor(x, y);
            const QColor after = drained.pixelColor(x, y);
            ASSERT_EQ(after.alpha(), before.alpha());
            if (before.alpha() > 200 && after.hsvSaturation() < before.hsvSaturation()) ++duller;
        }
    }
    EXPECT_GT(duller, 20);
}

} // namespace
} // namespace qm
