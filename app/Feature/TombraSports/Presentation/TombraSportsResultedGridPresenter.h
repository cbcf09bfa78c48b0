#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsResultedGridUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridViewProtocol.h"

#include <cstdint>
#include <memory>

namespace quorva {

// One finished grid, read again at each appearance. A draw that cannot be found shows
// nothing and tracks nothing; a found one tracks its page even without a view.
class TombraSportsResultedGridPresenter {
public:
    TombraSportsResultedGridPresenter(std::shared_ptr<TombraSportsResultedGridUseCaseProtocol> useCase,
                                      std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase)
        : m_useCase(std::move(useCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

    void attachView(TombraSportsResultedGridViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }

    void load(std::int64_t numTirInterne);

private:
    std::shared_ptr<TombraSportsResultedGridUseCaseProtocol> m_useCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    TombraSportsResultedGridViewProtocol* m_view = nullptr;
};

}  // namespace quorva
