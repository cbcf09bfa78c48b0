/*
 * Stacks a title row over four reusable lines, each laid out by its own columns layout. Since
 * those layouts don't know of one another, fitRankColumn measures the rank texts and gives the
 * same minimum width to all of them, which keeps the columns aligned. It runs again whenever the
 * texts, the visible lines or the one-line mode change.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsReportColumnsLayout.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportLineView.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

constexpr int kHeaderHeight = 24;
constexpr int kHeaderToLines = 8;
const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.report.");

}  // namespace

TombraSportsReportsView::TombraSportsReportsView(QWidget* parent) : QWidget(parent) {
    using namespace R::string::tombraSports;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kHeaderToLines);
    m_headerView = new QWidget(this);
    // At least its height; taller when a title wraps in a narrow column (a wide rank column on
    // one line leaves the others less).
    m_headerView->setMinimumHeight(kHeaderHeight);
    // Vertically the header may grow past its hint but not shrink below it, so a wrapped title
    // isn't cut.
    QSizePolicy headerPolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    headerPolicy.setHeightForWidth(true);
    m_headerView->setSizePolicy(headerPolicy);
    auto* titles = new TombraSportsReportColumnsLayout(m_headerView, kHeaderHeight);
    m_titles = titles;
    const auto title = [this, titles](const QString& suffix, const std::string& text) {
        auto* made = new ZNTLabel(m_headerView);
        made->setObjectName(kPrefix + suffix);
        made->setTextStyle(ZNTTextStyle::m_12_bold_darkblue);
        // Vertically centred in the title row.
        made->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        made->setText(QString::fromStdString(text));
        titles->addWidget(made);
        return made;
    };
    title(QStringLiteral("rank.title"), tombrasportsReportEstimatorReportsReportTitle());
    title(QStringLiteral("winners.title"), tombrasportsReportEstimatorReportsWinners());
    title(QStringLiteral("amount.title"), tombrasportsReportEstimatorReportsAmount());
    layout->addWidget(m_headerView);
    auto* reports = new QVBoxLayout;
    reports->setSpacing(0);
    // All lines exist from the start and stay hidden until configure fills them; the box layout
    // leaves no room for hidden ones.
    for (auto& line : m_lines) {
        line = new TombraSportsReportLineView(this);
        line->hide();
        reports->addWidget(line);
    }
    layout->addLayout(reports);
}

void TombraSportsReportsView::configure(const std::vector<TombraSportsReportUIModel>& reports) {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i < reports.size()) m_lines[i]->configure(reports[i]);
        m_lines[i]->setVisible(i < reports.size());
    }
    // This must follow the visibility changes, because the measuring skips hidden lines.
    fitRankColumn();
}

void TombraSportsReportsView::setRanksOnOneLine(bool oneLine) {
    m_ranksOnOneLine = oneLine;
    for (auto* line : m_lines) line->reportLabel()->setWordWrap(!oneLine);
    fitRankColumn();
}

void TombraSportsReportsView::fitRankColumn() {
    int widest = 0;
    if (m_ranksOnOneLine) {
        for (auto* line : m_lines) {
            // isHidden reads the line's own flag. isVisible would be false for each line until the
            // window is on screen, and nothing would be measured.
            if (line->isHidden()) continue;
            const ZNTLabel* rank = line->reportLabel();
            // Two pixels are added to the text's advance: a widest text of 84 gives a column of
            // 86. A label without text counts as empty.
            widest = std::max(widest, rank->fontMetrics().horizontalAdvance(rank->text().value_or(QString())) + 2);
        }
    }
    // When ranks may wrap, zero is passed on, so that a width from an earlier one-line mode
    // doesn't linger.
    m_titles->setRankMinimumWidth(widest);
    for (auto* line : m_lines) line->setRankMinimumWidth(widest);
}

}  // namespace quorva
