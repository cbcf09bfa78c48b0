#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"

#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsNavigationHeader::TombraSportsNavigationHeader(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_gridType = new ZNTLabel(this);
    m_gridType->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.header.title"));
    m_gridType->setTextStyle(ZNTTextStyle::m_16_semibold_white);
    m_gridType->setTextAlignment(Qt::AlignCenter);
    m_gridNumber = new QLabel(this);
    m_gridNumber->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.header.subtitle"));
    m_gridNumber->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_gridType);
    layout->addWidget(m_gridNumber);
}

void TombraSportsNavigationHeader::configure(const TombraSportsNavigationHeaderModel& model) {
    using namespace R::string::tombraSports;
    m_gridType->setText(QString::fromStdString(model.gridType).toUpper());
    // Rich text: the number line in white, the jackpot after it in green.
    const QString number = QString::fromStdString(model.jackpot ? tombrasportsGridNumberJackpotLabel(model.gridNumber)
                                                                : tombrasportsGridNumberNojackpotLabel(model.gridNumber))
                               .toHtmlEscaped();
    QString html = QStringLiteral("<span style=\"color:white;font-size:12px;font-weight:500\">%1</span>").arg(number);
    if (model.jackpot) {
        html += QStringLiteral(" <span style=\"color:#3ad29f;font-size:12px;font-weight:700\">%1</span>")
                    .arg(QString::fromStdString(*model.jackpot).toHtmlEscaped());
    }
    m_gridNumber->setTextFormat(Qt::RichText);
    m_gridNumber->setText(html);
}

}  // namespace quorva
