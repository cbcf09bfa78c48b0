/*
 * Lays out a pool grid's row, with title and grid number on the left and a link-like button on the
 * right. Configuring the cell fills the labels and keeps the values a later click needs; the click
 * then hands them to the callback.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTombraSportGridInfoTableViewCell.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

MyQRCodesTombraSportGridInfoTableViewCell::MyQRCodesTombraSportGridInfoTableViewCell(QWidget* parent)
    : TableViewCell(parent) {
    setSelectionStyle(platform::ui::TableViewCellSelectionStyle::none);
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 8, 16, 8);
    auto* texts = new QVBoxLayout;
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.tombrasport.gridinfo.title"));
    m_gridNumberLabel = new QLabel(contentView());
    m_gridNumberLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.tombrasport.gridinfo.gridnumber"));
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_gridNumberLabel);
    // The stretch of 1 gives the spare width to the texts, which keeps the button at the right
    // edge.
    layout->addLayout(texts, 1);
    m_showGridView = new QPushButton(contentView());
    m_showGridView->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.qrcodes.tombrasport.gridinfo.showgrid"));
    m_showGridView->setFlat(true);
    layout->addWidget(m_showGridView);
    // Connected once here and not in configure, so configuring a reused cell again doesn't make
    // one click fire several times.
    connect(m_showGridView, &QPushButton::clicked, this, [this] { showGridTap(); });
}

void MyQRCodesTombraSportGridInfoTableViewCell::configure(const MyQRCodesTombraSportGridInfoUIModel& model) {
    CartViewStyle::fill(*contentView(), R::color::background_Reverse());
    CartViewStyle::setText(*m_gridNumberLabel, QStringLiteral("N°%1").arg(model.gridNumber), ZNTTextStyle::m_12_medium_darkblue);
    CartViewStyle::setText(*m_titleLabel, model.title);
    m_showGridView->setText(QString::fromStdString(model.showGridsTitle));
    m_showGridView->setStyleSheet(QStringLiteral("color: %1; border: none; text-decoration: underline;")
                                      .arg(CartViewStyle::color(R::color::content_Primary_ZNT()).name()));
    // Copied because the click comes after configure has returned; each configure replaces them,
    // so a reused cell reports the slip it now shows.
    m_betSlipId = model.betSlipId;
    m_deeplink = model.deeplink;
    m_showGridsTitle = model.showGridsTitle;
}

void MyQRCodesTombraSportGridInfoTableViewCell::showGridTap() {
    // A click does nothing until the three values and the callback are all set, which also
    // protects the dereferences below.
    if (!m_betSlipId || !m_deeplink || !m_showGridsTitle || !m_showGrid) return;
    m_showGrid(*m_betSlipId, *m_deeplink, *m_showGridsTitle);
}

}  // namespace quorva
