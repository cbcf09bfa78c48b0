/*
 * Declares the module that registers the widget reload services.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class WidgetReloadDependenciesModule final : public DependenciesModule {
public:
    explicit WidgetReloadDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    // Kept by reference and captured by the factories, so it must outlive them.
    const AppEnvironment& m_environment;
};

}  // namespace quorva
