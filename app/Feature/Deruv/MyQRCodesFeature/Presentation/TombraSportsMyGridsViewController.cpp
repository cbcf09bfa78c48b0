#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportGridSelector.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsNavigationHeader.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsSummaryView.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace quorva {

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
    m_gridSelector = new TombraSportGridSelector(root);
    connect(m_gridSelector, &TombraSportGridSelector::valueChanged, this, [this] {
        const auto& betId = m_gridSelector->selectedBetId();
        if (betId && m_data) select(*betId);
    });
    layout->addWidget(m_gridSelector);
    m_pages = new QStackedWidget(root);
    layout->addWidget(m_pages, 1);
    m_summaryView = new TombraSportsSummaryView(root);
    m_summaryView->errorView()->hide();
    m_summaryView->globalSummaryView()->hide();
    layout->addWidget(m_summaryView);
}

void TombraSportsMyGridsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    if (!m_presenter->view()) m_presenter->attachView(this);
    m_presenter->load(m_betSlipId);
}

void TombraSportsMyGridsViewController::willMove(platform::ui::ViewController* parent) {
    ViewController::willMove(parent);
    if (!m_presenter) return;
    if (!parent) {
        if (m_presenter->view() == this) m_presenter->detachView();
    } else if (!m_presenter->view()) {
        m_presenter->attachView(this);
    }
}

TombraSportsPlayGridPageView* TombraSportsMyGridsViewController::currentPage() const {
    return m_pages ? qobject_cast<TombraSportsPlayGridPageView*>(m_pages->currentWidget()) : nullptr;
}

void TombraSportsMyGridsViewController::display(const TombraSportsPlayGridUIModel& data) {
    m_data = data;
    // Every new value of the slip shows its first line again.
    m_selectedBetId = data.bets.empty() ? std::nullopt : std::optional(data.bets.front().betId);
    if (!isViewLoaded()) return;
    // Read-only pages: only the statistics of a match answer.
    while (m_pages->count() < static_cast<int>(data.bets.size())) {
        TombraSportsPlayGridPageView::Actions actions;
        actions.stats = [this](std::int64_t eventId, const std::string& gridType) {
            if (m_presenter) m_presenter->showStats(eventId, gridType);
        };
        m_pages->addWidget(new TombraSportsPlayGridPageView(std::move(actions), m_pages));
    }
    // Fewer lines than pages: the last pages are kept.
    while (m_pages->count() > static_cast<int>(data.bets.size())) {
        QWidget* page = m_pages->widget(0);
        m_pages->removeWidget(page);
        page->hide();
        page->deleteLater();
    }
    const std::string validity = data.validityDateText();
    for (std::size_t i = 0; i < data.bets.size(); ++i) {
        static_cast<TombraSportsPlayGridPageView*>(m_pages->widget(static_cast<int>(i)))->configure(data.bets[i], validity);
    }
    if (m_pages->count() > 0) m_pages->setCurrentIndex(0);
    m_gridSelector->configure(data.bets, m_selectedBetId, false);
    updateSummary();
}

void TombraSportsMyGridsViewController::select(const std::string& betId) {
    m_selectedBetId = betId;
    updateSummary();
    const auto& bets = m_data->bets;
    const auto found = std::find_if(bets.begin(), bets.end(), [&](const TombraSportsBetUIModel& bet) { return bet.betId == betId; });
    m_pages->setCurrentIndex(found == bets.end() ? 0 : static_cast<int>(found - bets.begin()));
    m_gridSelector->configure(bets, m_selectedBetId, false);
}

void TombraSportsMyGridsViewController::updateSummary() {
    if (!m_data) return;
    m_summaryView->errorView()->hide();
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
