/*
 * Declares a dependency module that holds the application environment by reference, so the
 * environment has to outlive the module.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class MenuDependencies final : public DependenciesModule {
public:
    explicit MenuDependencies(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    const AppEnvironment& m_environment;
};

}  // namespace quorva
