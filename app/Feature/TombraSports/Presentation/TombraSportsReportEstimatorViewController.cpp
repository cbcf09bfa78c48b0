/*
 * Shows the estimator's sections of grids, or an empty view when there are none. The presenter is
 * attached as the view loads and asked for the grids on each appearance, so the list is refreshed
 * when the user comes back to it. A tapped row goes to the presenter by its grid number.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimatorViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsEmptyView.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

namespace {

// Also handed to the list and to the empty view.
const QString kPrefix = QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.");

}  // namespace

TombraSportsReportEstimatorViewController::~TombraSportsReportEstimatorViewController() {
    if (m_presenter) m_presenter->detachView();
}

void TombraSportsReportEstimatorViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // Attached once here and kept until destruction, so the sections loaded in viewWillAppear have
    // a view to reach.
    if (m_presenter) m_presenter->attachView(this);
    navigationItem().setTitle(R::string::tombraSports::navigationTabsReportEstimator());
    QWidget* root = view();
    root->setObjectName(kPrefix + QStringLiteral("list"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new TombraSportsGridsListView(
        kPrefix,
        [this](const TombraSportsGridsListUIModel& grid) {
            if (m_presenter) m_presenter->openGrid(grid.numTirInterne);
        },
        root);
    layout->addWidget(m_list);
    // The results' empty view, in place of the list while there is no grid to estimate.
    m_emptyViewContainer = new QWidget(root);
    m_emptyViewContainer->setObjectName(kPrefix + QStringLiteral("emptyViewContainer"));
    auto* empty = new QVBoxLayout(m_emptyViewContainer);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->addWidget(new TombraSportsResultsEmptyView(kPrefix, m_emptyViewContainer));
    // Hidden until showSections knows whether there are grids, so it doesn't show before the first
    // load.
    m_emptyViewContainer->hide();
    layout->addWidget(m_emptyViewContainer);
}

void TombraSportsReportEstimatorViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    m_presenter->trackPage();
    m_presenter->loadGrids();
}

void TombraSportsReportEstimatorViewController::showSections(const std::vector<TombraSportsReportEstimatorSectionUIModel>& sections) {
    // Kept before the check on the list, so sections() is right even if the widgets don't exist.
    m_sections = sections;
    if (!m_list) return;
    std::vector<TombraSportsGridsListView::Section> shown;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        // The number is the section's place among those received: the first gets "grid.0." after
        // the prefix, even if it holds the pending grids because no grid is open.
        shown.push_back({sections[s].title, kPrefix + QStringLiteral("grid.%1.").arg(s), sections[s].grids});
    }
    m_list->showSections(shown);
    // all_of is true for an empty range, so having no sections shows the empty view, just as
    // sections without grids would.
    const bool empty = std::all_of(sections.begin(), sections.end(), [](const auto& section) { return section.grids.empty(); });
    m_list->setVisible(!empty);
    m_emptyViewContainer->setVisible(empty);
}

}  // namespace quorva
