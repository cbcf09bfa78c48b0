/*
 * Stacks four blocks, the no-results notice, the reports, the limit date and the warning, and
 * shows or hides each as a whole. The constructor builds them once, with the fixed texts of two
 * notices; configure fills in the reports and the date and sets what is visible, and may be called
 * again for another grid. A hidden block takes no room in the layout.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterView.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {

// A notice in its own container, so the container's visibility is the notice's.
QWidget* notice(QWidget* parent, const char* identifier, ZNTTextStyle style, const std::string& text, ZNTLabel** label) {
    auto* view = new QWidget(parent);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(12, 6, 12, 6);
    auto* made = new ZNTLabel(view);
    made->setObjectName(QString::fromLatin1(identifier));
    made->setTextStyle(style);
    made->setWordWrap(true);
    made->setText(QString::fromStdString(text));
    layout->addWidget(made);
    // The label is handed back for the date notice alone, as its text changes later; the other
    // callers pass nullptr.
    if (label) *label = made;
    return view;
}

}  // namespace

TombraSportsMyBetsTableFooterView::TombraSportsMyBetsTableFooterView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(4);
    m_noResultsView = notice(this, "vod.evidavozide.tombraSports.myBets.footer.noResults", ZNTTextStyle::m_14_semibold_darkblue,
                             R::string::tombraSports::tombrasportsMybetsFooterNoresults(), nullptr);
    layout->addWidget(m_noResultsView);
    m_reportsView = new TombraSportsReportsView(this);
    layout->addWidget(m_reportsView);
    // The text starts empty and is filled in by configure through m_limitDateLabel.
    m_limitDateView = notice(this, "vod.evidavozide.tombraSports.myBets.footer.LimitDate", ZNTTextStyle::m_12_semibold_darkblue,
                             {}, &m_limitDateLabel);
    layout->addWidget(m_limitDateView);
    m_moreInfosView = notice(this, "vod.evidavozide.tombraSports.myBets.footer.warning", ZNTTextStyle::m_12_medium_darkblue80,
                             R::string::tombraSports::tombrasportsMybetsFooterWarning(), nullptr);
    layout->addWidget(m_moreInfosView);
    m_reportsView->hide();
    m_moreInfosView->hide();
    m_limitDateView->hide();
}

void TombraSportsMyBetsTableFooterView::configure(const std::vector<TombraSportsReportUIModel>& reports,
                                                  const std::optional<std::string>& limitDate, bool showNoResults,
                                                  bool showMoreInfos) {
    m_reportsView->configure(reports);
    // Without a date the label keeps its last text, hidden.
    if (limitDate) m_limitDateLabel->setText(QString::fromStdString(*limitDate));
    // The container is hidden and not just the label, so its margins of 6 above and below go too.
    m_limitDateView->setVisible(limitDate.has_value());
    m_reportsView->setVisible(!reports.empty());
    // Both flags are taken as the caller gives them and are not compared with the reports.
    m_moreInfosView->setVisible(showMoreInfos);
    m_noResultsView->setVisible(showNoResults);
}

}  // namespace quorva
