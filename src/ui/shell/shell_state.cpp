/*
 * Keeps a copy of what the shell displays and hands clicks and keys on to the controller. Data
 * comes in through follow(), which compares each freshly read value with its cached member and
 * signals the ones that differ. Calls going out change no member here: a new view or layout
 * appears when follow() next reads it from the controller. Without a running game or session those
 * calls do nothing.
 */
#include "ui/shell/shell_state.h"

#include "game/field.h"
#include "ui/assign_changed.h"
#include "l10n/l10n.h"
#include "ui/qt_string.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {

// The tabs in their order: the view each opens (its label is the catalog's
// "tab_<id>") and the file, within the module, of the panel it shows.
struct Tab {
    const char* id;
    const char* panel;
};

// The order matters: tabIds() and the labels in follow() both walk this table, so an id and its
// label share an index. The first entry also supplies the fallback panel.
constexpr std::array kTabs{
    Tab{"garden", "garden/GardenView.qml"}, Tab{"shop", "shop/ShopView.qml"}, Tab{"tools", "tools/ToolsView.qml"},
    Tab{"kitchen", "kitchen/KitchenView.qml"}, Tab{"inv", "inv/InvView.qml"},
};

// A view no tab opens shows the first tab's panel.
QString panelOf(const QString& view)
{
    const auto* tab = std::find_if(kTabs.begin(), kTabs.end(),
                                   [&view](const Tab& candidate) { return view == QLatin1String{candidate.id}; });
    return QString::fromLatin1(tab != kTabs.end() ? tab->panel : kTabs.front().panel);
}

} // namespace

// m_view is declared before m_panel, so its default "garden" is already set when panelOf() reads
// it; swapping the members would break this.
ShellState::ShellState(QObject* parent)
    : SessionAdapter{parent}
    , m_panel{panelOf(m_view)}
{
}

QStringList ShellState::tabIds() const
{
    QStringList ids;
    for (const Tab& tab : kTabs) ids.append(QString::fromLatin1(tab.id));
    return ids;
}

void ShellState::setView(const QString& id)
{
    if (GameController* controller = game()) controller->setView(id.toStdString());
}

void ShellState::toggleExpanded()
{
    if (GameController* controller = game()) controller->toggleExpanded();
}

void ShellState::stepZoom(int steps)
{
    GameController* controller = game();
    if (controller == nullptr) return;
    const std::int64_t now = controller->context().getUiScale();
    const std::int64_t next = steps == 0 ? 100 : CommandContext::steppedUiScale(now, steps);
    if (next != now) controller->runCommand("zoom " + std::to_string(next));
}

void ShellState::startDrag()
{
    if (GameSession* running = session()) running->startDrag();
}

void ShellState::quit()
{
    if (GameSession* running = session()) running->quit();
}

bool ShellState::typesText(const QString& text, int modifiers)
{
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
    // all_of is true for an empty range, so the empty text of a bare modifier key needs its own
    // test.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

void ShellState::follow()
{
    GameController* running = game();
    if (running == nullptr) return;
    GameController& controller = *running;
    const CommandContext& ctx = controller.context();
    if (assignChanged(m_expanded, controller.expanded())) Q_EMIT expandedChanged();
    if (assignChanged(m_view, qtString(ctx.view))) {
        Q_EMIT viewChanged();
        // The panel can stay while the view changes: going from "garden" to a view without a tab
        // signals viewChanged alone.
        if (assignChanged(m_panel, panelOf(m_view))) Q_EMIT panelChanged();
    }
    if (assignChanged(m_extraRow, extraRowOwned(ctx.state))) Q_EMIT extraRowChanged();

    // Looked up at every notification: a language switch shows at once.
    const GameMessages& m = L10n::m();
    QStringList labels;
    for (const Tab& tab : kTabs) labels.append(qtString(m(std::string{"tab_"} + tab.id)));
    const QStringList footer{qtString(m("ui_footer_before_desktop")), qtString(m("ui_footer_confirm")),
                             qtString(m("ui_footer_after_desktop"))};
    bool texts = assignChanged(m_tabLabels, labels);
    // The assignment stands left of || so that it runs even when an earlier text has changed; the
    // other way round, short-circuiting would leave this text stale.
    texts = assignChanged(m_footer, footer) || texts;
    texts = assignChanged(m_expandTip, qtString(m("ui_title_expand"))) || texts;
    texts = assignChanged(m_quitName, qtString(m("ui_title_quit"))) || texts;
    if (texts) Q_EMIT textsChanged();

    m_status.show(controller.statusChipSpans(), controller.soonestReadyTip());
}

} // namespace qm
