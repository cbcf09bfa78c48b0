/*
 * Shows a validated slip as one page per played line, with a selector that follows the page shown.
 * Appearing starts the presenter's subscription, and each model then arrives through display,
 * which keeps it, fits and fills the pages and restores the selection. A tap on a line goes
 * through select, while a swipe only records the new line and refreshes the selector. Models that
 * come before the view is loaded are stored and replayed at the end of viewDidLoad. Moving to no
 * parent detaches the view and cancels the subscription.
 */
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsRootViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportSimpleGridSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPagesView.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

TombraSportsMyBetsRootViewController::~TombraSportsMyBetsRootViewController() {
    // The presenter keeps a raw pointer, so it must be cleared before this object goes; the
    // comparison leaves another attached view in place.
    if (m_presenter && m_presenter->view() == this) m_presenter->detachView();
}

void TombraSportsMyBetsRootViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    if (m_presenter) m_presenter->attachView(this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombraSports.myBets"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_gridPages = new TombraSportsGridPagesView(*this, TombraSportsGridPagesView::Lines::readOnly, root);
    // A line chosen in the selector turns to its page with animation, unlike the selection
    // restored on each model.
    connect(m_gridPages, &TombraSportsGridPagesView::lineChosen, this, [this](const std::string& betId) { select(betId, true); });
    // After a swipe the page is there already: only the selector follows.
    connect(m_gridPages, &TombraSportsGridPagesView::pageSwiped, this, [this](int index) {
        // The index comes from the pages, so it is checked against the stored model before it is
        // used to read a line.
        if (!m_myGrid || index < 0 || index >= static_cast<int>(m_myGrid->bets.size())) return;
        m_selectedBetId = m_myGrid->bets[static_cast<std::size_t>(index)].betId;
        updateSelector();
    });
    layout->addWidget(m_gridPages, 1);
    // Replays a model received before the pages existed; display only stored it then.
    if (m_myGrid) display(*m_myGrid);
}

// Each appearance reloads the slip, which replaces the earlier subscription. The view is attached
// again first if leaving a parent had detached it, since the presenter shows nothing without one.
void TombraSportsMyBetsRootViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    if (!m_presenter->view()) m_presenter->attachView(this);
    m_presenter->loadBetSlip(m_betSlipId);
}

// A null parent means removal, a non-null one means insertion. On insertion the view is attached
// only if the presenter has none, so a view already there is not replaced.
void TombraSportsMyBetsRootViewController::willMove(platform::ui::ViewController* parent) {
    ViewController::willMove(parent);
    if (!m_presenter) return;
    if (!parent) {
        // Leaving: every observation ends, live scores included.
        if (m_presenter->view() == this) m_presenter->detachView();
        m_presenter->cancel();
    } else if (!m_presenter->view()) {
        m_presenter->attachView(this);
    }
}

TombraSportsMyBetsPageView* TombraSportsMyBetsRootViewController::currentPage() const {
    return m_gridPages ? qobject_cast<TombraSportsMyBetsPageView*>(m_gridPages->currentPage()) : nullptr;
}

// The model is stored before the loaded check, so that viewDidLoad can replay it. The pages must
// then match the number of lines before the loop fills them by index.
void TombraSportsMyBetsRootViewController::display(const TombraSportsMyBetsUIModel& model) {
    m_myGrid = model;
    if (!isViewLoaded()) return;
    // Another number of lines: new pages; the same number: the pages and the one shown stay.
    if (m_gridPages->count() != static_cast<int>(model.bets.size())) m_gridPages->removeAllPages();
    m_gridPages->fitPages(model.bets.size(), [](QWidget* parent) { return new TombraSportsMyBetsPageView(parent); });
    for (std::size_t i = 0; i < model.bets.size(); ++i) {
        m_gridPages->page<TombraSportsMyBetsPageView>(static_cast<int>(i))->configure(model.bets[i], model.status, model.tableFooter);
    }
    // The line already selected wins over the model's own choice, so a live update does not move
    // the user. If the model proposes "A" and the user swiped to "B", the next update stays on
    // "B"; the model's choice counts only while nothing is selected.
    select(m_selectedBetId ? m_selectedBetId : model.selectedBetId, false);
}

void TombraSportsMyBetsRootViewController::select(const std::optional<std::string>& betId, bool animated) {
    // Stored even when no page matches, so the selection is kept for later models that may hold
    // the line.
    m_selectedBetId = betId;
    if (m_myGrid && m_gridPages) {
        // An unknown line, or one beyond the pages, changes nothing shown.
        if (const auto index = TombraSportsGridPagesView::indexOf(m_myGrid->bets, betId)) {
            if (animated) {
                m_gridPages->turnTo(*index);
            } else {
                m_gridPages->setCurrentIndex(*index);
            }
        }
    }
    updateSelector();
}

// The selector is rebuilt from the stored model and selection, never from the pages, so both must
// be up to date before this is called.
void TombraSportsMyBetsRootViewController::updateSelector() {
    if (!m_gridPages || !m_myGrid) return;
    std::vector<std::string> lines;
    for (const auto& bet : m_myGrid->bets) lines.push_back(bet.betId);
    m_gridPages->simpleSelector()->configure(lines, m_selectedBetId);
}

void TombraSportsMyBetsRootViewController::setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) {
    // Each call builds a new title view and hands it to the navigation item; no pointer to it is
    // kept here.
    auto* title = new TombraSportsNavigationHeader;
    title->configure(header);
    navigationItem().setTitleView(title);
}

}  // namespace quorva
