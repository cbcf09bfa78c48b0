/*
 * Keeps a row of market-type chips beside a filter button and passes what the user does to the
 * callbacks of the screen. The screen calls updateFilters with the choices, chips and selection;
 * the first call builds the chip view, later ones only refill its model. A tap runs back through
 * onTapChip, while a choice made in the presented list arrives at didSelectFilter. The bar never
 * changes the selection by itself: it holds the old one until the screen calls updateFilters
 * again.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"

#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterContainerViewModel.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/NavigationController.h"

#include <QtCore/QEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

namespace quorva {

MarketTypeFilterBar::MarketTypeFilterBar(QWidget* parent) : QWidget(parent), m_filterButton(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(0);
    m_filterButton->setObjectName(kFilterButtonName);
    m_filterButton->setAutoRaise(true);
    m_filterButton->setIconSize(QSize(24, 24));
    connect(m_filterButton, &QToolButton::clicked, this, [this] {
        if (onTapFilterButton) onTapFilterButton();
    });
    // The chip bar, once made, takes all the width the button leaves.
    layout->addWidget(m_filterButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    applyAppearance();
}

MarketTypeFilterBar::~MarketTypeFilterBar() = default;

// Can run repeatedly. setPalette raises a palette change, which changeEvent passes over, so this
// does not call itself again.
void MarketTypeFilterBar::applyAppearance() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    setPalette(palette);
    setAutoFillBackground(true);
    const auto icon = ResourceLookup::image(R::image::sportsFilterFilterIcon(), QSize(24, 24));
    m_filterButton->setIcon(icon ? QIcon(QPixmap::fromImage(*icon)) : QIcon());
}

void MarketTypeFilterBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Named colours and images: an appearance change takes them again.
    if (event->type() == QEvent::StyleChange) applyAppearance();
}

void MarketTypeFilterBar::updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                                        const std::vector<ChipFilterUIModel>& chipFilters,
                                        std::optional<std::int64_t> selectedMarketTypeId) {
    m_filters = filters;
    m_selectedMarketTypeId = selectedMarketTypeId;
    // The chip view and its tap handler outlive later updates, and the bar keeps the height it
    // took on the first one.
    if (m_chipModel) {
        m_chipModel->setChipFilters(chipFilters);
        return;
    }
    m_chipModel = std::make_shared<ChipFilterContainerViewModel>(
        chipFilters, std::nullopt, [this](const ChipFilterUIModel& chip) {
            // Cleared before the screen answers, so a list refreshed inside onTapChip finds no
            // event open. The list pointer is tested again afterwards because it turns null if
            // that answer destroys the list.
            if (m_list) m_list->expandedEventIds().clear();
            if (onTapChip) onTapChip(chip);
            if (m_list) m_list->scrollToTop();
        });
    m_chipBar = new ChipFilterContainerView(m_chipModel, this);
    // Index 0 puts the chips before the button, and stretch 1 against its 0 gives them the spare
    // width. The cast holds because the constructor installs a QHBoxLayout.
    static_cast<QHBoxLayout*>(layout())->insertWidget(0, m_chipBar, 1);
    setFixedHeight(m_chipBar->sizeHint().height());
}

bool MarketTypeFilterBar::scrollToChip(const BaseMarketTypeFilterUIModel& filter) {
    if (!m_chipModel) return false;
    const auto chip = ChipFilterUIMapping::chipFor(filter, m_chipModel->chipFilters());
    if (!chip) return false;
    m_chipModel->setChipFilterToScroll(chip);
    return true;
}

void MarketTypeFilterBar::presentFilter(platform::ui::ViewController& from,
                                        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue) {
    auto* navigation = from.navigationController();
    if (!navigation) return;
    // The bar is passed twice, as the delegate and as the QObject whose lifetime guards it.
    auto filter = std::make_shared<MarketTypeFilterViewController>(this, this, std::move(mainQueue));
    navigation->present(std::make_shared<ZNTNavigationController>(filter), true);
}

void MarketTypeFilterBar::didSelectFilter(const BaseMarketTypeFilterUIModel& filter) {
    // The screen answers first, so if it calls updateFilters here, the chip is looked up among the
    // new chips. A type without a chip leaves the list where it is.
    if (onSelectFilter) onSelectFilter(filter);
    if (scrollToChip(filter) && m_list) m_list->scrollToTop();
}

std::vector<BaseMarketTypeFilterUIModel> MarketTypeFilterBar::filters() const {
    return m_filters.value_or(std::vector<BaseMarketTypeFilterUIModel>{});
}

std::optional<BaseMarketTypeFilterUIModel> MarketTypeFilterBar::selectedFilter() const {
    // Worked out on each call from the last update; before the first one there are no choices, so
    // the result is none.
    return ChipFilterUIMapping::selectedFilter(filters(), m_selectedMarketTypeId);
}

}  // namespace quorva
