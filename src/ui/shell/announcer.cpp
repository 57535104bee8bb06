#include "ui/shell/announcer.h"

#include "ui/item_accessible.h"

namespace qm {

namespace {

class AnnouncerAccessible final : public ItemAccessible {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : ItemAccessible{announcer} {}

    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Notification; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<Announcer*>(item())->said() : QString{};
    }
};

} // namespace

Announcer::Announcer(QQuickItem* parent)
    : QQuickItem{parent}
{
    installItemAccessible<Announcer, AnnouncerAccessible>();
}

void Announcer::say(const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty()) return;
    m_said = text;
    // The new name first, so a screen reader that keeps names knows the words;
    // then showing the notification is what it speaks. Nothing moves on screen.
    QAccessibleEvent renamed{this, QAccessible::NameChanged};
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown{this, QAccessible::ObjectShow};
    QAccessible::updateAccessibility(&shown);
}

} // namespace qm
