#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListRow.h"
#include "app/Feature/OddsBettingOffer/Presentation/TemplatesTableViewCellDelegate.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCellDelegate.h"
#include "app/Utils/Lists/DateSectionHeaderUIModel.h"
#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include "platform/ui/TableView.h"

#include <vector>

namespace quorva {

class OpenBetsSectionHeaderView;

// Who hears the cells of an offer list: each cell gets the listener of its own kind, when the
// screen is one.
struct OfferCellDelegates {
    TemplatesTableViewCellDelegate* outcomes = nullptr;
    EventDetailsTableViewCellDelegate* eventDetails = nullptr;
    ShowMoreOrLessTableViewCellDelegate* showMoreOrLess = nullptr;
    PromoPageTableViewCellDelegate* promoPage = nullptr;

    template <class Screen>
    static OfferCellDelegates of(Screen* screen) {
        return {dynamic_cast<TemplatesTableViewCellDelegate*>(screen),
                dynamic_cast<EventDetailsTableViewCellDelegate*>(screen),
                dynamic_cast<ShowMoreOrLessTableViewCellDelegate*>(screen),
                dynamic_cast<PromoPageTableViewCellDelegate*>(screen)};
    }
};

// The one place where offer rows become table cells: registration, the cell of a row filled
// from its model, estimated heights and the day headers. Stateless.
class OfferCellsHelper {
public:
    // The match screen (`isMatchDetails`) has market-type headers in place of event headers and
    // separator rows.
    static void registerCells(platform::ui::TableView& tableView, bool isMatchDetails);
    // A plain empty cell for a row the table cannot give a cell of the right class for.
    static platform::ui::TableViewCell* cell(const OfferListRow& row, platform::ui::TableView& tableView,
                                             platform::ui::IndexPath indexPath, const OfferCellDelegates& delegates);
    static double estimatedHeight(const OfferListRow& row);
    static OpenBetsSectionHeaderView* sectionHeaderView(platform::ui::TableView& tableView,
                                                        const DateSectionHeaderUIModel& header);

    static platform::ui::TableViewCell* threeColumnsCell(platform::ui::TableView& tableView, platform::ui::IndexPath at,
                                                         const ThreeColumnsOneLineUIModel& model,
                                                         TemplatesTableViewCellDelegate* delegate);
    static platform::ui::TableViewCell* twoColumnsCell(platform::ui::TableView& tableView, platform::ui::IndexPath at,
                                                       const TwoColumnsOneLineUIModel& model,
                                                       TemplatesTableViewCellDelegate* delegate);
    static platform::ui::TableViewCell* oneColumnCell(platform::ui::TableView& tableView, platform::ui::IndexPath at,
                                                      const OneColumnXLinesUIModel& model,
                                                      TemplatesTableViewCellDelegate* delegate);
    static platform::ui::TableViewCell* marketDescriptionCell(platform::ui::TableView& tableView,
                                                              platform::ui::IndexPath at,
                                                              const MarketDescriptionUIModel& model);
    static platform::ui::TableViewCell* showMoreOrLessCell(platform::ui::TableView& tableView, platform::ui::IndexPath at,
                                                           const ShowMoreOrLessUIModel& model,
                                                           ShowMoreOrLessTableViewCellDelegate* delegate);

private:
    template <class Cell, class Model>
    static platform::ui::TableViewCell* outcomeCell(platform::ui::TableView& tableView, platform::ui::IndexPath at,
                                                    const NibResource& nib, const Model& model,
                                                    const std::vector<std::optional<OutcomeUIModel>>& outcomes,
                                                    TemplatesTableViewCellDelegate* delegate);
};

}  // namespace quorva
