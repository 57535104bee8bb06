#pragma once

#include "support/scene_fixture.h"

#include <QColor>

#include <algorithm>
#include <string>
#include <vector>

namespace qm::test {

// One block of a panel's list as the window draws it.
struct DrawnBlock {
    QQuickItem* item{nullptr};
    // "# TITLE" for a section, "_ text" for an empty line, and
    // "emoji label [meta] value" for a row.
    std::string line{};
    QColor valueColour{};
    qreal opacity{1};
};

// A panel of sections, empty lines and rows in a real window, read back as
// drawn: every block a delegate named "block-…" holds.
class PanelViewTest : public SceneTest {
protected:
    // The blocks the list draws, top to bottom.
    [[nodiscard]] std::vector<DrawnBlock> blocksIn(const std::string& list) const
    {
        std::vector<QQuickItem*> blocks;
        collectBlocks(item(list), blocks);
        std::sort(blocks.begin(), blocks.end(), [](const QQuickItem* a, const QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        std::vector<DrawnBlock> out;
        for (QQuickItem* block : blocks) out.push_back(read(block));
        return out;
    }

    [[nodiscard]] std::vector<std::string> linesIn(const std::string& list) const
    {
        std::vector<std::string> lines;
        for (const DrawnBlock& block : blocksIn(list)) lines.push_back(block.line);
        return lines;
    }

    // The mouse area of the drawn row of `list` whose label reads `label`.
    [[nodiscard]] QQuickItem* rowIn(const std::string& list, const std::string& label) const
    {
        for (const DrawnBlock& block : blocksIn(list)) {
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
