/*
 * Shows a grid's title as two centred labels, the second mixing two styles in one text. configure
 * keeps a copy of the model, and changeEvent runs it again with that copy after a style change, so
 * the styled text is built anew.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"

#include "app/Utils/DesignSystem/ZNTAttributedText.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtCore/QEvent>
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
    m_gridNumber = new ZNTLabel(this);
    m_gridNumber->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.header.subtitle"));
    m_gridNumber->setTextAlignment(Qt::AlignCenter);
    // One line under the type, as the bar is high enough for two.
    m_gridNumber->setWordWrap(false);
    layout->addWidget(m_gridType);
    layout->addWidget(m_gridNumber);
}

void TombraSportsNavigationHeader::configure(const TombraSportsNavigationHeaderModel& model) {
    using namespace R::string::tombraSports;
    // When changeEvent calls, model is the stored copy itself, and the assignment leaves it as it
    // is.
    m_model = model;
    m_gridType->setText(QString::fromStdString(model.gridType).toUpper());
    // The wording depends on whether a jackpot is set, not on its content, so an empty string
    // still picks the jackpot wording.
    const QString number = QString::fromStdString(model.jackpot ? tombrasportsGridNumberJackpotLabel(model.gridNumber)
                                                                : tombrasportsGridNumberNojackpotLabel(model.gridNumber));
    AttributedString text = styledText(number, ZNTTextStyle::m_12_medium_white, Qt::AlignCenter);
    if (model.jackpot) {
        // The amount is a separate run because it has its own style; the leading space parts it
        // from the number text.
        text.append(styledText(QStringLiteral(" ") + QString::fromStdString(*model.jackpot), ZNTTextStyle::m_12_bold_green,
                               Qt::AlignCenter));
    }
    m_gridNumber->setAttributedText(text);
}

void TombraSportsNavigationHeader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Before the first configure there is no model, so a style change then has nothing to build.
    if (event->type() == QEvent::StyleChange && m_model) configure(*m_model);
}

}  // namespace quorva
