/*
 * Declares a module that borrows the application environment by reference, so the environment must
 * outlive the module and the factory it registers.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class SettingsDependenciesModule final : public DependenciesModule {
public:
    explicit SettingsDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    const AppEnvironment& m_environment;
};

}  // namespace quorva
