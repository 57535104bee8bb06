/*
 * Passes what is typed in the command field to the controller and its answers back to QML. Without
 * a game, submit() returns false and the lookups return an invalid QVariant.
 */
#include "ui/terminal/command_prompt.h"

#include "l10n/l10n.h"
#include "l10n/text_case.h"

#include <optional>
#include <string>

namespace qm {

namespace {

QVariant lineOrNothing(const std::optional<std::string>& line)
{
    // An invalid QVariant becomes undefined in QML, which keeps "no answer" apart from an answer
    // that is an empty line.
    return line ? QVariant{QString::fromStdString(*line)} : QVariant{};
}

} // namespace

CommandPrompt::CommandPrompt(QObject* parent)
    : SessionAdapter{parent}
{
}

bool CommandPrompt::submit(const QString& line)
{
    GameController* controller = game();
    const std::string text = line.toStdString();
    // Trimming serves the blank test alone; the controller receives the line with its outer
    // spaces.
    if (controller == nullptr || trimmed(text).empty()) return false;
    controller->runCommand(text);
    return true;
}

QVariant CommandPrompt::complete(const QString& line)
{
    GameController* controller = game();
    return controller != nullptr ? lineOrNothing(controller->autocomplete(line.toStdString())) : QVariant{};
}

QVariant CommandPrompt::historyUp()
{
    GameController* controller = game();
    return controller != nullptr ? lineOrNothing(controller->historyUp()) : QVariant{};
}

QVariant CommandPrompt::historyDown()
{
    GameController* controller = game();
    return controller != nullptr ? lineOrNothing(controller->historyDown()) : QVariant{};
}

void CommandPrompt::follow()
{
    // Looked up at every notification, so a language switch shows at once.
    QString hint = QString::fromStdString(L10n::m()("ui_hint_desktop"));
    if (hint == m_hint) return;
    m_hint = std::move(hint);
    Q_EMIT hintChanged();
}

} // namespace qm
