/*
 * Declares the module that registers the shared services; it keeps a reference to the environment,
 * which its registered factories go on using.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class CommonDependenciesModule final : public DependenciesModule {
public:
    explicit CommonDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    const AppEnvironment& m_environment;
};

}  // namespace quorva
