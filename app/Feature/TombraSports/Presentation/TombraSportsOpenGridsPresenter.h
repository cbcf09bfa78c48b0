#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsOpenGridsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewProtocol.h"

#include <memory>

namespace quorva {

// The open grids by sport; a tap checks the grid's status again before anything opens.
class TombraSportsOpenGridsPresenter : public std::enable_shared_from_this<TombraSportsOpenGridsPresenter> {
public:
    TombraSportsOpenGridsPresenter(std::shared_ptr<TombraSportsOpenGridsUseCaseProtocol> useCase,
                                   std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase)
        : m_useCase(std::move(useCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

    void attachView(TombraSportsOpenGridsViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    TombraSportsOpenGridsViewProtocol* view() const { return m_view; }
    void setCoordinator(std::weak_ptr<TombraSportsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    void viewWillAppear();
    void reload();
    void updateGoToMyGrids();
    void didSelectGrid(std::int64_t numTirInterne);
    void goToMyGrids();
    void showGridError(bool isCancelled);
    // The bet-slip area has closed: grids validated meanwhile change the page.
    void dematDidClose();

    // Sections in the sports' order; a grid whose sport is not listed is in none.
    static std::vector<TombraSportsSportSectionUIModel> sections(const std::vector<TombraSportsSportDomainModel>& sports,
                                                                 const std::vector<TombraSportsGridDomainModel>& grids);

private:
    std::shared_ptr<TombraSportsOpenGridsUseCaseProtocol> m_useCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    std::weak_ptr<TombraSportsCoordinatorProtocol> m_coordinator;
    TombraSportsOpenGridsViewProtocol* m_view = nullptr;
};

}  // namespace quorva
