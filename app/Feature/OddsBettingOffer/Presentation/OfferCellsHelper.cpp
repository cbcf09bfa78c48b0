/*
 * Gives each offer row a filled table cell. registerCells has to run first on a table: it ties
 * each reuse identifier to a factory, which for most kinds takes a cell made ahead before building
 * one. Then cell() finds the kind of model a row holds, dequeues a cell of the matching class,
 * fills it and hands it the screen's listener. When the dequeue gives null, a blank cell is
 * returned, so callers always get something to draw.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"

#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketDescriptionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellSpares.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Lists/OpenBetsSectionHeaderView.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"
#include "app/Utils/Views/SeparatorTableViewCell.h"

#include <QtWidgets/QPushButton>

namespace quorva {

namespace {

// A cell made ahead, when one waits.
template <class Cell>
void registerCode(platform::ui::TableView& tableView, const NibResource& nib) {
    // The factory runs later, when the table needs a cell, so it keeps the identifier and not
    // `nib`, a reference that may not outlive this call. Spares are looked up at that moment, so
    // cells made after the registration are found too.
    tableView.registerCell(R::reuseIdentifierOf(nib), [identifier = R::reuseIdentifierOf(nib)] {
        platform::ui::TableViewCell* spare = OfferCellSpares::take(identifier);
        // A spare comes back as the base class. Whoever makes spares must therefore build the same
        // class as `Cell` under this identifier, since the dequeue calls below ask for that class.
        return spare ? spare : new Cell;
    });
}

}  // namespace

// The two kinds of table share the first six cells. cell() does not know which kind it is filling,
// so event and separator rows belong only in tables registered with `isMatchDetails` false.
void OfferCellsHelper::registerCells(platform::ui::TableView& tableView, bool isMatchDetails) {
    registerCode<MarketDescriptionTableViewCell>(tableView, R::nib::marketDescriptionTableViewCell());
    registerCode<ThreeColumnsTableViewCell>(tableView, R::nib::threeColumnsTableViewCell());
    registerCode<TwoColumnsTableViewCell>(tableView, R::nib::twoColumnsTableViewCell());
    registerCode<OneColumnTableViewCell>(tableView, R::nib::oneColumnTableViewCell());
    registerCode<ShowMoreOrLessTableViewCell>(tableView, R::nib::showMoreOrLessTableViewCell());
    registerCode<PromoPageTableViewCell>(tableView, R::nib::promoPageTableViewCell());
    if (isMatchDetails) {
        // Registered for the match screen to dequeue itself; cell() has no branch that uses it.
        registerCode<MatchMarketSectionTableViewCell>(tableView, R::nib::matchMarketSectionTableViewCell());
    } else {
        registerCode<EventDetailsTableViewCell>(tableView, R::nib::eventDetailsTableViewCell());
        // The separator is the one cell that does not go through registerCode, so it never takes a
        // spare.
        SeparatorTableViewCell::registerInterface();
        R::registerCell(tableView, R::nib::separatorTableViewCell());
    }
    // Needed by both kinds of table: sectionHeaderView dequeues under this same identifier.
    tableView.registerHeaderFooter(OpenBetsSectionHeaderView::reuseIdentifier,
                                   [] { return new OpenBetsSectionHeaderView; });
}

// Shared by the three column layouts. `Model` must have an eventId, a marketId and an optional
// marketTypeId; the outcomes come separately, because each model holds them in its own shape and
// the callers bring them to one vector. The template can stay in this file as it is private and
// used only here.
template <class Cell, class Model>
platform::ui::TableViewCell* OfferCellsHelper::outcomeCell(platform::ui::TableView& tableView,
                                                           platform::ui::IndexPath at, const NibResource& nib,
                                                           const Model& model,
                                                           const std::vector<std::optional<OutcomeUIModel>>& outcomes,
                                                           TemplatesTableViewCellDelegate* delegate) {
    auto* cell = R::dequeueReusableCell<Cell>(tableView, nib, at);
    if (!cell) return new platform::ui::TableViewCell;
    // A reused cell still holds what its last row left in it, so the outcomes, the ids and the
    // listener are set each time, the listener even when it is null.
    cell->configureOutcomes(outcomes, model.eventId, model.marketId);
    cell->delegate = delegate;
    if (model.marketTypeId) {
        // For market type 1 the name ends in "outcomeline_1".
        cell->setObjectName(QStringLiteral("vod.evidavozide.match.outcomeline_%1").arg(*model.marketTypeId));
    }
    return cell;
}

platform::ui::TableViewCell* OfferCellsHelper::threeColumnsCell(platform::ui::TableView& tableView,
                                                                platform::ui::IndexPath at,
                                                                const ThreeColumnsOneLineUIModel& model,
                                                                TemplatesTableViewCellDelegate* delegate) {
    return outcomeCell<ThreeColumnsTableViewCell>(tableView, at, R::nib::threeColumnsTableViewCell(), model, model.outcomes, delegate);
}

platform::ui::TableViewCell* OfferCellsHelper::twoColumnsCell(platform::ui::TableView& tableView,
                                                              platform::ui::IndexPath at,
                                                              const TwoColumnsOneLineUIModel& model,
                                                              TemplatesTableViewCellDelegate* delegate) {
    // The braces copy the model's outcomes into the vector outcomeCell takes. That vector lasts
    // only until the call returns, so the cell must not keep a reference to it.
    return outcomeCell<TwoColumnsTableViewCell>(tableView, at, R::nib::twoColumnsTableViewCell(), model,
                                                {model.outcomes.begin(), model.outcomes.end()}, delegate);
}

platform::ui::TableViewCell* OfferCellsHelper::oneColumnCell(platform::ui::TableView& tableView,
                                                             platform::ui::IndexPath at,
                                                             const OneColumnXLinesUIModel& model,
                                                             TemplatesTableViewCellDelegate* delegate) {
    // The same temporary vector, here with a single entry: one row shows one outcome.
    return outcomeCell<OneColumnTableViewCell>(tableView, at, R::nib::oneColumnTableViewCell(), model, {model.outcome}, delegate);
}

platform::ui::TableViewCell* OfferCellsHelper::marketDescriptionCell(platform::ui::TableView& tableView,
                                                                     platform::ui::IndexPath at,
                                                                     const MarketDescriptionUIModel& model) {
    auto* cell = R::dequeueReusableCell<MarketDescriptionTableViewCell>(
        tableView, R::nib::marketDescriptionTableViewCell(), at);
    if (!cell) return new platform::ui::TableViewCell;
    // Index 12 with the title "1N2" gives "N°12 1N2". The text is joined as UTF-8, which is what
    // fromStdString expects.
    cell->marketLabel()->setText(QString::fromStdString("N°" + std::to_string(model.index) + " " + model.title));
    // The name goes on the label and not on the cell, and since the type id is not optional here,
    // it is replaced at each reuse.
    cell->marketLabel()->setObjectName(
        QStringLiteral("vod.evidavozide.match.market.typeLabel_%1").arg(model.marketTypeId));
    return cell;
}

platform::ui::TableViewCell* OfferCellsHelper::showMoreOrLessCell(platform::ui::TableView& tableView,
                                                                  platform::ui::IndexPath at,
                                                                  const ShowMoreOrLessUIModel& model,
                                                                  ShowMoreOrLessTableViewCellDelegate* delegate) {
    auto* cell = R::dequeueReusableCell<ShowMoreOrLessTableViewCell>(
        tableView, R::nib::showMoreOrLessTableViewCell(), at);
    if (!cell) return new platform::ui::TableViewCell;
    // The cell keeps the state and the id as well as its look, so that it can tell later which
    // block it stands for.
    cell->showMoreState = model.showMoreState;
    cell->identifier = model.id;
    cell->delegate = delegate;
    // Only `expanded` gives true; every other state is drawn as collapsed.
    cell->update(model.showMoreState == ShowMoreState::expanded);
    cell->setObjectName(QStringLiteral("vod.evidavozide.sports.showmore_%1").arg(model.id));
    return cell;
}

// A row holds exactly one kind of model, so at most one of these tests succeeds and their order
// does not matter. A new kind needs a branch here and a registration in registerCells, else it
// falls through to the blank cell at the end.
platform::ui::TableViewCell* OfferCellsHelper::cell(const OfferListRow& row, platform::ui::TableView& tableView,
                                                    platform::ui::IndexPath indexPath,
                                                    const OfferCellDelegates& delegates) {
    if (const auto* details = row.as<EventDetailsUIModel>()) {
        auto* cell = R::dequeueReusableCell<EventDetailsTableViewCell>(
            tableView, R::nib::eventDetailsTableViewCell(), indexPath);
        if (!cell) return new platform::ui::TableViewCell;
        // The id comes from the row's own model, not from the eventId inside eventDetails.
        cell->eventId = details->eventId;
        cell->configure(details->eventDetails);
        cell->delegate = delegates.eventDetails;
        return cell;
    }
    if (const auto* model = row.as<ThreeColumnsOneLineUIModel>()) {
        return threeColumnsCell(tableView, indexPath, *model, delegates.outcomes);
    }
    if (const auto* model = row.as<TwoColumnsOneLineUIModel>()) {
        return twoColumnsCell(tableView, indexPath, *model, delegates.outcomes);
    }
    if (const auto* model = row.as<OneColumnXLinesUIModel>()) {
        return oneColumnCell(tableView, indexPath, *model, delegates.outcomes);
    }
    // A separator has nothing to fill in, so the model is only tested for and not kept.
    if (row.as<SeparatorUIModel>()) {
        if (auto* cell = R::dequeueReusableCell<SeparatorTableViewCell>(
                tableView, R::nib::separatorTableViewCell(), indexPath)) {
            return cell;
        }
        return new platform::ui::TableViewCell;
    }
    if (const auto* model = row.as<MarketDescriptionUIModel>()) {
        return marketDescriptionCell(tableView, indexPath, *model);
    }
    if (const auto* model = row.as<ShowMoreOrLessUIModel>()) {
        return showMoreOrLessCell(tableView, indexPath, *model, delegates.showMoreOrLess);
    }
    if (const auto* model = row.as<PromoPageUIModel>()) {
        auto* cell = R::dequeueReusableCell<PromoPageTableViewCell>(
            tableView, R::nib::promoPageTableViewCell(), indexPath);
        if (!cell) return new platform::ui::TableViewCell;
        cell->configure(*model);
        cell->delegate = delegates.promoPage;
        return cell;
    }
    // Market section headers are the match screen's own choice.
    return new platform::ui::TableViewCell;
}

// Two kinds have a figure of their own; all others, event headers included, share 44.
double OfferCellsHelper::estimatedHeight(const OfferListRow& row) {
    if (row.as<MarketSectionHeaderUIModel>()) return 46;
    if (row.as<ThreeColumnsOneLineUIModel>()) return 48;
    return 44;
}

OpenBetsSectionHeaderView* OfferCellsHelper::sectionHeaderView(platform::ui::TableView& tableView,
                                                               const DateSectionHeaderUIModel& header) {
    auto* view = R::dequeueReusableHeaderFooterView<OpenBetsSectionHeaderView>(
        tableView, OpenBetsSectionHeaderView::reuseIdentifier);
    // A fresh header stands in when the table has none to give, as the title needs a real
    // OpenBetsSectionHeaderView and a blank view would not do.
    if (!view) view = new OpenBetsSectionHeaderView;
    view->titleLabel()->setText(QString::fromStdString(header.title));
    return view;
}

}  // namespace quorva
