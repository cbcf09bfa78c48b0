/*
 * Builds two stacked blocks, a cancellation notice and a result line, and leaves both hidden. The
 * notice gets its text here, while the result label stays empty until a caller fills it through
 * the accessor. Callers choose which block to show.
 */
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsTableHeaderView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsMyBetsTableHeaderView::TombraSportsMyBetsTableHeaderView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    m_cancelView = new QWidget(this);
    // The background is put on the block rather than the label, so it also covers the margins
    // around the text.
    TombraSportsGridColors::fill(m_cancelView, R::color::background_Secondary());
    auto* cancel = new QHBoxLayout(m_cancelView);
    cancel->setContentsMargins(12, 10, 12, 10);
    m_cancelLabel = new ZNTLabel(m_cancelView);
    m_cancelLabel->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.myBets.header.cancel"));
    m_cancelLabel->setTextStyle(ZNTTextStyle::m_14_semibold_red);
    // A long translation breaks into several lines instead of widening the header.
    m_cancelLabel->setWordWrap(true);
    m_cancelLabel->setText(QString::fromStdString(R::string::tombraSports::tombrasportsCancelGrid()));
    cancel->addWidget(m_cancelLabel);
    layout->addWidget(m_cancelView);
    m_resultView = new QWidget(this);
    auto* result = new QHBoxLayout(m_resultView);
    result->setContentsMargins(12, 6, 12, 6);
    m_resultLabel = new QLabel(m_resultView);
    m_resultLabel->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.myBets.header.results"));
    // Text set later is read as markup, so a literal "<" or "&" in it must be escaped.
    m_resultLabel->setTextFormat(Qt::RichText);
    result->addWidget(m_resultLabel);
    // The stretch takes the spare width and keeps the result at the left edge.
    result->addStretch(1);
    layout->addWidget(m_resultView);
    // Hidden blocks take no room in the layout, so showing one of them does not leave a gap for
    // the other.
    m_cancelView->hide();
    m_resultView->hide();
}

}  // namespace quorva
