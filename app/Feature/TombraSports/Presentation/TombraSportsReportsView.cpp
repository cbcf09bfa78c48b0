#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.report.");

// Three columns: rank, winners, amount.
QHBoxLayout* columns(QWidget* parent, ZNTTextStyle style, const std::array<std::pair<QString, std::string>, 3>& cells) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* label = new ZNTLabel(parent);
        label->setObjectName(kPrefix + cells[i].first);
        label->setTextStyle(style);
        label->setTextAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        label->setText(QString::fromStdString(cells[i].second));
        row->addWidget(label, 1);
    }
    return row;
}

}  // namespace

TombraSportsReportsView::TombraSportsReportsView(QWidget* parent) : QWidget(parent) {
    using namespace R::string::tombraSports;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* header = new QWidget(this);
    header->setFixedHeight(24);
    header->setLayout(columns(header, ZNTTextStyle::m_12_semibold_darkblue80,
                              {{{QStringLiteral("rank.title"), tombrasportsReportEstimatorReportsReportTitle()},
                                {QStringLiteral("winners.title"), tombrasportsReportEstimatorReportsWinners()},
                                {QStringLiteral("amount.title"), tombrasportsReportEstimatorReportsAmount()}}}));
    layout->addWidget(header);
    m_lines = new QVBoxLayout;
    m_lines->setSpacing(2);
    layout->addLayout(m_lines);
}

void TombraSportsReportsView::configure(const std::vector<TombraSportsReportUIModel>& reports) {
    m_reports = reports;
    while (QLayoutItem* item = m_lines->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    for (const auto& report : reports) {
        auto* line = new QWidget(this);
        line->setFixedHeight(32);
        TombraSportsGridColors::fill(line, R::color::background_Secondary());
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* indicator = new QWidget(line);
        indicator->setFixedWidth(5);
        TombraSportsGridColors::fill(indicator, R::color::content_Secondary());
        auto* opacity = new QGraphicsOpacityEffect(indicator);
        opacity->setOpacity(report.indicatorOpacity);
        indicator->setGraphicsEffect(opacity);
        row->addWidget(indicator);
        row->addLayout(columns(line, ZNTTextStyle::m_14_semibold_darkblue,
                               {{{QStringLiteral("rank.value"), report.report},
                                 {QStringLiteral("winners.value"), report.winners},
                                 {QStringLiteral("amount.value"), report.amount}}}),
                       1);
        m_lines->addWidget(line);
    }
}

}  // namespace quorva
