#pragma once

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingUseCase.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsUseCaseProtocol.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"

#include "platform/core/Url.h"
#include "platform/reactive/Cancellable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The boosted-odds tab: the sport chips, one section per boosted odd of the chosen sports, the
// footers kept in step with the boosted-odds cart, the tab's hits and the regulator notice.
class BoostedOddsPresenter : public std::enable_shared_from_this<BoostedOddsPresenter> {
public:
    struct Routes {
        // The empty view's button.
        std::function<void()> goToHome;
        // The player-help page, outside the app.
        std::function<void(const platform::Url&)> openUrl;
    };

    BoostedOddsPresenter(std::shared_ptr<BoostedOddsUseCaseProtocol> boostedOddsUseCase,
                         std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase,
                         std::shared_ptr<ArjelUseCaseProtocol> arjelUseCase,
                         std::shared_ptr<BoostedOddsTrackingUseCaseProtocol> trackingUseCase);

    void setRoutes(Routes routes) { m_routes = std::move(routes); }

    // The notice follows the shared state while a view is attached.
    void attachView(BoostedOddsViewProtocol* view);
    void detachView();
    bool hasView() const { return m_view != nullptr; }
    // The notice as it stands now, for a screen about to appear.
    void showCurrentArjelState();

    void reloadData(const std::vector<SportFilterUIModel>& sports);
    // -1 for the all-sports chip.
    void didSelectSport(std::int64_t sportId, const std::vector<SportFilterUIModel>& sports);
    void didTapBoostedOdds(std::int64_t marketBonusId, bool isSelected,
                           const std::optional<BoostedOddsTrackingData>& trackingData,
                           const std::vector<SportFilterUIModel>& sports);
    void didAppear();
    void didTapGoToHome();
    void didTapArjelFooter();

    // Absent means all sports.
    static std::optional<std::vector<std::int64_t>> selectedSportIds(const std::vector<SportFilterUIModel>& sports);
    // The footer row of the first section of that boosted odd.
    static std::optional<BoostedOddsRowPosition> footerIndexPath(std::int64_t marketBonusId,
                                                                 const std::vector<BoostedOddsSection>& data);

private:
    using Selection = std::optional<std::set<std::int64_t>>;

    static Selection selectionOf(const std::vector<SportFilterUIModel>& sports);
    void updateSportFilter(const Selection& selectedSportIds, bool track);
    void loadOffers(std::int64_t marketBonusId, bool reloadAll, const Selection& selectedSportIds);

    std::shared_ptr<BoostedOddsUseCaseProtocol> m_boostedOddsUseCase;
    std::shared_ptr<BoostedOddsCartUseCaseProtocol> m_boostedOddsCartUseCase;
    std::shared_ptr<ArjelUseCaseProtocol> m_arjelUseCase;
    std::shared_ptr<BoostedOddsTrackingUseCaseProtocol> m_trackingUseCase;
    BoostedOddsViewProtocol* m_view = nullptr;
    platform::Cancellable m_arjelObservable;
    Routes m_routes;
};

}  // namespace quorva
