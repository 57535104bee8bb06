#pragma once

#include "state/game_controller.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace qm {

// The title bar's status line as a row of coloured pieces. Each second most
// pieces stay as they are: only the ones whose text moved are signalled.
class StatusLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell hands out the status line.")

public:
    enum Role { TextRole = Qt::UserRole + 1, ColourRole, MediumRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void show(std::vector<StatusSpan> spans);

private:
    std::vector<StatusSpan> m_spans{};
};

} // namespace qm
