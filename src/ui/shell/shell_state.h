#pragma once

#include "ui/session_adapter.h"
#include "ui/shell/status_line_model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qm {

// What the shell shows around the panels: layout, current tab, the status
// line and the frame's texts in the player's language. It follows the
// controller and signals only what changed; clicks go back to the controller.
class ShellState : public qm::SessionAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(QString view READ view NOTIFY viewChanged)
    // The file, within the module, of the open tab's panel ("garden/GardenView.qml").
    Q_PROPERTY(QString panel READ panel NOTIFY panelChanged)
    Q_PROPERTY(bool extraRow READ extraRow NOTIFY extraRowChanged)
    Q_PROPERTY(QStringList tabIds READ tabIds CONSTANT)
    Q_PROPERTY(QStringList tabLabels READ tabLabels NOTIFY textsChanged)
    Q_PROPERTY(QString footerBefore READ footerBefore NOTIFY textsChanged)
    Q_PROPERTY(QString footerConfirm READ footerConfirm NOTIFY textsChanged)
    Q_PROPERTY(QString footerAfter READ footerAfter NOTIFY textsChanged)
    Q_PROPERTY(QString expandTip READ expandTip NOTIFY textsChanged)
    // What a screen reader calls the red and yellow dots.
    Q_PROPERTY(QString quitName READ quitName NOTIFY textsChanged)
    Q_PROPERTY(qm::StatusLineModel* status READ status CONSTANT)

public:
    explicit ShellState(QObject* parent = nullptr);

    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] QString view() const { return m_view; }
    [[nodiscard]] QString panel() const { return m_panel; }
    [[nodiscard]] bool extraRow() const { return m_extraRow; }
    [[nodiscard]] QStringList tabIds() const;
    [[nodiscard]] QStringList tabLabels() const { return m_tabLabels; }
    [[nodiscard]] QString footerBefore() const { return m_footer.value(0); }
    [[nodiscard]] QString footerConfirm() const { return m_footer.value(1); }
    [[nodiscard]] QString footerAfter() const { return m_footer.value(2); }
    [[nodiscard]] QString expandTip() const { return m_expandTip; }
    [[nodiscard]] QString quitName() const { return m_quitName; }
    [[nodiscard]] StatusLineModel* status() { return &m_status; }

    Q_INVOKABLE void setView(const QString& id);
    Q_INVOKABLE void toggleExpanded();
    // The zoom keys: the next zoom up (1) or down (-1), or back to 100 (0), run
    // as the zoom command so the log shows it; nothing at either end.
    Q_INVOKABLE void stepZoom(int steps);
    Q_INVOKABLE void startDrag();
    Q_INVOKABLE void quit();
    // Whether a key press with this text and these modifiers types something
    // (a letter, a digit, a space …) rather than being a command key.
    Q_INVOKABLE static bool typesText(const QString& text, int modifiers);

Q_SIGNALS:
    void expandedChanged();
    void viewChanged();
    void panelChanged();
    void extraRowChanged();
    void textsChanged();

private:
    void follow() override;

    bool m_expanded{true};
    QString m_view{QStringLiteral("garden")};
    QString m_panel;
    bool m_extraRow{false};
    QStringList m_tabLabels{};
    QStringList m_footer{};
    QString m_expandTip{};
    QString m_quitName{};
    StatusLineModel m_status{};
};

} // namespace qm
