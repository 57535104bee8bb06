#include "ui/theme/emoji_pictures.h"

#include "panels/theme.h"
#include "ui/theme/emoji_font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace qm {

namespace {

// The size the colour emoji font keeps its pictures at: drawn there, a glyph
// is its PNG unscaled. Only pictures larger than a common one start there.
constexpr int kFontsOwnSize = 109;
// Larger than any emoji of the window at any zoom on a screen of one pixel to
// a unit; the text engine keeps a copy of every glyph it draws, so the
// common pictures start from this smaller one.
constexpr int kCommonSize = 48;

// More than the game has emoji, and their sizes at every zoom; past it the
// pictures are made afresh rather than kept without end.
constexpr qsizetype kMostKept = 1024;

// Each row gives the new red, green and blue from the old three; alpha stays.
constexpr std::array<std::array<double, 3>, 3> kDrain{{
    {0.6375, 0.1788, 0.0181},
    {0.0532, 0.7631, 0.0181},
    {0.0532, 0.1788, 0.5804},
}};

int channel(const std::array<double, 3>& row, QRgb pixel)
{
    const double value = row[0] * qRed(pixel) + row[1] * qGreen(pixel) + row[2] * qBlue(pixel);
    return qBound(0, qRound(value), 255);
}

// Works on premultiplied pixels: the rows are linear and keep alpha, so
// premultiplying before or after gives the same.
void drain(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(channel(kDrain[0], pixel), channel(kDrain[1], pixel), channel(kDrain[2], pixel),
                            qAlpha(pixel));
        }
    }
}

QFontMetricsF measuresOf(const QString& family, int pixelSize)
{
    QFont font{family};
    font.setPixelSize(pixelSize);
    return QFontMetricsF{font};
}

// Emoji the text holds, each one glyph however many code points it joins.
int emojiCount(const QString& text)
{
    QTextBoundaryFinder clusters{QTextBoundaryFinder::Grapheme, text};
    int count = 0;
    while (clusters.toNextBoundary() > 0) ++count;
    return count;
}

// One emoji drawn once at a size pictures start from: the picture of its
// line, and how high that line is in pixels of that size.
struct Strike {
    QImage picture;
    qreal height{0};
};

Strike struck(const QString& text, int size)
{
    QFont font{QString::fromUtf8(theme::kEmojiFamily)};
    font.setPixelSize(size);
    const QFontMetricsF measures{font};
    // Every emoji of the font is as wide as its widest: measuring the text would decode its picture once more.
    const qreal advance = measures.maxWidth() * emojiCount(text);
    Strike strike{QImage{QSize{qMax(1, qCeil(advance)), qMax(1, qCeil(measures.height()))},
                         QImage::Format_ARGB32_Premultiplied},
                  measures.height()};
    strike.picture.fill(Qt::transparent);
    QPainter painter{&strike.picture};
    if (const std::optional<EmojiBitmap> bitmap = emojiFromFont(text)) {
        // Where the text engine would put it: scaled from the font's own line to this one, on the baseline.
        const qreal shrink = measures.height() / bitmap->lineHeight;
        const QImage scaled = shrink < 1 ? bitmap->picture.scaled((QSizeF{bitmap->picture.size()} * shrink).toSize(),
                                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                         : bitmap->picture;
        // Rounded as the text engine rounds: the baseline to the nearest pixel, the picture's edges outward.
        painter.drawImage(QPoint{qFloor(bitmap->offset.x() * shrink),
                                 qRound(measures.ascent()) + qFloor(bitmap->offset.y() * shrink)},
                          scaled);
        return strike;
    }
    painter.setFont(font);
    painter.drawText(QPointF{0, measures.ascent()}, text);
    return strike;
}

// Whether the colour font draws the text: else its picture is another font's outline.
bool inColourFont(const QString& text)
{
    QFont font{QString::fromUtf8(theme::kEmojiFamily)};
    font.setPixelSize(kCommonSize);
    const QList<uint> points = text.toUcs4();
    // The one font itself, not the fallbacks a Text would try after it.
    return !points.isEmpty() && QRawFont::fromFont(font).supportsCharacter(points.front());
}

// The text's one line as a Text lays it out.
std::unique_ptr<QTextLayout> laidOut(const EmojiLook& look)
{
    QFont font{look.family};
    font.setPixelSize(look.pixelSize);
    auto layout = std::make_unique<QTextLayout>(look.text, font);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

template <class Value, class Make>
const Value& kept(QHash<QString, Value>& store, const QString& key, Make make)
{
    if (const auto found = store.constFind(key); found != store.constEnd()) return *found;
    if (store.size() >= kMostKept) store.clear();
    return *store.insert(key, make());
}

const Strike& strikeOf(const QString& text, int size)
{
    static QHash<QString, Strike> strikes;
    return kept(strikes, text + QChar{0x1F} + QString::number(size), [&text, size] { return struck(text, size); });
}

} // namespace

EmojiPlace emojiPlace(const EmojiLook& look)
{
    if (look.text.isEmpty() || look.pixelSize <= 0) return {};
    if (!inColourFont(look.text)) {
        const std::unique_ptr<QTextLayout> layout = laidOut(look);
        const QSizeF room{layout->lineAt(0).naturalTextWidth(), layout->lineAt(0).height()};
        return {room, QRectF{QPointF{0, 0}, room}};
    }
    const Strike& strike = strikeOf(look.text, kCommonSize);
    // Measures of the whole font, read without decoding a picture: every
    // emoji of the colour font has the same advance, its widest.
    const QFontMetricsF emoji = measuresOf(QString::fromUtf8(theme::kEmojiFamily), look.pixelSize);
    const QFontMetricsF line = measuresOf(look.family, look.pixelSize);
    // The font draws its pictures at fewer sizes than it is asked for: its line height tells which.
    const qreal shrink = emoji.height() / strike.height;
    const qreal ascent = qMax(line.ascent(), emoji.ascent());
    const qreal descent = qMax(line.descent(), emoji.descent());
    const QSizeF box{strike.picture.width() * shrink, strike.picture.height() * shrink};
    // Whole units wide, so what follows an emoji in a row starts on a whole pixel too.
    return {QSizeF{std::ceil(emoji.maxWidth() * emojiCount(look.text)), ascent + descent},
            QRectF{QPointF{0, ascent - emoji.ascent()}, box}};
}

QImage emojiPicture(const EmojiLook& look, qreal scale)
{
    if (look.text.isEmpty() || look.pixelSize <= 0 || scale <= 0) return {};
    static QHash<QString, QImage> pictures;
    const QSize pixels = (emojiPlace(look).box.size() * scale).toSize().expandedTo(QSize{1, 1});
    const QString key = look.text + QChar{0x1F} + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height()) + (look.drained ? QStringLiteral("/drained") : QString{});
    if (!inColourFont(look.text)) {
        return kept(pictures, key + QChar{0x1F} + look.family, [&look, pixels, scale] {
            QImage picture{pixels, QImage::Format_ARGB32_Premultiplied};
            picture.setDevicePixelRatio(scale);
            picture.fill(Qt::transparent);
            {
                QPainter painter{&picture};
                // As the standing emoji's Text had it ("?" for an unknown plant).
                painter.setPen(Qt::white);
                laidOut(look)->draw(&painter, QPointF{0, 0});
            }
            if (look.drained) drain(picture);
            return picture;
        });
    }
    return kept(pictures, key, [&look, pixels, scale] {
        const Strike& strike = strikeOf(look.text, pixels.height() > kCommonSize ? kFontsOwnSize : kCommonSize);
        QImage picture = strike.picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (look.drained) drain(picture);
        picture.setDevicePixelRatio(scale);
        return picture;
    });
}

} // namespace qm
