/*
 * Declares how the forum tab obtains its address and its tracking names, behind an interface that
 * presenters can hold without knowing the sources. The page type passed with each call picks the
 * source of the event, and both calls answer none when that source has no such event. The
 * implementation shares ownership of its three collaborators and keeps no state of its own between
 * calls.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Match/ForumFeature/Domain/ForumProduct.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/core/Url.h"

#include <memory>
#include <optional>

namespace quorva {

// Which screen holds the forum tab: its event comes from the offer or from a stored bet.
enum class ForumSourcePageType { match, detailsLive };

// The event's names as the forum tab tracks them.
struct ForumEventLabels {
    // The order of these fields matters: the struct is built by position, with the event first.
    std::string event;
    std::string competition;
    std::string sport;
    bool operator==(const ForumEventLabels&) const = default;
};

class ForumTabUseCaseProtocol {
public:
    virtual ~ForumTabUseCaseProtocol() = default;
    // None also when the assembled text does not parse as an address.
    virtual std::optional<platform::Url> getForumUrl(std::int64_t eventId, ForumSourcePageType sourcePageType) = 0;
    // For a stored bet the competition or the sport may be an empty string, since the bet can lack
    // either name.
    virtual std::optional<ForumEventLabels> eventLabels(std::int64_t eventId, ForumSourcePageType sourcePageType) = 0;
};

class ForumTabUseCase final : public ForumTabUseCaseProtocol {
public:
    ForumTabUseCase(std::shared_ptr<MatchUseCaseProtocol> matchUseCase,
                    std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository)
        : m_matchUseCase(std::move(matchUseCase)),
          m_configurationUseCase(std::move(configurationUseCase)),
          m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)) {}

    std::optional<platform::Url> getForumUrl(std::int64_t eventId, ForumSourcePageType sourcePageType) override;
    std::optional<ForumEventLabels> eventLabels(std::int64_t eventId, ForumSourcePageType sourcePageType) override;

    // The lookup shared by the two overrides; the end date goes into the description as formatted
    // text.
    std::optional<ForumProduct> product(std::int64_t eventId, ForumSourcePageType sourcePageType);
    // The base, the event id, then exactly the query "headless=true&product=<Base64 of the JSON>".
    static std::optional<platform::Url> forumUrl(const platform::Url& base, std::int64_t eventId,
                                                 const ForumProduct& product);

private:
    // Asked for page types other than detailsLive.
    std::shared_ptr<MatchUseCaseProtocol> m_matchUseCase;
    // Read on each getForumUrl call, so the base address is not remembered here.
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    // Asked for detailsLive only.
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
};

}  // namespace quorva
