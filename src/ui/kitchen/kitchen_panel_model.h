#pragma once

#include "ui/kitchen/burner_list_model.h"
#include "ui/kitchen/customer_list_model.h"
#include "ui/kitchen/pantry_chip_list_model.h"
#include "ui/panels/panel_list_model.h"
#include "ui/panels/subtab_list_model.h"
#include "ui/session_adapter.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qm {

// The kitchen for the screen: the cook tab (burners and recipes) or the
// counter tab (customers and finished dishes), rebuilt at every notification
// of the game and handed on as changes only. The tab not shown holds nothing.
class KitchenPanelModel : public qm::SessionAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool counter READ counter NOTIFY textsChanged)
    Q_PROPERTY(qm::SubtabListModel* subtabs READ subtabs CONSTANT)
    // The cook tab.
    Q_PROPERTY(QString burnersTitle READ burnersTitle NOTIFY textsChanged)
    Q_PROPERTY(qm::BurnerListModel* burners READ burners CONSTANT)
    Q_PROPERTY(QString hint READ hint NOTIFY textsChanged)
    // The recipes' section title and rows.
    Q_PROPERTY(qm::PanelListModel* recipes READ recipes CONSTANT)
    // The counter tab.
    Q_PROPERTY(qm::CustomerListModel* customers READ customers CONSTANT)
    // The quiet stage's line; empty while somebody waits.
    Q_PROPERTY(QString emptyStage READ emptyStage NOTIFY textsChanged)
    Q_PROPERTY(QString status READ status NOTIFY textsChanged)
    Q_PROPERTY(QString readyTitle READ readyTitle NOTIFY textsChanged)
    Q_PROPERTY(qm::PantryChipListModel* pantry READ pantry CONSTANT)
    // Shown instead of chips; empty while the pantry holds a dish.
    Q_PROPERTY(QString pantryEmpty READ pantryEmpty NOTIFY textsChanged)

public:
    explicit KitchenPanelModel(QObject* parent = nullptr);

    [[nodiscard]] bool counter() const { return m_counter; }
    [[nodiscard]] SubtabListModel* subtabs() { return &m_subtabs; }
    [[nodiscard]] QString burnersTitle() const { return m_burnersTitle; }
    [[nodiscard]] BurnerListModel* burners() { return &m_burners; }
    [[nodiscard]] QString hint() const { return m_hint; }
    [[nodiscard]] PanelListModel* recipes() { return &m_recipes; }
    [[nodiscard]] CustomerListModel* customers() { return &m_customers; }
    [[nodiscard]] QString emptyStage() const { return m_emptyStage; }
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] QString readyTitle() const { return m_readyTitle; }
    [[nodiscard]] PantryChipListModel* pantry() { return &m_pantry; }
    [[nodiscard]] QString pantryEmpty() const { return m_pantryEmpty; }

    // A finished burner claims its dish; a burner still cooking does nothing.
    Q_INVOKABLE void clickBurner(int row);
    // Serves the customer, also when the pantry lacks the dish: the command says so.
    Q_INVOKABLE void clickCustomer(int row);

Q_SIGNALS:
    void textsChanged();

private:
    void follow() override;
    // Each sets what its tab shows and says whether a text changed.
    bool showCook(const KitchenCookView& cook);
    bool showCounter(const KitchenCounterView& counter);
    void perform(const PanelAction& action);

    SubtabListModel m_subtabs{[this](const PanelAction& action) { perform(action); }};
    BurnerListModel m_burners{};
    PanelListModel m_recipes{[this](const PanelAction& action) { perform(action); }};
    CustomerListModel m_customers{};
    PantryChipListModel m_pantry{};
    bool m_counter{false};
    QString m_burnersTitle{};
    QString m_hint{};
    QString m_emptyStage{};
    QString m_status{};
    QString m_readyTitle{};
    QString m_pantryEmpty{};
};

} // namespace qm
