#pragma once

#include "support/scene_fixture.h"
#include "support/world_fixture.h"
#include "ui/inv/inv_panel_model.h"

#include <QColor>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace qm::test {

// One block of the inventory as the window draws it.
struct DrawnBlock {
    QQuickItem* item{nullptr};
    // "# TITLE" for a section, "_ text" for an empty line, and
    // "emoji label [meta] value" for a row.
    std::string line{};
    QColor valueColour{};
    qreal opacity{1};
};

// The inventory panel in a real window on a game in a HOME of its own.
class InvViewTest : public SceneTest {
protected:
    // A quiet farm at the clock's now with nothing held, 28$ and a quest that
    // stays put while the test looks.
    [[nodiscard]] GameState farm() const
    {
        GameState state = quietFarm(m_clock.nowMs());
        state.credits = 28;
        state.quest = QuestState{"water", std::nullopt, 5, 40, 12, "Water 5×", 2, "water-1"};
        return state;
    }

    // The farm with no quest while the next one is `left` ms away.
    [[nodiscard]] GameState farmAwaitingQuest(std::int64_t left) const
    {
        GameState state = farm();
        state.quest.reset();
        state.questReadyAt = m_clock.nowMs() + left;
        return state;
    }

    void show() { showSettled(QStringLiteral(QM_INV_SCENE)); }

    [[nodiscard]] InvPanelModel* panel() const { return m_scene->rootObject()->findChild<InvPanelModel*>(); }

    // The blocks the list draws, top to bottom.
    [[nodiscard]] std::vector<DrawnBlock> drawn() const
    {
        std::vector<QQuickItem*> blocks;
        collectBlocks(item("invList"), blocks);
        std::sort(blocks.begin(), blocks.end(), [](const QQuickItem* a, const QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        std::vector<DrawnBlock> out;
        for (QQuickItem* block : blocks) out.push_back(read(block));
        return out;
    }

    [[nodiscard]] std::vector<std::string> drawnLines() const
    {
        std::vector<std::string> lines;
        for (const DrawnBlock& block : drawn()) lines.push_back(block.line);
        return lines;
    }

    // The drawn row whose label reads `label`.
    [[nodiscard]] QQuickItem* rowLabelled(const std::string& label) const
    {
        for (const DrawnBlock& block : drawn()) {
            const QQuickItem* text = findItem(block.item, QStringLiteral("label"));
            if (text != nullptr && text->property("text").toString().toStdString() == label) {
                return findItem(block.item, QStringLiteral("rowMouse"));
            }
        }
        ADD_FAILURE() << "no row " << label;
        return nullptr;
    }

private:
    static void collectBlocks(QQuickItem* parent, std::vector<QQuickItem*>& out)
    {
        if (parent == nullptr) return;
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName().startsWith(QStringLiteral("block-"))) {
                if (child->isVisible()) out.push_back(child);
                continue;
            }
            collectBlocks(child, out);
        }
    }

    [[nodiscard]] static std::string textOf(QQuickItem* block, const char* name)
    {
        const QQuickItem* text = findItem(block, QString::fromLatin1(name));
        return text != nullptr && text->isVisible() ? text->property("text").toString().toStdString() : std::string{};
    }

    [[nodiscard]] static DrawnBlock read(QQuickItem* block)
    {
        DrawnBlock drawn{block};
        if (findItem(block, QStringLiteral("sectionText")) != nullptr) {
            drawn.line = "# " + textOf(block, "sectionText");
        } else if (findItem(block, QStringLiteral("emptyText")) != nullptr) {
            drawn.line = "_ " + textOf(block, "emptyText");
        } else {
            drawn.line = textOf(block, "emoji") + " " + textOf(block, "label") + " [" + textOf(block, "meta") + "] " +
                         textOf(block, "value");
            drawn.valueColour = findItem(block, QStringLiteral("value"))->property("color").value<QColor>();
            drawn.opacity = findItem(block, QStringLiteral("rowBox"))->opacity();
        }
        return drawn;
    }
};

} // namespace qm::test
