#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesUIModels.h"
#include "app/Utils/Resources/ResourceRecords.h"
#include "platform/ui/TableViewCell.h"

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace quorva {

// The header of a slip's section: its title and the chevron that expands or collapses it. One
// view serves the three kinds of slip; the chevron's identifier names the kind.
class MyQRCodesSectionHeaderView : public platform::ui::TableViewHeaderFooterView {
    Q_OBJECT
public:
    explicit MyQRCodesSectionHeaderView(QWidget* parent = nullptr);

    // `onTap` gets the slip's id.
    void fill(const MyQRCodesSectionHeaderUIModel& model, std::function<void(const std::string&)> onTap);
    bool isExpanded() const { return m_isExpanded; }
    QPushButton* expandCollapseButton() const { return m_expandCollapseButton; }
    // The slip's result picture, shown only with a result status.
    QLabel* resultImageView() const { return m_resultImageView; }
    // The dark bar behind white titles, in both appearances (the code details' bar too).
    static const ColorResource& barColor();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateChevron();
    void tap();

    std::optional<std::string> m_identifier;
    MyQRCodesSectionHeaderTitle::Kind m_kind = MyQRCodesSectionHeaderTitle::Kind::text;
    std::function<void(const std::string&)> m_onTap;
    bool m_isExpanded = true;
    QLabel* m_titleLabel = nullptr;
    QPushButton* m_expandCollapseButton = nullptr;
    QLabel* m_resultImageView = nullptr;
};

}  // namespace quorva
