#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterTableViewCell.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace quorva {

TombraSportsTypeFilterTableViewCell::TombraSportsTypeFilterTableViewCell(bool showsPicto, QWidget* parent)
    : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(16, 8, 16, 8);
    if (showsPicto) {
        m_picto = new QLabel(contentView());
        m_picto->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.typeFilter.picto"));
        m_picto->setFixedSize(120, 32);
        row->addWidget(m_picto);
    } else {
        auto* all = new QLabel(QString::fromStdString(R::string::tombraSports::filterTypeTitle()), contentView());
        row->addWidget(all);
    }
    row->addStretch(1);
    m_checkBox = new QLabel(contentView());
    m_checkBox->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.typeFilter.checkbox"));
    m_checkBox->setFixedSize(24, 24);
    row->addWidget(m_checkBox);
}

void TombraSportsTypeFilterTableViewCell::setPicto(const QImage& image) {
    if (m_picto) m_picto->setPixmap(QPixmap::fromImage(image));
}

void TombraSportsTypeFilterTableViewCell::setSelected(bool selected, bool animated) {
    TableViewCell::setSelected(selected, animated);
    const auto image = ResourceLookup::image(selected ? R::image::tombraSportsFiltersCheckboxOn()
                                                      : R::image::tombraSportsFiltersCheckboxOff(),
                                             QSize(24, 24));
    m_checkBox->setPixmap(image ? QPixmap::fromImage(*image) : QPixmap());
    m_shownCheck = selected;
}

void TombraSportsTypeFilterTableViewCell::prepareForReuse() {
    TableViewCell::prepareForReuse();
    m_checkBox->clear();
    m_shownCheck.reset();
}

}  // namespace quorva
