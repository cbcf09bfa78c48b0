/*
 * Turns the domain's promotions and the chosen category into what the screen shows: filter models,
 * section titles and list sections. It keeps no state, so the same input and the same resources
 * give the same output. The sections method builds on the two title methods and on the small row
 * and header helpers, which wrap their models in the common row type.
 */
#include "app/Feature/Promos/Presentation/PromosPresentationMapping.h"

#include "app/Utils/Resources/R.h"

#include "designsystem/core/TextCase.h"

namespace quorva {

namespace {

// The order here is the order of the filters on the screen.
constexpr PromoCategory kCategories[] = {PromoCategory::all, PromoCategory::offers, PromoCategory::products,
                                         PromoCategory::news, PromoCategory::partners};

PromoRowUIModel row(const PromoDomainModel& promo, int shimmerOffset) {
    return {PromoUIModel{promo.id, promo.active, promo.imageUrl, promo.actionURL, promo.actionType, promo.title,
                         shimmerOffset}};
}

// Uppercases by French rules. The uppercased text also becomes the row's identity, as a header is
// identified by its title.
PromoRowUIModel header(const std::string& title) {
    return {PromoHeaderUIModel{ZNTDesignSystem::uppercased(title, "fr_FR")}};
}

}  // namespace

std::vector<PromosFilterUIModel> PromosPresentationMapping::filters(PromoCategory selected) {
    namespace text = R::string::promos;
    namespace image = R::image;
    std::vector<PromosFilterUIModel> filters;
    // Each case must push one filter, because the line after the switch sets the selection on the
    // last one pushed. A new category needs an entry in kCategories and a case here.
    for (const auto category : kCategories) {
        switch (category) {
        case PromoCategory::all: filters.push_back({false, image::promosFilterAll(), text::promosFilterAll(), category}); break;
        case PromoCategory::offers:
            filters.push_back({false, image::promosFilterOffers(), text::promosFilterOffers(), category});
            break;
        case PromoCategory::products:
            filters.push_back({false, image::promosFilterProducts(), text::promosFilterProducts(), category});
            break;
        case PromoCategory::news: filters.push_back({false, image::promosFilterNews(), text::promosFilterNews(), category}); break;
        case PromoCategory::partners:
            filters.push_back({false, image::promosFilterPartners(), text::promosFilterPartners(), category});
            break;
        }
        filters.back().selected = category == selected;
    }
    return filters;
}

std::string PromosPresentationMapping::activeTitle(PromoCategory category) {
    namespace text = R::string::promos;
    switch (category) {
    case PromoCategory::all: return text::promosTitleActiveAll();
    case PromoCategory::offers: return text::promosTitleActiveOffers();
    case PromoCategory::products: return text::promosTitleActiveProducts();
    case PromoCategory::news: return text::promosTitleActiveNews();
    case PromoCategory::partners: return text::promosTitleActivePartners();
    }
    // Reached only when the value is none of the enumerators handled above.
    return text::promosTitleActiveAll();
}

std::string PromosPresentationMapping::inactiveTitle(PromoCategory category) {
    namespace text = R::string::promos;
    switch (category) {
    case PromoCategory::all: return text::promosTitleInactiveAll();
    case PromoCategory::offers: return text::promosTitleInactiveOffers();
    case PromoCategory::products: return text::promosTitleInactiveProducts();
    case PromoCategory::news: return text::promosTitleInactiveNews();
    case PromoCategory::partners: return text::promosTitleInactivePartners();
    }
    return text::promosTitleInactiveAll();
}

std::vector<PromosListSection> PromosPresentationMapping::sections(const PromosDomainModel& promos, PromoCategory category) {
    // Counts promotions, not rows, and isn't reset between sections: two current and three past
    // ones get 0, 1 and then 2, 3, 4. Headers and the empty row take no number.
    int shimmerOffset = 0;
    PromosListSection active{{PromoSection::active}, {header(activeTitle(category))}};
    for (const auto& promo : promos.activePromos) active.elements.push_back(row(promo, shimmerOffset++));
    // Tests the promotions and not the elements, which already hold the header.
    if (promos.activePromos.empty()) active.elements.push_back({EmptyPromoUIModel{}});
    std::vector<PromosListSection> sections{std::move(active)};
    // With no past promotions the whole section is left out, its header included, whereas the
    // current section is there in every case.
    if (!promos.inactivePromos.empty()) {
        PromosListSection inactive{{PromoSection::inactive}, {header(inactiveTitle(category))}};
        for (const auto& promo : promos.inactivePromos) inactive.elements.push_back(row(promo, shimmerOffset++));
        sections.push_back(std::move(inactive));
    }
    return sections;
}

}  // namespace quorva
