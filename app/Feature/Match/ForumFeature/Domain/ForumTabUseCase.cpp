/*
 * Turns an event id and a page type into the forum tab's address, or into the names used to track
 * it. Both public paths start from the same lookup, which reads either a stored bet or the offer
 * and yields a product with the sport first and the competition second. The address path then
 * writes that product into the query as Base64 of its JSON. Nothing is cached, so each call looks
 * the event up again and can give none once the event or bet is gone.
 */
#include "app/Feature/Match/ForumFeature/Domain/ForumTabUseCase.h"

#include "designsystem/core/DateFormatter.h"

#include "platform/core/Base64.h"

namespace quorva {

namespace {

std::string descriptionText(platform::Date end) {
    const auto& formatter = ZNTDesignSystem::DateFormatter::dayMonthHourMinute();
    return formatter.string(end);
}

}  // namespace

// Missing sport or competition names of a stored bet become empty labels instead of being dropped,
// so both categories are present in either branch and eventLabels can index them.
std::optional<ForumProduct> ForumTabUseCase::product(std::int64_t eventId, ForumSourcePageType sourcePageType) {
    if (sourcePageType == ForumSourcePageType::detailsLive) {
        const auto bet = m_validatedBetSlipRepository->getOddsBettingValidatedBet(eventId);
        if (!bet) return std::nullopt;
        return ForumProduct{{{bet->sportName.value_or(""), 0}, {bet->compName.value_or(""), 1}},
                            std::to_string(bet->eventId), bet->eventName, descriptionText(bet->finTs)};
    }
    // Every page type other than detailsLive ends up here.
    const auto event = m_matchUseCase->getEventWithoutMarket(eventId);
    if (!event) return std::nullopt;
    return ForumProduct{{{event->competition.sport.sport, 0}, {event->competition.comp, 1}},
                        std::to_string(event->eventId), event->match, descriptionText(event->finTs)};
}

std::optional<ForumEventLabels> ForumTabUseCase::eventLabels(std::int64_t eventId, ForumSourcePageType sourcePageType) {
    const auto found = product(eventId, sourcePageType);
    if (!found) return std::nullopt;
    // The fields are filled by position: index 1 is the competition and index 0 the sport, so
    // reordering the categories in product() would swap the tracked names.
    return ForumEventLabels{found->name, found->productCategories[1].label, found->productCategories[0].label};
}

std::optional<platform::Url> ForumTabUseCase::getForumUrl(std::int64_t eventId, ForumSourcePageType sourcePageType) {
    const auto found = product(eventId, sourcePageType);
    if (!found) return std::nullopt;
    return forumUrl(m_configurationUseCase->forumMatchTabUrl(), eventId, *found);
}

std::optional<platform::Url> ForumTabUseCase::forumUrl(const platform::Url& base, std::int64_t eventId,
                                                       const ForumProduct& product) {
    // With id 42, a base ending in "/match/?x=1#top" is cut to "/match/", then becomes
    // "/match/42?headless=true&product=...". No separator is added before the id, so the base's
    // path has to end with its own slash.
    std::string text = base.absoluteString();
    // Any query or fragment of the base gives way to the forum's own query, after the event id.
    if (const auto cut = text.find_first_of("?#"); cut != std::string::npos) text.erase(cut);
    text += std::to_string(eventId);
    // Kept in a local so that begin() and end() below belong to the same string.
    const auto json = product.json();
    text += "?headless=true&product=" + platform::base64Encode(std::vector<std::uint8_t>(json.begin(), json.end()));
    return platform::Url::fromString(text);
}

}  // namespace quorva
