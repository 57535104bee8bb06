#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qm {

// An emoji drawn centred in the item with its colours drained a little,
// as the soil behind an empty plot is.
class DesaturatedEmoji : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(qreal pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)

public:
    explicit DesaturatedEmoji(QQuickItem* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] QString family() const { return m_family; }
    void setFamily(const QString& family);
    [[nodiscard]] qreal pixelSize() const { return m_pixelSize; }
    void setPixelSize(qreal size);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void familyChanged();
    void pixelSizeChanged();

private:
    QString m_text{};
    QString m_family{};
    qreal m_pixelSize{20.0};
};

} // namespace qm
