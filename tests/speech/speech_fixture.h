#pragma once

#include "support/model_testers.h"
#include "support/quick_items.h"
#include "terminal/terminal_fixture.h"
#include "ui/shell/announcer.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickView>
#include <QTest>

#include <cstdint>
#include <string>

namespace qm::test {

// A new game's screen in real QML, as a screen reader would take it in: the
// terminal pane alone or the whole window.
class SpeechTest : public TerminalTest {
protected:
    void showTerminal() { showActive(QUrl::fromLocalFile(QStringLiteral(QM_TERMINAL_SCENE))); }

    void showWindow()
    {
        showActive(QUrl{QStringLiteral("qrc:/qt/qml/Quillmoss/QuillmossApp.qml")});
        m_scene->setResizeMode(QQuickView::SizeRootObjectToView);
        m_scene->resize(520, 540);
        settle();
    }

    void afterNotify() override
    {
        if (m_scene) settle();
    }

    // Runs what is pending (queued calls, the lists' layout) as a frame would.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            if (QQuickItem* shown = item("terminalList")) shown->ensurePolished();
        }
        checkModelsUnder(m_scene->rootObject());
    }

    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return findItem(m_scene->rootObject(), QString::fromLatin1(name));
    }
    [[nodiscard]] QQuickItem* reader() const { return item("terminalReader"); }
    [[nodiscard]] Announcer* announcer() const { return qobject_cast<Announcer*>(item("announcer")); }
    [[nodiscard]] QAccessibleTextInterface* logText() const
    {
        return QAccessible::queryAccessibleInterface(reader())->textInterface();
    }
    [[nodiscard]] QString wholeLog() const { return logText()->text(0, logText()->characterCount()); }
    [[nodiscard]] int caretLine() const { return reader()->property("caretLine").toInt(); }

    // The log's lines as a screen reader reads them: an empty one as a space.
    [[nodiscard]] QStringList shownLines()
    {
        QStringList out;
        for (const LogLine& line : log().lines()) {
            out.append(line.text.empty() ? QStringLiteral(" ") : QString::fromStdString(line.text));
        }
        return out;
    }
    // Where a line starts in the log's text, in characters as a screen reader counts them.
    [[nodiscard]] int startOf(int line)
    {
        int start = 0;
        const QStringList lines = shownLines();
        for (int before = 0; before < line; ++before) start += static_cast<int>(lines[before].toUcs4().size()) + 1;
        return start;
    }
    [[nodiscard]] static int characters(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

    // The lines logged after `revision` but the echo and blank ones, one a line.
    [[nodiscard]] std::string answerSince(std::int64_t revision)
    {
        std::string answer;
        const std::deque<LogLine>& lines = log().lines();
        for (auto line = lines.end() - static_cast<std::ptrdiff_t>(log().countSince(revision)); line != lines.end();
             ++line) {
            if (line->style == "cmd" || line->text.empty()) continue;
            answer += (answer.empty() ? "" : "\n") + line->text;
        }
        return answer;
    }

    void takeLogFocus()
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(item("terminalPane"), "takeFocus"));
        settle();
    }

    // A key pressed while the window has the keys; whether anyone took it.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& typed = {})
    {
        QKeyEvent down{QEvent::KeyPress, key, modifiers, typed};
        QCoreApplication::sendEvent(m_scene.get(), &down);
        QKeyEvent up{QEvent::KeyRelease, key, modifiers, typed};
        QCoreApplication::sendEvent(m_scene.get(), &up);
        settle();
        return down.isAccepted();
    }

    void pressSayStatus()
    {
        QTest::keyClick(m_scene.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        settle();
    }

private:
    void showActive(const QUrl& source)
    {
        showScene(source);
        m_scene->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_scene.get()));
        settle();
    }
};

} // namespace qm::test
