#pragma once

#include "ui/theme/emoji_pictures.h"
#include "ui/theme/snapped_picture.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qm {

// An emoji standing alone, drawn where a Text of the same font would draw it,
// from a picture every item of the same look shares (see emojiPicture). Its
// implicit size is the Text's; given more room, the emoji sits centred in it.
class EmojiGlyph : public qm::SnappedPicture {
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
    [[nodiscard]] QImage pictureAt(qreal scale) const override;
    [[nodiscard]] QRectF pictureBox(qreal scale) const override;

private:
    void measure();

    EmojiLook m_look{};
    EmojiPlace m_place{};
};

} // namespace qm
