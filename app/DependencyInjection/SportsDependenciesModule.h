/*
 * Declares the module that registers the sports offer's services.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class SportsDependenciesModule final : public DependenciesModule {
public:
    explicit SportsDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    // Held by reference, and captured by the factories: it must outlive them.
    const AppEnvironment& m_environment;
};

}  // namespace quorva
