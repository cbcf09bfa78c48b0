#pragma once

#include "app/Feature/PromosPages/Data/PromosPagesRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Feature/SplashScreen/Domain/FetchPromoPageUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace quorva {

// The start-up download of the promotion pages, never waited for. A failed download is tried
// again after a growing delay (0, then 5, 10, 15 s by default); after five failures in the
// life of the process nothing more is downloaded. One shared instance.
class FetchPromoPageUseCase final : public FetchPromoPageUseCaseProtocol,
                                    public std::enable_shared_from_this<FetchPromoPageUseCase> {
public:
    static constexpr int kMaxAttempts = 5;

    FetchPromoPageUseCase(std::shared_ptr<PromosPagesRepositoryProtocol> promosPagesRepository,
                          std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                          std::shared_ptr<const VersionRepositoryProtocol> versionRepository,
                          std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                          std::chrono::milliseconds defaultLaunchRetryInterval = std::chrono::seconds(5));

    // Cancels the planned download, if any, and plans the next one.
    void scheduleFetch() override;
    // Downloads now; a failure counts and plans again.
    void fetch();

    int fetchAttemptsCount() const { return m_fetchAttemptsCount; }
    bool hasPendingFetch() const { return m_hasPendingFetch; }

private:
    std::shared_ptr<PromosPagesRepositoryProtocol> m_promosPagesRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const VersionRepositoryProtocol> m_versionRepository;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::chrono::milliseconds m_defaultLaunchRetryInterval;
    int m_fetchAttemptsCount = 0;
    // A planned download runs only while its number is still the latest.
    std::uint64_t m_planNumber = 0;
    bool m_hasPendingFetch = false;
};

}  // namespace quorva
