/*
 * Decides whether a stored slip can be shared and reports the answer through a completion.
 * getBetSlipValidationStatus runs the local checks first and asks the remote cart service only if
 * they leave the cart unconfirmed; the reply then goes to onServiceCart. Both read the slip by id
 * and type through getValidatedBetSlip, and both finish a positive check with
 * potentialWinningsStatus. The object must be owned by a shared_ptr, since the pending request
 * refers to it weakly.
 */
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareUseCase.h"

#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

namespace {

// Returns a copy, so the result stays valid after the searched list is gone. If an id occurs
// twice, the first slip wins.
template <class Slip>
std::optional<Slip> findById(const std::vector<Slip>& slips, const std::string& id) {
    const auto found = std::find_if(slips.begin(), slips.end(), [&id](const Slip& slip) { return slip.id == id; });
    if (found == slips.end()) return std::nullopt;
    return *found;
}

}  // namespace

BetShareUseCase::BetShareUseCase(std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                                 std::shared_ptr<ServiceCartRepositoryProtocol> serviceCartRepository,
                                 std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                 std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> tombraSportsRepository,
                                 JoinGrid joinGrid)
    : m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)),
      m_serviceCartRepository(std::move(serviceCartRepository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_tombraSportsRepository(std::move(tombraSportsRepository)),
      m_joinGrid(std::move(joinGrid)) {}

std::optional<BaseValidatedBetSlipDomainModel> BetShareUseCase::getValidatedBetSlip(const std::string& betSlipId,
                                                                                    const BetSlipType& type) {
    // The list type carried by an odds-betting kind does not matter: the id is the key.
    if (std::holds_alternative<BetSlipType::OddsBetting>(type.value)) {
        auto slip = findById(m_validatedBetSlipRepository->getOddsBettingValidatedBetSlips(), betSlipId);
        if (!slip) return std::nullopt;
        return BaseValidatedBetSlipDomainModel{std::move(*slip)};
    }
    if (std::holds_alternative<BetSlipType::BoostedOdds>(type.value)) {
        auto slip = findById(m_validatedBetSlipRepository->getBoostedOddsValidatedBetSlips(), betSlipId);
        if (!slip) return std::nullopt;
        return BaseValidatedBetSlipDomainModel{std::move(*slip)};
    }
    const auto stored = findById(m_validatedBetSlipRepository->getTombraSportsValidatedBetSlips(), betSlipId);
    if (!stored) return std::nullopt;
    const auto grid = m_tombraSportsRepository->getGrid(stored->numtirInterne);
    // A pool-game slip is of use only with its grid, so one whose grid is not available counts as
    // not found, even though the slip itself is stored.
    if (!grid) return std::nullopt;
    return BaseValidatedBetSlipDomainModel{m_joinGrid(*stored, *grid)};
}

BetSlipValidationStatus BetShareUseCase::potentialWinningsStatus(const BaseValidatedBetSlipDomainModel& slip) {
    const bool isPool = std::holds_alternative<TombraSportsValidatedBetSlipDomainModel>(slip.slip);
    // The threshold itself is included: 50000.0 is flagged and 49999.99 is not. A pool-game slip
    // comes out as validated whatever its winnings.
    if (!isPool && slip.totalWinnings() >= kPotentialWinningsThreshold) return BetSlipValidationStatus::maxPotentialWinnings;
    return BetSlipValidationStatus::validated;
}

// Returns true only when a request was handed to the cart service. With false, the completion has
// already been called, before this method returned.
bool BetShareUseCase::getBetSlipValidationStatus(const std::string& betSlipId, const BetSlipType& type,
                                                 ValidationCompletion completion) {
    const auto slip = getValidatedBetSlip(betSlipId, type);
    if (!slip) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::betShareDataBetSlipNotFound, "BetSlip not found for " + betSlipId);
        completion(platform::err(BetShareError::betSlipNotFound));
        return false;
    }
    // Tested before the pool-game check, so a cancelled pool slip that has no result date is
    // reported as cancelled and not as awaiting its result.
    if (slip->resultStatus() == BetSlipResultStatus::canceled) {
        completion(platform::ok(BetSlipValidationStatus::canceled));
        return false;
    }
    if (const auto* pool = std::get_if<TombraSportsValidatedBetSlipDomainModel>(&slip->slip); pool && !pool->resultedDate) {
        completion(platform::ok(BetSlipValidationStatus::tombraSportsNotResulted));
        return false;
    }
    // The remote check is skipped if the slip already carries the confirmation or the
    // configuration does not require it. Either way only the winnings threshold is left to test.
    if (!slip->isServiceCartValidated() && m_configurationUseCase->isBetShareServiceCartRequired()) {
        // A slip stored without a cart id cannot be found by the service; no request is sent.
        if (slip->serviceCartUId().empty()) {
            completion(platform::err(BetShareError::serviceCartNotFound));
            return false;
        }
        // A weak reference lets the use case be destroyed while a request is pending. It would be
        // empty from the start if no shared_ptr owned this object.
        std::weak_ptr<BetShareUseCase> weakSelf = weak_from_this();
        m_serviceCartRepository->getServiceCart(
            slip->serviceCartUId(),
            [weakSelf, betSlipId, type, completion = std::move(completion)](ServiceCartRemoteDataSourceProtocol::GetResult result) {
                const auto self = weakSelf.lock();
                // If the use case is gone by now, the completion is not called.
                if (!self) return;
                self->onServiceCart(betSlipId, type, result, completion);
            });
        return true;
    }
    completion(platform::ok(potentialWinningsStatus(*slip)));
    return false;
}

void BetShareUseCase::onServiceCart(const std::string& betSlipId, const BetSlipType& type,
                                    const ServiceCartRemoteDataSourceProtocol::GetResult& result,
                                    const ValidationCompletion& completion) {
    if (result.isFailure()) {
        const auto& error = result.error();
        // Only a 404 status says that the cart does not exist. A 500, or a failure of another
        // kind, becomes serviceCartOther.
        const bool notFound = error.kind == ServiceCartDataError::Kind::apiStatus && error.statusCode == 404;
        completion(platform::err(notFound ? BetShareError::serviceCartNotFound : BetShareError::serviceCartOther));
        return;
    }
    // Nothing is saved in this case, so the next check of the slip asks the service again.
    if (result.value().status != ServiceCartDataModel::Status::validated) {
        completion(platform::ok(BetSlipValidationStatus::notValidated));
        return;
    }
    // The slip is read again: it may have changed or gone while the service answered, and
    // the copy read before the call must not overwrite a newer one.
    auto current = getValidatedBetSlip(betSlipId, type);
    if (!current) {
        completion(platform::err(BetShareError::betSlipNotFound));
        return;
    }
    current->setServiceCartValidated(true);
    // Saved before the completion runs, so a check started from inside it already finds the cart
    // confirmed.
    m_validatedBetSlipRepository->save(*current);
    // Uses the slip just read, so the threshold is tested against its current winnings and not
    // those from before the request.
    completion(platform::ok(potentialWinningsStatus(*current)));
}

}  // namespace quorva
