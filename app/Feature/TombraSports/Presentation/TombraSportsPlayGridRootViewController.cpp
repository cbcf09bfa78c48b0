/*
 * Runs the play grid's screen: pages of lines with their selector, the stake summaries, the
 * validation button and the help button. Taps go to the presenter with the draw number and the
 * current record, and the presenter answers through update, for a changed draft, or select, for a
 * mere change of line. Both store the record in m_data before anything is drawn, so it may arrive
 * before the view is loaded. Each appearance loads the draft again, and the first animated one
 * puts off building the pages.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportGridSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsLoadingPresentation.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPagesView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsQuickPickWeightViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSummaryView.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"
#include "platform/ui/BarButtonItem.h"

#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quorva {

// The presenter is shared and holds this screen by raw pointer, so it must be cleared here. The
// comparison leaves alone a view that another screen has attached since.
TombraSportsPlayGridRootViewController::~TombraSportsPlayGridRootViewController() {
    if (m_presenter && m_presenter->view() == this) m_presenter->detachView();
}

// Before the view is loaded the presenter is only kept; viewDidLoad attaches it.
void TombraSportsPlayGridRootViewController::setPresenter(std::shared_ptr<TombraSportsPlayGridPresenter> presenter) {
    m_presenter = std::move(presenter);
    if (m_presenter && isViewLoaded()) m_presenter->attachView(this);
}

void TombraSportsPlayGridRootViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    if (m_presenter) m_presenter->attachView(this);
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.tombragrid"));
    TombraSportsGridColors::fill(root, R::color::background_Primary());
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_gridPages = new TombraSportsGridPagesView(*this, TombraSportsGridPagesView::Lines::editable, root);
    connect(m_gridPages, &TombraSportsGridPagesView::lineChosen, this, [this](const std::string& betId) {
        // A choice needs the draw, a record and a presenter. The record goes over by value, so the
        // presenter can change its selected line while m_data stays as it is until select comes
        // back.
        if (!m_numTirInterne || !m_data || !m_presenter) return;
        m_presenter->select(betId, *m_numTirInterne, *m_data);
    });
    connect(m_gridPages, &TombraSportsGridPagesView::addTapped, this, [this] { addBet(); });
    // A swipe takes the road of a bullet tap; the pages are on that line already.
    connect(m_gridPages, &TombraSportsGridPagesView::pageSwiped, this, [this](int index) {
        // The index comes from the pages, so it is checked against the record's lines before it is
        // used. With 3 lines, 0 to 2 pass.
        if (!m_numTirInterne || !m_data || !m_presenter || index < 0 || index >= static_cast<int>(m_data->bets.size())) return;
        m_presenter->select(m_data->bets[static_cast<std::size_t>(index)].betId, *m_numTirInterne, *m_data);
    });
    layout->addWidget(m_gridPages, 1);
    m_summaryView = new TombraSportsSummaryView(root);
    // Both parts stay hidden until updateSummaries finds a reason to show them.
    m_summaryView->errorView()->hide();
    m_summaryView->globalSummaryView()->hide();
    layout->addWidget(m_summaryView);
    auto* footer = new QWidget(root);
    auto* footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(16, 8, 16, 12);
    m_validationButton = new PrimaryButton(footer);
    m_validationButton->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.validate.button"));
    // A first state with a count of 0 and no way to validate, kept until a record with draft
    // information arrives.
    m_validationButton->setTitle(QString::fromStdString(R::string::tombraSports::tombrasportsValidate(0)));
    m_validationButton->setMinimumHeight(44);
    m_validationButton->setEnabled(false);
    connect(m_validationButton, &QAbstractButton::clicked, this, [this] {
        if (m_numTirInterne && m_presenter) m_presenter->validateGrid(*m_numTirInterne);
    });
    footerLayout->addWidget(m_validationButton);
    layout->addWidget(footer);

    auto* help = new QToolButton;
    help->setObjectName(QStringLiteral("vod.evidavozide.tombragrid.help.button"));
    help->setIcon(ResourceLookup::icon(R::image::tombraSportsGridHelp(), QSize(24, 24)));
    help->setAutoRaise(true);
    help->setAccessibleName(QString::fromStdString(R::string::tombraSports::openGridsDetailHelpTitle()));
    connect(help, &QToolButton::clicked, this, [this] {
        if (m_presenter) m_presenter->showHelp();
    });
    navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(help));
    // A record given before the view existed is shown now.
    if (m_data) {
        // A copy, because update assigns its argument to m_data and would otherwise be handed a
        // reference to the very record it overwrites.
        const auto data = *m_data;
        update(data);
    }
}

// The presenter may have been detached when the screen left its parent, so it is attached again if
// it has no view. The load then brings back changes made to the draft elsewhere.
void TombraSportsPlayGridRootViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    if (!m_presenter->view()) m_presenter->attachView(this);
    // A first push that slides in starts off screen: its pages are built on the next turn of the
    // loop, before the slide's first step shows them, and not in the tap's own turn.
    m_pagesLater = animated && platform::ui::Animations::areEnabled() && !m_pagesShown;
    // Read again each time the grid comes back on top.
    if (m_numTirInterne) m_presenter->load(*m_numTirInterne);
    // Only the update made inside the load above is put off. Later ones, the queued one among
    // them, must find this false or they would not draw.
    m_pagesLater = false;
}

// A null parent means the screen is leaving. Detaching makes the presenter drop a quick pick
// answer that is still on its way. On a move to a new parent, the presenter is taken only if no
// view holds it.
void TombraSportsPlayGridRootViewController::willMove(platform::ui::ViewController* parent) {
    ViewController::willMove(parent);
    if (!m_presenter) return;
    if (!parent) {
        if (m_presenter->view() == this) m_presenter->detachView();
    } else if (!m_presenter->view()) {
        m_presenter->attachView(this);
    }
}

void TombraSportsPlayGridRootViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    if (!isViewLoaded()) return;
    TombraSportsGridColors::fill(view(), R::color::background_Primary());
    if (m_summaryView) m_summaryView->applyColours();
    // Pages and bullets take their colours when drawn from the record: build them afresh.
    if (m_data) {
        // Without this, fitPages would keep the existing pages and their old colours, as configure
        // does not fill them again.
        m_gridPages->removeAllPages();
        const auto data = *m_data;
        update(data);
    }
}

// Null before the view is loaded, and also when the page on screen is of another type.
TombraSportsPlayGridPageView* TombraSportsPlayGridRootViewController::currentPage() const {
    return m_gridPages ? qobject_cast<TombraSportsPlayGridPageView*>(m_gridPages->currentPage()) : nullptr;
}

// Fits the number of pages to the lines, gives each page its line, then turns to the selected one.
// fitPages must come first, since the loop asks for a page at each index. Pages that are kept need
// the loop too, because their line may have changed.
void TombraSportsPlayGridRootViewController::showPages(const TombraSportsPlayGridUIModel& data) {
    // One page per line; pages are kept when the lines stay the same.
    m_gridPages->fitPages(data.bets.size(), [this](QWidget* parent) {
        TombraSportsPlayGridPageView::Actions actions;
        // The selected flag is ignored: the use case toggles the outcome from the stored draft.
        actions.outcome = [this](std::int64_t eventId, const std::optional<std::string>& betId, const std::string& label, bool) {
            if (m_numTirInterne && m_presenter && betId) m_presenter->toggle(eventId, *betId, label, *m_numTirInterne);
        };
        actions.stats = [this](std::int64_t eventId, const std::string& gridType) {
            if (m_presenter) m_presenter->showStats(eventId, gridType);
        };
        actions.header = [this](TombraSportsTableHeaderView::Action action, const TombraSportsBetUIModel& bet) {
            headerAction(action, bet);
        };
        return new TombraSportsPlayGridPageView(std::move(actions), parent);
    });
    const std::string validity = data.validityDateText();
    for (std::size_t i = 0; i < data.bets.size(); ++i) {
        m_gridPages->page<TombraSportsPlayGridPageView>(static_cast<int>(i))->configure(data.bets[i], validity);
    }
    // An unknown selected line shows the first page.
    m_gridPages->setCurrentIndex(TombraSportsGridPagesView::indexOf(data.bets, data.selectedBetId).value_or(0));
}

// The record is kept even when it cannot be drawn yet. Without a selected line nothing is drawn.
void TombraSportsPlayGridRootViewController::update(const TombraSportsPlayGridUIModel& data) {
    m_data = data;
    if (!data.selectedBetId || !isViewLoaded()) return;
    if (m_pagesLater) {
        // The exchange returns the former value, so only the first record put off queues a call.
        // If two arrive before the loop turns, one call runs and draws the second. Qt drops the
        // call if this screen is destroyed first.
        if (!std::exchange(m_pagesQueued, true)) {
            QMetaObject::invokeMethod(this, [this] {
                // A record shown since then has built the pages already.
                if (!std::exchange(m_pagesQueued, false) || !m_data) return;
                const auto latest = *m_data;
                update(latest);
            }, Qt::QueuedConnection);
        }
        return;
    }
    // Tells a call still in the queue that the pages are up to date.
    m_pagesQueued = false;
    // From now on an animated appearance draws at once, since there are pages to show while it
    // slides.
    m_pagesShown = true;
    showPages(data);
    m_gridPages->selector()->configure(data.bets, data.selectedBetId, true);
    updateSummaries();
    // Without draft information the button keeps its last state and title.
    if (const auto& info = data.summary.draftInformations) {
        m_validationButton->setEnabled(info->isDraftValid);
        m_validationButton->setTitle(QString::fromStdString(info->validationButtonTitle));
    }
}

// Lighter than update: the lines are the same, so no page is configured again and the validation
// button is left alone.
void TombraSportsPlayGridRootViewController::select(const TombraSportsPlayGridUIModel& data) {
    m_data = data;
    if (!data.selectedBetId || !isViewLoaded()) return;
    m_gridPages->turnTo(TombraSportsGridPagesView::indexOf(data.bets, data.selectedBetId).value_or(0));
    m_gridPages->selector()->configure(data.bets, data.selectedBetId, true);
    updateSummaries();
}

// Shows the totals only when more than one grid is started: 1 hides them, 2 shows them. The totals
// are told of an exceeded limit on any line, while the error below concerns the selected line
// alone.
void TombraSportsPlayGridRootViewController::updateSummaries() {
    if (!m_data) return;
    const auto& summary = m_data->summary;
    const bool showsGlobal = summary.draftInformations && summary.draftInformations->startedGridsCount > 1;
    m_summaryView->globalSummaryView()->setVisible(showsGlobal);
    if (showsGlobal) {
        const bool anyOver = std::any_of(m_data->bets.begin(), m_data->bets.end(), [](const TombraSportsBetUIModel& bet) {
            return bet.summary.draftInformations && bet.summary.draftInformations->isStakeLimitExceeded;
        });
        m_summaryView->configureGlobal(summary, anyOver);
    }
    for (const auto& bet : m_data->bets) {
        // With no selected line, or one that is not in the record, nothing matches and the line's
        // summary stays as it was.
        if (bet.betId != m_data->selectedBetId) continue;
        m_summaryView->configureBet(bet.summary);
        m_summaryView->errorView()->setVisible(bet.summary.draftInformations &&
                                               bet.summary.draftInformations->isStakeLimitExceeded);
    }
}

// Sends a header button to the presenter. The line is the record of the page that was tapped, so
// the action applies to that page's line and not to m_data's selection.
void TombraSportsPlayGridRootViewController::headerAction(TombraSportsTableHeaderView::Action action,
                                                         const TombraSportsBetUIModel& bet) {
    using Action = TombraSportsTableHeaderView::Action;
    if (!m_numTirInterne || !m_presenter) return;
    const auto draw = *m_numTirInterne;
    switch (action) {
        case Action::remove:
            // The record goes over by reference, and the update that remove ends in overwrites it;
            // remove must finish reading the old lines before that.
            if (m_data) m_presenter->remove(bet.betId, draw, *m_data);
            break;
        case Action::duplicate:
            // The copy is made first and its draft shown next, with the last line on screen. If no
            // draft comes back, the screen does not change, but the click is still tracked.
            m_presenter->showNewBet(m_presenter->useCase()->duplicateBet(draw, bet.betId), draw);
            m_presenter->trackingUseCase()->trackGridClick("bouton_copier");
            break;
        case Action::weighted: m_presenter->showQuickPickWeight(bet.betId, bet.currentWeight()); break;
        case Action::gambling: m_presenter->gamblingQuickPick(bet.betId, draw); break;
        case Action::secured: m_presenter->securedQuickPick(bet.betId, draw); break;
        case Action::refreshWeighted: m_presenter->refreshWeightedQuickPick(bet.betId, draw, bet.currentWeight()); break;
    }
}

// Takes the same road as a duplicate: the use case adds the line and showNewBet brings it on
// screen.
void TombraSportsPlayGridRootViewController::addBet() {
    if (!m_numTirInterne || !m_presenter) return;
    m_presenter->showNewBet(m_presenter->useCase()->addBet(*m_numTirInterne), *m_numTirInterne);
    m_presenter->trackingUseCase()->trackGridClick("bouton_plus");
}

// Called on each load, so a fresh header replaces the title view every time the grid comes back.
void TombraSportsPlayGridRootViewController::setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) {
    m_header = new TombraSportsNavigationHeader;
    m_header->configure(header);
    navigationItem().setTitleView(m_header);
}

void TombraSportsPlayGridRootViewController::showLoader() { m_loader = TombraSportsLoadingPresentation::show(*this); }

// The completion carries on the quick pick: the presenter shows the new draft or the error from
// it.
void TombraSportsPlayGridRootViewController::dismissLoader(std::function<void()> completion) {
    TombraSportsLoadingPresentation::dismiss(m_loader, std::move(completion));
}

void TombraSportsPlayGridRootViewController::showQuickPickWeight(const std::string& betId,
                                                                 std::optional<TombraSportsQuickPickModeWeight> weight) {
    auto chooser = std::make_shared<TombraSportsQuickPickWeightViewController>(betId, weight);
    // The chooser keeps the delegate, so a strong pointer there would hold this screen alive
    // through it. The cast back is sound because the pointer was made from this object.
    const std::weak_ptr<platform::ui::ViewController> weakSelf = shared_from_this();
    chooser->setDelegate([weakSelf](const std::string& chosenBet, TombraSportsQuickPickModeWeight chosen) {
        if (const auto self = std::static_pointer_cast<TombraSportsPlayGridRootViewController>(weakSelf.lock())) {
            self->weightChosen(chosenBet, chosen);
        }
    });
    m_weightPopin = presentAlert(*this, chooser, true, true);
}

// A choice that comes when the pop-in is already gone is ignored.
void TombraSportsPlayGridRootViewController::weightChosen(const std::string& betId, TombraSportsQuickPickModeWeight weight) {
    const auto popin = m_weightPopin.lock();
    if (!popin || !m_numTirInterne) return;
    const std::weak_ptr<platform::ui::ViewController> weakSelf = shared_from_this();
    // The pick starts once the pop-in is dismissed, because it puts up a loader on this same
    // screen. Screen, presenter and draw are tested again, as they may have changed during the
    // dismissal.
    popin->dismiss(true, [weakSelf, betId, weight] {
        const auto self = std::static_pointer_cast<TombraSportsPlayGridRootViewController>(weakSelf.lock());
        if (self && self->m_presenter && self->m_numTirInterne) {
            self->m_presenter->weightedQuickPick(betId, *self->m_numTirInterne, weight);
        }
    });
}

void TombraSportsPlayGridRootViewController::showErrorAlert(const std::string& title, const std::string& message,
                                                            const std::string& primaryTitle,
                                                            std::function<void()> primaryAction) {
    // The namespace is needed: inside the class the plain name finds this method and not the free
    // function.
    quorva::showErrorAlert(*this, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle), std::move(primaryAction));
}

}  // namespace quorva
