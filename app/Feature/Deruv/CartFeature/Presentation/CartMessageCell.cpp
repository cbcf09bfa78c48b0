/*
 * Serves two kinds of row with one label and one separator, the overload of fill() deciding which.
 * The same cell can pass from a notice to an error and back, so each overload sets everything the
 * other one touches: object names, separator, background and text style. A property added to one
 * needs its counterpart in the other.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartMessageCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartTableSeparatorView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

CartMessageCell::CartMessageCell(QWidget* parent) : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 8, 16, 8);
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setWordWrap(true);
    layout->addWidget(m_titleLabel);
    m_separator = addCartTableSeparator(*contentView(), false);
}

void CartMessageCell::fill(const CartNoticeUIModel& model) {
    // Clears the name that an earlier error may have left on the cell; for a notice only the label
    // is named.
    setObjectName(QString());
    m_titleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.validitylabel"));
    m_separator->show();
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    CartViewStyle::setText(*m_titleLabel, QString::fromStdString(model.text), ZNTTextStyle::m_12_semibold_darkblue);
}

void CartMessageCell::fill(const CartErrorUIModel& model) {
    // An error names the cell itself as well as its label, so the row can be found as a whole.
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.errorlabel"));
    m_separator->hide();
    m_titleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.errortext"));
    CartViewStyle::fill(*contentView(), R::color::background_Error());
    CartViewStyle::setText(*m_titleLabel, QString::fromStdString(model.message), ZNTTextStyle::m_14_semibold_red);
}

}  // namespace quorva
