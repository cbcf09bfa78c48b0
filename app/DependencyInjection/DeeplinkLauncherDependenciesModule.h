/*
 * Declares the module that registers the deep link launcher; it refers to the environment without
 * owning it, so that must outlive it.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class DeeplinkLauncherDependenciesModule final : public DependenciesModule {
public:
    explicit DeeplinkLauncherDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    const AppEnvironment& m_environment;
};

}  // namespace quorva
