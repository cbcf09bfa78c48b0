/*
 * Table cell that keeps one slip's id, grids link and title as optional strings and reports them
 * through a callback. configure fills the cell from a model, and setDelegate supplies the
 * receiver.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"
#include "platform/ui/TableViewCell.h"

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace quorva {

// The draw of a pool-game slip: its game, its number and the link that shows the grids.
class MyQRCodesTombraSportGridInfoTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    using ShowGrid = std::function<void(const std::string& betSlipId, const std::string& deeplink, const std::string& title)>;

    explicit MyQRCodesTombraSportGridInfoTableViewCell(QWidget* parent = nullptr);
    void configure(const MyQRCodesTombraSportGridInfoUIModel& model);
    // Replaces the callback set before; whatever the new one captures lives as long as the cell
    // holds it.
    void setDelegate(ShowGrid showGrid) { m_showGrid = std::move(showGrid); }

private:
    void showGridTap();

    // Empty from construction, which tells a missing value from an empty string.
    std::optional<std::string> m_betSlipId;
    std::optional<std::string> m_deeplink;
    std::optional<std::string> m_showGridsTitle;
    ShowGrid m_showGrid;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_gridNumberLabel = nullptr;
    QPushButton* m_showGridView = nullptr;
};

}  // namespace quorva
