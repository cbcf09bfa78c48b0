#pragma once

#include "app/Feature/Menu/Domain/DarkModeSettingUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeUseCaseProtocol.h"
#include "platform/reactive/PassthroughSubject.h"

#include <memory>

namespace quorva {

// One instance for the app, under both its interfaces: the settings screens assign the choice
// on the object the app coordinator watches. rawMode() reads the stored choice. Main thread
// only; observers run within the assignment.
class DarkModeUseCase final : public DarkModeUseCaseProtocol, public DarkModeSettingUseCaseProtocol {
public:
    explicit DarkModeUseCase(std::shared_ptr<DarkModeRepositoryProtocol> darkModeRepository)
        : m_darkModeRepository(std::move(darkModeRepository)) {}

    std::int64_t rawMode() const override { return rawValue(m_darkModeRepository->getDarkModeSetting()); }
    platform::Cancellable observeRawMode(std::function<void(std::int64_t)> onChange) override {
        return m_rawMode.sink([onChange = std::move(onChange)](const DarkModeSetting& setting) {
            onChange(rawValue(setting));
        });
    }
    void setRawMode(DarkModeSetting setting) override { m_rawMode.send(setting); }
    DarkModeRepositoryProtocol& darkModeRepository() override { return *m_darkModeRepository; }

private:
    std::shared_ptr<DarkModeRepositoryProtocol> m_darkModeRepository;
    platform::PassthroughSubject<DarkModeSetting> m_rawMode;
};

}  // namespace quorva
