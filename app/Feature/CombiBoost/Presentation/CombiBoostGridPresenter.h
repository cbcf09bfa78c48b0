#pragma once

#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCaseProtocol.h"
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// The combi-boost grid screen: its level rows, description, steps and conditions, read again
// from the offer and the configuration at each appearance.
class CombiBoostGridPresenter {
public:
    CombiBoostGridPresenter(std::shared_ptr<CombiBoostGridUseCaseProtocol> combiBoostUseCase,
                            std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase);

    void attachView(CombiBoostGridViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }

    void loadGrid();
    // The minimum odds per selection and the cap on the extra winnings ("- -" without a cap).
    std::string footerText() const;

private:
    // From the offer: the steps and the conditions name the same figure.
    std::string minimumOddsText() const;

    std::shared_ptr<CombiBoostGridUseCaseProtocol> m_combiBoostUseCase;
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
    CombiBoostGridViewProtocol* m_view = nullptr;
};

}  // namespace quorva
