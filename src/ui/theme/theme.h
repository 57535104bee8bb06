#pragma once

#include "platform/canvas.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qm {

// The game's palette and text sizes for the screen: one read-only singleton,
// the same values the terminal edition prints with.
class Theme final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor bright READ bright CONSTANT)
    Q_PROPERTY(QColor dim READ dim CONSTANT)
    Q_PROPERTY(QColor faint READ faint CONSTANT)
    Q_PROPERTY(QColor header READ header CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor system READ system CONSTANT)
    Q_PROPERTY(QColor tired READ tired CONSTANT)
    Q_PROPERTY(QColor paneFill READ paneFill CONSTANT)
    Q_PROPERTY(QColor hairline READ hairline CONSTANT)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QColor tooltipFill READ tooltipFill CONSTANT)
    Q_PROPERTY(QColor focusRing READ focusRing CONSTANT)
    Q_PROPERTY(QColor veil READ veil CONSTANT)
    Q_PROPERTY(QColor barTrack READ barTrack CONSTANT)
    Q_PROPERTY(QColor tipShadow READ tipShadow CONSTANT)
    Q_PROPERTY(QColor quitDot READ quitDot CONSTANT)
    Q_PROPERTY(QColor hideDot READ hideDot CONSTANT)
    Q_PROPERTY(QColor expandDot READ expandDot CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor bubbleFill READ bubbleFill CONSTANT)
    Q_PROPERTY(QColor bubbleEdge READ bubbleEdge CONSTANT)
    Q_PROPERTY(QColor dishText READ dishText CONSTANT)
    Q_PROPERTY(QColor stageTop READ stageTop CONSTANT)
    Q_PROPERTY(QColor stageMiddle READ stageMiddle CONSTANT)
    Q_PROPERTY(QColor stageFloor READ stageFloor CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString emojiFamily READ emojiFamily CONSTANT)
    // Text sizes, in units, smallest first: a plot's time and tags, a plot's
    // number, small labels (titles, headers, a card's meta), the panels' body
    // (buttons, tabs, the status line, tips), rows and names, the log's lines,
    // and the command field.
    Q_PROPERTY(int textTiny READ textTiny CONSTANT)
    Q_PROPERTY(int textMini READ textMini CONSTANT)
    Q_PROPERTY(int textSmall READ textSmall CONSTANT)
    Q_PROPERTY(int textBody READ textBody CONSTANT)
    Q_PROPERTY(int textRow READ textRow CONSTANT)
    Q_PROPERTY(int textLog READ textLog CONSTANT)
    Q_PROPERTY(int textPrompt READ textPrompt CONSTANT)
    // Emoji standing alone: a seed's, a plot's, a row's, a dish's, and the
    // large ones (a customer's face, an empty plot's soil).
    Q_PROPERTY(int emojiSeed READ emojiSeed CONSTANT)
    Q_PROPERTY(int emojiPlot READ emojiPlot CONSTANT)
    Q_PROPERTY(int emojiRow READ emojiRow CONSTANT)
    Q_PROPERTY(int emojiDish READ emojiDish CONSTANT)
    Q_PROPERTY(int emojiLarge READ emojiLarge CONSTANT)
    // Corner radii, in units: bars and scroll lines, the thicker bars and small
    // corners, the footer's key, boxes (plots, seeds, tabs, the footer), controls
    // (the command field, the chrome's buttons, a tip), panes and bubbles, a
    // tip's shadow, cards (the canvas, a customer) and the pantry's chips.
    Q_PROPERTY(int radiusLine READ radiusLine CONSTANT)
    Q_PROPERTY(int radiusSmall READ radiusSmall CONSTANT)
    Q_PROPERTY(int radiusKey READ radiusKey CONSTANT)
    Q_PROPERTY(int radiusBox READ radiusBox CONSTANT)
    Q_PROPERTY(int radiusControl READ radiusControl CONSTANT)
    Q_PROPERTY(int radiusPane READ radiusPane CONSTANT)
    Q_PROPERTY(int radiusShadow READ radiusShadow CONSTANT)
    Q_PROPERTY(int radiusCard READ radiusCard CONSTANT)
    Q_PROPERTY(int radiusChip READ radiusChip CONSTANT)
    // The canvas in units: its width, its height expanded, and folded to the title bar.
    Q_PROPERTY(int canvasWidth READ canvasWidth CONSTANT)
    Q_PROPERTY(int canvasHeight READ canvasHeight CONSTANT)
    Q_PROPERTY(int foldedHeight READ foldedHeight CONSTANT)
    // The title bar's height on the expanded canvas; folded, the bar is the whole canvas.
    Q_PROPERTY(int titleHeight READ titleHeight CONSTANT)
    // Hover delays of tooltips, and how long one stays.
    Q_PROPERTY(int tipDelayMs READ tipDelayMs CONSTANT)
    Q_PROPERTY(int plotTipDelayMs READ plotTipDelayMs CONSTANT)
    Q_PROPERTY(int tipTimeoutMs READ tipTimeoutMs CONSTANT)

public:
    explicit Theme(QObject* parent = nullptr);

    [[nodiscard]] QColor background() const;
    [[nodiscard]] QColor text() const;
    [[nodiscard]] QColor bright() const;
    [[nodiscard]] QColor dim() const;
    [[nodiscard]] QColor faint() const;
    [[nodiscard]] QColor header() const;
    [[nodiscard]] QColor success() const;
    [[nodiscard]] QColor error() const;
    [[nodiscard]] QColor warning() const;
    [[nodiscard]] QColor system() const;
    [[nodiscard]] QColor tired() const;
    [[nodiscard]] QColor paneFill() const;
    [[nodiscard]] QColor hairline() const;
    [[nodiscard]] QColor outline() const;
    [[nodiscard]] QColor tooltipFill() const;
    [[nodiscard]] QColor focusRing() const;
    [[nodiscard]] QColor veil() const;
    [[nodiscard]] QColor barTrack() const;
    [[nodiscard]] QColor tipShadow() const;
    [[nodiscard]] QColor quitDot() const;
    [[nodiscard]] QColor hideDot() const;
    [[nodiscard]] QColor expandDot() const;
    [[nodiscard]] QColor cardFill() const;
    [[nodiscard]] QColor bubbleFill() const;
    [[nodiscard]] QColor bubbleEdge() const;
    [[nodiscard]] QColor dishText() const;
    [[nodiscard]] QColor stageTop() const;
    [[nodiscard]] QColor stageMiddle() const;
    [[nodiscard]] QColor stageFloor() const;
    [[nodiscard]] QString fontFamily() const;
    [[nodiscard]] QString emojiFamily() const;
    [[nodiscard]] int textTiny() const { return 6; }
    [[nodiscard]] int textMini() const { return 7; }
    [[nodiscard]] int textSmall() const { return 9; }
    [[nodiscard]] int textBody() const { return 10; }
    [[nodiscard]] int textRow() const { return 11; }
    [[nodiscard]] int textLog() const { return 12; }
    [[nodiscard]] int textPrompt() const { return 13; }
    [[nodiscard]] int emojiSeed() const { return 12; }
    [[nodiscard]] int emojiPlot() const { return 13; }
    [[nodiscard]] int emojiRow() const { return 14; }
    [[nodiscard]] int emojiDish() const { return 16; }
    [[nodiscard]] int emojiLarge() const { return 20; }
    [[nodiscard]] int radiusLine() const { return 1; }
    [[nodiscard]] int radiusSmall() const { return 2; }
    [[nodiscard]] int radiusKey() const { return 3; }
    [[nodiscard]] int radiusBox() const { return 4; }
    [[nodiscard]] int radiusControl() const { return 5; }
    [[nodiscard]] int radiusPane() const { return 6; }
    [[nodiscard]] int radiusShadow() const { return 7; }
    [[nodiscard]] int radiusCard() const { return 8; }
    [[nodiscard]] int radiusChip() const { return 10; }
    [[nodiscard]] int canvasWidth() const { return static_cast<int>(kCanvasWidth); }
    [[nodiscard]] int canvasHeight() const { return static_cast<int>(kCanvasHeight); }
    [[nodiscard]] int foldedHeight() const { return static_cast<int>(kFoldedHeight); }
    [[nodiscard]] int titleHeight() const { return 40; }
    [[nodiscard]] int tipDelayMs() const { return 350; }
    [[nodiscard]] int plotTipDelayMs() const { return 280; }
    [[nodiscard]] int tipTimeoutMs() const { return 6000; }

    // The colour of a log line by its style word.
    Q_INVOKABLE [[nodiscard]] QColor logColor(const QString& style) const;
};

} // namespace qm
