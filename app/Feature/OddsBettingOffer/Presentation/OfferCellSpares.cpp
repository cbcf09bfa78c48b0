#include "app/Feature/OddsBettingOffer/Presentation/OfferCellSpares.h"

#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "designsystem/ZNTImages.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace quorva {

namespace {

// A few milliseconds per step: the player may tap between two.
constexpr int kCellsPerStep = 2;
constexpr std::size_t kFlagsPerStep = 6;

std::unordered_map<std::string, std::vector<QPointer<platform::ui::TableViewCell>>>& spares() {
    static auto& waiting = *new std::unordered_map<std::string, std::vector<QPointer<platform::ui::TableViewCell>>>;
    return waiting;
}

// Drops the cells gone with the widget they waited under.
std::vector<QPointer<platform::ui::TableViewCell>>& pool(const std::string& reuseIdentifier) {
    auto& cells = spares()[reuseIdentifier];
    std::erase_if(cells, [](const auto& cell) { return cell.isNull(); });
    return cells;
}

}  // namespace

void OfferCellSpares::make(QWidget& parking, const std::string& reuseIdentifier, const Factory& factory, int count) {
    auto& cells = pool(reuseIdentifier);
    while (static_cast<int>(cells.size()) < count) {
        platform::ui::TableViewCell* cell = factory();
        cell->setParent(&parking);
        cell->hide();
        // Polished now: the first showing of the widget they wait under would polish them all.
        cell->ensurePolished();
        cells.emplace_back(cell);
    }
}

platform::ui::TableViewCell* OfferCellSpares::take(const std::string& reuseIdentifier) {
    auto& cells = pool(reuseIdentifier);
    if (cells.empty()) return nullptr;
    platform::ui::TableViewCell* cell = cells.back();
    cells.pop_back();
    return cell;
}

int OfferCellSpares::waiting(const std::string& reuseIdentifier) {
    return static_cast<int>(pool(reuseIdentifier).size());
}

std::vector<std::function<void()>> OfferCellSpares::stepsAhead(const std::function<QWidget*()>& parking) {
    // A sport's first screenful on a tall window: an event's header and its outcomes line per
    // event, a few lines of two outcomes.
    const std::tuple<std::string, Factory, int> kinds[] = {
        {R::reuseIdentifierOf(R::nib::eventDetailsTableViewCell()), [] { return new EventDetailsTableViewCell; }, 10},
        {R::reuseIdentifierOf(R::nib::threeColumnsTableViewCell()), [] { return new ThreeColumnsTableViewCell; }, 10},
        {R::reuseIdentifierOf(R::nib::twoColumnsTableViewCell()), [] { return new TwoColumnsTableViewCell; }, 2}};
    std::vector<std::function<void()>> steps;
    for (const auto& [identifier, factory, count] : kinds) {
        for (int made = 0; made < count; made += kCellsPerStep) {
            steps.push_back([parking, identifier, factory, upTo = std::min(count, made + kCellsPerStep)] {
                if (QWidget* parent = parking()) make(*parent, identifier, factory, upTo);
            });
        }
    }
    // The competitions' flags at the size an event's header draws them.
    const auto flags = ZNTDesignSystem::ZNTImages::names("Flag");
    for (std::size_t first = 0; first < flags.size(); first += kFlagsPerStep) {
        const auto last = std::min(flags.size(), first + kFlagsPerStep);
        steps.push_back([some = std::vector(flags.begin() + static_cast<std::ptrdiff_t>(first),
                                            flags.begin() + static_cast<std::ptrdiff_t>(last))] {
            const QSize side(EventInformationsView::kFlagSide, EventInformationsView::kFlagSide);
            for (const auto& name : some) ZNTDesignSystem::ZNTImages::image(name, side);
        });
    }
    return steps;
}

}  // namespace quorva
