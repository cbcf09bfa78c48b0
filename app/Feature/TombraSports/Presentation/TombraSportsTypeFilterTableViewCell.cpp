/*
 * Lays out one filter row: an optional picture, a name that takes the spare width, and a check box
 * drawn as an image. The constructor's flag fixes which kind of row it is; setType fills a type's
 * row, and setSelected redraws the box.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterTableViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

TombraSportsTypeFilterTableViewCell::TombraSportsTypeFilterTableViewCell(bool showsPicto, QWidget* parent)
    : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);
    if (showsPicto) {
        // Made only for a type's row; otherwise m_picto stays null, which setType checks for.
        m_picto = new QLabel(contentView());
        m_picto->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.typeFilter.picto"));
        m_picto->setFixedSize(32, 32);
        row->addWidget(m_picto);
    }
    // A styled label: its colour follows the appearance.
    m_name = new ZNTLabel(contentView());
    m_name->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.typeFilter.name"));
    m_name->setTextStyle(ZNTTextStyle::m_14_semibold_darkblue);
    // The row without a picture is the all-types row, so it gets its text here and needs no
    // setType call.
    if (!showsPicto) m_name->setText(QString::fromStdString(R::string::tombraSports::filterTypeAll()));
    row->addWidget(m_name, 1);
    m_checkBox = new QLabel(contentView());
    m_checkBox->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.typeFilter.checkbox"));
    m_checkBox->setFixedSize(24, 24);
    row->addWidget(m_checkBox);
}

void TombraSportsTypeFilterTableViewCell::setType(const QPixmap& picto, const QString& name) {
    if (m_picto) m_picto->setPixmap(picto);
    m_name->setText(name);
}

void TombraSportsTypeFilterTableViewCell::setSelected(bool selected, bool animated) {
    TableViewCell::setSelected(selected, animated);
    const auto image = ResourceLookup::image(selected ? R::image::tombraSportsFiltersCheckboxOn()
                                                      : R::image::tombraSportsFiltersCheckboxOff(),
                                             QSize(24, 24));
    // If the image cannot be found, the box is left blank and does not keep the previous state's
    // picture.
    m_checkBox->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
    // Records the state last drawn; it is empty again after prepareForReuse, which tells "not
    // drawn yet" apart from "unticked".
    m_shownCheck = selected;
}

void TombraSportsTypeFilterTableViewCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    m_checkBox->clear();
    m_shownCheck.reset();
}

}  // namespace quorva
