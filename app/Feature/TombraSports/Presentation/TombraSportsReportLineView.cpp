/*
 * Builds one table row out of a coloured bar and three wrapping labels that a columns layout
 * places. The widgets are made once in the constructor; configure only swaps texts and opacity, so
 * the same line can serve another rank later. The bar stays outside the layout, and resizeEvent
 * sets its geometry by hand.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportLineView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportColumnsLayout.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGraphicsOpacityEffect>

namespace quorva {

namespace {

constexpr int kIndicatorWidth = 5;
constexpr int kMinimumHeight = 24;
const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.report.");

}  // namespace

TombraSportsReportLineView::TombraSportsReportLineView(QWidget* parent) : QWidget(parent) {
    setObjectName(kPrefix + QStringLiteral("line"));
    m_indicatorView = new QWidget(this);
    TombraSportsGridColors::fill(m_indicatorView, R::color::content_Secondary());
    // A child widget has no opacity property of its own, so a graphics effect carries it. The bar
    // owns the effect and deletes it.
    m_indicatorOpacity = new QGraphicsOpacityEffect(m_indicatorView);
    m_indicatorOpacity->setOpacity(1.0);
    m_indicatorView->setGraphicsEffect(m_indicatorOpacity);
    auto* columns = new TombraSportsReportColumnsLayout(this, kMinimumHeight);
    m_columns = columns;
    const auto label = [this, columns](const QString& suffix) {
        auto* made = new ZNTLabel(this);
        made->setObjectName(kPrefix + suffix);
        made->setTextStyle(ZNTTextStyle::m_12_medium_darkblue);
        made->setWordWrap(true);
        made->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        made->setAutoFillBackground(false);
        // Labels join the layout in the order rank, winners, amount, the same order as the titles
        // in the table's header.
        columns->addWidget(made);
        return made;
    };
    m_reportLabel = label(QStringLiteral("rank.value"));
    m_winnersLabel = label(QStringLiteral("winners.value"));
    m_amountLabel = label(QStringLiteral("amount.value"));
    // The labels were created after the bar and would be stacked over it; raising puts it back on
    // top.
    m_indicatorView->raise();
}

void TombraSportsReportLineView::configure(const TombraSportsReportUIModel& report) {
    m_reportLabel->setText(QString::fromStdString(report.report));
    m_winnersLabel->setText(QString::fromStdString(report.winners));
    m_amountLabel->setText(QString::fromStdString(report.amount));
    m_indicatorOpacity->setOpacity(report.indicatorOpacity);
}

void TombraSportsReportLineView::setRankMinimumWidth(int width) { m_columns->setRankMinimumWidth(width); }

double TombraSportsReportLineView::indicatorOpacity() const { return m_indicatorOpacity->opacity(); }

void TombraSportsReportLineView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar takes the full height each time, as wrapped text can make the line taller than 24.
    m_indicatorView->setGeometry(0, 0, kIndicatorWidth, height());
}

}  // namespace quorva
