/*
 * Shows one bet line as a scrolling column of header, rows and footer. Calling configure sets the
 * header by grid status, fills the footer and hands the rows to reloadRows, which rebuilds the
 * cells only when the sequence of row kinds changes and otherwise refills the existing ones. The
 * list of kinds and the list of cells describe the same rows and must change together.
 */
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPageView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsGridLiveTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterView.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsTableHeaderView.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// Indexes of alternatives in the row's variant, so they must follow its declared order. Index 1,
// the percentages, is filtered out before cells are made, and what remains is drawn as a
// separator.
constexpr std::size_t kEvent = 0;
constexpr std::size_t kLive = 2;

}  // namespace

TombraSportsMyBetsPageView::TombraSportsMyBetsPageView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width and fills its height; the stretch at the column's
    // end then absorbs the spare height when there are few rows.
    m_scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    TombraSportsGridColors::fill(content, R::color::background_Primary());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 0, 12, 8);
    column->setSpacing(0);
    m_headerView = new TombraSportsMyBetsTableHeaderView(content);
    column->addWidget(m_headerView);
    // The rows have a container of their own, so they can be removed and appended without
    // disturbing the header above or the footer below.
    auto* rows = new QWidget(content);
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    column->addWidget(rows);
    m_footerView = new TombraSportsMyBetsTableFooterView(content);
    column->addWidget(m_footerView);
    column->addStretch(1);
    // Set once the content has its layout, as QScrollArea requires; the scroll area then owns the
    // content.
    m_scroll->setWidget(content);
    layout->addWidget(m_scroll);
}

void TombraSportsMyBetsPageView::configure(const TombraSportsMyBetsBetUImodel& bet, TombraSportsGridStatusUIModel status,
                                           const TombraSportsMyBetsTableFooterUIModel& footer) {
    m_bet = bet;
    // Both views are set at each call, shown or hidden, because the page may be configured again
    // with another status.
    m_headerView->cancelView()->setVisible(status == TombraSportsGridStatusUIModel::canceled);
    const bool resulted = status == TombraSportsGridStatusUIModel::resulted;
    m_headerView->resultView()->setVisible(resulted);
    if (resulted) {
        // The label is given rich text, so both inserted texts are escaped or a "<" in them would
        // be read as markup. The four values go in through one arg call, which does not substitute
        // again inside a value that contains "%1".
        m_headerView->resultLabel()->setText(
            QStringLiteral("<span style=\"font-size:12px; font-weight:600; color:%1\">%2</span> "
                           "<span style=\"font-size:14px; font-weight:600; color:%3\">%4</span>")
                .arg(TombraSportsGridColors::color(R::color::content_Reverse1()).name(),
                     QString::fromStdString(R::string::tombraSports::tombrasportsMybetsYourresult()).toHtmlEscaped(),
                     TombraSportsGridColors::color(R::color::content_Reverse1()).name(),
                     QString::fromStdString(bet.winnerCount).toHtmlEscaped()));
    }
    m_footerView->configure(footer.reports, footer.limitDate, footer.showNoResults, footer.showMoreInfos);
    reloadRows(bet.rows);
}

void TombraSportsMyBetsPageView::reloadRows(const std::vector<TombraSportsRowUIModel>& rows) {
    // The shape of the list without its contents: rows with indexes 0, 1, 2, 0 give the kinds 0,
    // 2, 0.
    std::vector<std::size_t> kinds;
    for (const auto& row : rows) {
        // Percentages are never shown here.
        if (row.value.index() != 1) kinds.push_back(row.value.index());
    }
    // The same rows in the same order are configured in place, without animation: a new
    // live score redraws only the cells it changes.
    if (kinds != m_kinds) {
        for (QWidget* cell : m_cells) {
            // Hidden at once because deleteLater waits for the event loop, and until then the old
            // cell would stay visible over the new ones.
            cell->hide();
            m_rowsLayout->removeWidget(cell);
            cell->deleteLater();
        }
        m_cells.clear();
        QWidget* parent = m_rowsLayout->parentWidget();
        for (const auto kind : kinds) {
            QWidget* cell = nullptr;
            if (kind == kEvent) {
                cell = new TombraSportsGridDefaultTableViewCell(parent);
            } else if (kind == kLive) {
                cell = new TombraSportsGridLiveTableViewCell(parent);
            } else {
                auto* line = new QFrame(parent);
                line->setFixedHeight(9);
                line->setFrameShape(QFrame::HLine);
                line->setStyleSheet(QStringLiteral("color: %1;").arg(TombraSportsGridColors::color(R::color::background_Secondary()).name()));
                cell = line;
            }
            m_rowsLayout->addWidget(cell);
            m_cells.push_back(cell);
        }
        // Stored along with the new cells, so that the next call compares against what is really
        // in the layout.
        m_kinds = kinds;
    }
    // Walks the cells in step with the rows. The static casts hold only because cell n was created
    // for the nth kept kind: percentages must not advance the counter, while a separator must,
    // although it has nothing to configure.
    std::size_t next = 0;
    for (const auto& row : rows) {
        if (const auto* event = std::get_if<TombraSportsEventUIModel>(&row.value)) {
            static_cast<TombraSportsGridDefaultTableViewCell*>(m_cells[next++])->configure(*event);
        } else if (const auto* live = std::get_if<TombraSportsEventLiveUIModel>(&row.value)) {
            static_cast<TombraSportsGridLiveTableViewCell*>(m_cells[next++])->configure(live->score, live->chronoOrPeriod);
        } else if (std::holds_alternative<TombraSportsRowUIModel::Separator>(row.value)) {
            ++next;
        }
    }
}

}  // namespace quorva
