/*
 * Builds the screen's widgets once in viewDidLoad, then fills them from the values the presenter
 * pushes through display(). Each appearance asks the presenter to load the slip, and each value
 * replaces m_data and goes back to the first line. Between two values, a choice in the selector
 * and a swipe both end in select(), which keeps the pages, the selector and the summary on the
 * same line. The presenter holds this screen as a plain pointer, so the lifecycle methods attach
 * and detach it.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportSimpleGridSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPagesView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSummaryView.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

// The presenter is shared and may outlive this screen, so its plain pointer is cleared here. The
// comparison leaves another screen's attachment in place.
TombraSportsMyGridsViewController::~TombraSportsMyGridsViewController() {
    if (m_presenter && m_presenter->view() == this) m_presenter->detachView();
}

void TombraSportsMyGridsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    if (m_presenter) m_presenter->attachView(this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.myGrids"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_gridPages = new TombraSportsGridPagesView(*this, TombraSportsGridPagesView::Lines::readOnly, root);
    connect(m_gridPages, &TombraSportsGridPagesView::lineChosen, this, [this](const std::string& betId) {
        // select() dereferences m_data, so a choice made before the first value is dropped.
        if (m_data) select(betId);
    });
    // A swipe lands on the line's page already; the selector and summary follow.
    connect(m_gridPages, &TombraSportsGridPagesView::pageSwiped, this, [this](int index) {
        if (m_data && index >= 0 && index < static_cast<int>(m_data->bets.size())) {
            select(m_data->bets[static_cast<std::size_t>(index)].betId);
        }
    });
    // The stretch of 1 gives the pages all spare height; the summary below takes only what it
    // needs.
    layout->addWidget(m_gridPages, 1);
    m_summaryView = new TombraSportsSummaryView(root);
    m_summaryView->errorView()->hide();
    m_summaryView->globalSummaryView()->hide();
    layout->addWidget(m_summaryView);
}

void TombraSportsMyGridsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Attaches again after a detach in willMove, before load() so that the values find a view.
    if (!m_presenter->view()) m_presenter->attachView(this);
    m_presenter->load(m_betSlipId);
}

void TombraSportsMyGridsViewController::willMove(platform::ui::ViewController* parent) {
    ViewController::willMove(parent);
    if (!m_presenter) return;
    // A null parent means that the screen is leaving its container.
    if (!parent) {
        if (m_presenter->view() == this) m_presenter->detachView();
    } else if (!m_presenter->view()) {
        m_presenter->attachView(this);
    }
}

TombraSportsPlayGridPageView* TombraSportsMyGridsViewController::currentPage() const {
    return m_gridPages ? qobject_cast<TombraSportsPlayGridPageView*>(m_gridPages->currentPage()) : nullptr;
}

void TombraSportsMyGridsViewController::display(const TombraSportsPlayGridUIModel& data) {
    m_data = data;
    // Every new value of the slip shows its first line again.
    m_selectedBetId = data.bets.empty() ? std::nullopt : std::optional(data.bets.front().betId);
    // The widgets used below exist only once viewDidLoad has run; until then the value is just
    // kept.
    if (!isViewLoaded()) return;
    // Read-only pages: only the statistics of a match answer.
    m_gridPages->fitPages(data.bets.size(), [this](QWidget* parent) {
        TombraSportsPlayGridPageView::Actions actions;
        actions.stats = [this](std::int64_t eventId, const std::string& gridType) {
            if (m_presenter) m_presenter->showStats(eventId, gridType);
        };
        return new TombraSportsPlayGridPageView(std::move(actions), parent);
    });
    const std::string validity = data.validityDateText();
    // Needs the fitPages call above: page i must exist for each bet i.
    for (std::size_t i = 0; i < data.bets.size(); ++i) {
        m_gridPages->page<TombraSportsPlayGridPageView>(static_cast<int>(i))->configure(data.bets[i], validity);
    }
    m_gridPages->setCurrentIndex(0);
    configureSelector();
    updateSummary();
}

// Callers make sure that m_data is set. An id that indexOf does not find falls back to page 0;
// after a swipe the page asked for is the one already showing.
void TombraSportsMyGridsViewController::select(const std::string& betId) {
    m_selectedBetId = betId;
    updateSummary();
    m_gridPages->turnTo(TombraSportsGridPagesView::indexOf(m_data->bets, m_selectedBetId).value_or(0));
    configureSelector();
}

void TombraSportsMyGridsViewController::configureSelector() {
    std::vector<std::string> lines;
    for (const auto& bet : m_data->bets) lines.push_back(bet.betId);
    m_gridPages->simpleSelector()->configure(lines, m_selectedBetId);
}

void TombraSportsMyGridsViewController::updateSummary() {
    if (!m_data) return;
    m_summaryView->errorView()->hide();
    // The total over all lines appears from two lines on; with a single line only that line's own
    // summary is left.
    m_summaryView->globalSummaryView()->setVisible(m_data->bets.size() >= 2);
    m_summaryView->configureGlobal(m_data->summary, false);
    for (const auto& bet : m_data->bets) {
        if (bet.betId == m_selectedBetId) m_summaryView->configureBet(bet.summary);
    }
}

void TombraSportsMyGridsViewController::setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) {
    auto* title = new TombraSportsNavigationHeader;
    title->configure(header);
    navigationItem().setTitleView(title);
}

}  // namespace quorva
