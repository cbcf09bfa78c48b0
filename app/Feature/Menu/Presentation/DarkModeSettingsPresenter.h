/*
 * Links the appearance screen to the stored setting. On appearance the stored mode is read and
 * selected in the view; a pick that differs from it is saved, applied through the use case, shown
 * and tracked. Both use cases are used without a null check, so they must be supplied.
 */
#pragma once

#include "app/Feature/Menu/Domain/DarkModeTrackingUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeSettingUseCaseProtocol.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsPresenterProtocol.h"

#include <memory>

namespace quorva {

// Shows the stored choice; a new pick is stored, then announced, so the app restyles at once.
class DarkModeSettingsPresenter final : public DarkModeSettingsPresenterProtocol {
public:
    DarkModeSettingsPresenter(std::shared_ptr<DarkModeSettingUseCaseProtocol> darkModeUseCase,
                              std::shared_ptr<DarkModeTrackingUseCaseProtocol> trackingUseCase)
        : m_darkModeUseCase(std::move(darkModeUseCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

    void setView(std::weak_ptr<DarkModeSettingsViewProtocol> view) override { m_view = std::move(view); }

    void viewWillAppear() override {
        const DarkModeSetting stored = m_darkModeUseCase->darkModeRepository().getDarkModeSetting();
        if (const auto view = m_view.lock()) view->select(stored);
        m_trackingUseCase->trackScreen();
    }

    void didSelect(DarkModeSetting mode) override {
        auto& repository = m_darkModeUseCase->darkModeRepository();
        // Tapping the mode already stored ends here, with nothing saved or tracked. With dark
        // stored, a first tap on light goes through all the steps below and a second one stops at
        // this line.
        if (repository.getDarkModeSetting() == mode) return;
        repository.save(mode);
        m_darkModeUseCase->setRawMode(mode);
        if (const auto view = m_view.lock()) view->select(mode);
        m_trackingUseCase->trackClick(mode);
    }

private:
    // Weak because the controller owns the presenter; a shared pointer would form a cycle.
    std::weak_ptr<DarkModeSettingsViewProtocol> m_view;
    std::shared_ptr<DarkModeSettingUseCaseProtocol> m_darkModeUseCase;
    std::shared_ptr<DarkModeTrackingUseCaseProtocol> m_trackingUseCase;
};

}  // namespace quorva
