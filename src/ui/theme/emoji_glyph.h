#pragma once

#include "ui/theme/emoji_pictures.h"

#include <QImage>
#include <QMetaObject>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace qm {

// An emoji standing alone, drawn where a Text of the same font would draw it,
// from a picture every item of the same look shares (see emojiPicture). Its
// implicit size is the Text's; given more room, the emoji sits centred in it.
class EmojiGlyph : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The family whose line the emoji sits in, as a Text's font.family.
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)
    // The colours drained a little, as the soil behind an empty plot.
    Q_PROPERTY(bool drained READ drained WRITE setDrained NOTIFY drainedChanged)

public:
    explicit EmojiGlyph(QQuickItem* parent = nullptr);

    [[nodiscard]] QString text() const { return m_look.text; }
    void setText(const QString& text);
    [[nodiscard]] QString family() const { return m_look.family; }
    void setFamily(const QString& family);
    [[nodiscard]] int pixelSize() const { return m_look.pixelSize; }
    void setPixelSize(int size);
    [[nodiscard]] bool drained() const { return m_look.drained; }
    void setDrained(bool drained);

Q_SIGNALS:
    void textChanged();
    void familyChanged();
    void pixelSizeChanged();
    void drainedChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void lookChanged();
    // Device pixels to a unit where the item is shown: the screen's ratio and the window's zoom.
    [[nodiscard]] qreal shownScale() const;
    // The picture's place in the item, on whole device pixels as the text engine puts glyphs.
    [[nodiscard]] QRectF pictureRect() const;
    void followWindow(QQuickWindow* window);

    EmojiLook m_look{};
    EmojiPlace m_place{};
    QImage m_picture{};
    // A new picture waits for the next node.
    bool m_pictureNew{false};
    // The zoom stretches the canvas to the window: a new window size may ask for finer pixels.
    std::array<QMetaObject::Connection, 2> m_windowSize{};
};

} // namespace qm
