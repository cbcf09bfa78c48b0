/*
 * Declares the slip stream's use case together with the repositories and signals it draws on, all
 * passed in through one struct. The public method builds the stream, and the two private readers
 * serve it at the start and at each download.
 */
#pragma once

#include "app/Data/Source/Livescore/LivescoreRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/TombraSportsMyBets/Domain/TombraSportsMyBetsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// Instances must be owned by a shared_ptr: the stream takes weak_from_this, which is empty
// otherwise, and each read would then come back absent.
class TombraSportsMyBetsUseCase final : public TombraSportsMyBetsUseCaseProtocol,
                                        public std::enable_shared_from_this<TombraSportsMyBetsUseCase> {
public:
    struct Dependencies {
        std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository;
        std::shared_ptr<TombraSportsRepositoryProtocol> tombraSportsRepository;
        // Each gives its current value at once, then one value per installed database.
        platform::Publisher<bool> offerDownloads;
        platform::Publisher<bool> resultDownloads;
        // Used only when the live-score flag is on.
        std::shared_ptr<LivescoreRepositoryProtocol> livescoreRepository;
        // The pool-game live-score flag, read once per stream.
        std::function<bool()> isLivescoreEnabled;
    };

    explicit TombraSportsMyBetsUseCase(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    platform::Publisher<Value> observeValidatedBetSlip(const std::string& id) override;

private:
    // Absent when no stored slip has this id.
    std::optional<TombraSportsValidatedBetSlipDataModel> readSlip(const std::string& id) const;
    // Absent when the slip is missing or when the grid of its draw cannot be read; a slip is not
    // given without its grid.
    Value read(const std::string& id) const;

    Dependencies m_deps;
};

}  // namespace quorva
