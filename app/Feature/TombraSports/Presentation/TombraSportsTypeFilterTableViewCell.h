#pragma once

#include "platform/ui/TableViewCell.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <optional>

namespace quorva {

class ZNTLabel;

// A row of the results' grid-type filter: the type's pictogram and name (the "all types" row has
// its text only) and a check box that follows the row's selection.
class TombraSportsTypeFilterTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    // `showsPicto`: false for the first row, which stands for every type.
    explicit TombraSportsTypeFilterTableViewCell(bool showsPicto = true, QWidget* parent = nullptr);

    void setType(const QPixmap& picto, const QString& name);
    void setSelected(bool selected, bool animated) override;
    // A reused row shows no check box until the table selects or deselects it again.
    void prepareForReuse() override;
    QLabel* checkBox() const { return m_checkBox; }
    // Which check box image is shown: none, "on" or "off".
    std::optional<bool> shownCheck() const { return m_shownCheck; }

private:
    QPointer<QLabel> m_picto;
    QPointer<ZNTLabel> m_name;
    QPointer<QLabel> m_checkBox;
    std::optional<bool> m_shownCheck;
};

}  // namespace quorva
