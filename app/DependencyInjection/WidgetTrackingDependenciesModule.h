/*
 * Keeps the app environment from construction on, so that registerDependencies can run later
 * without arguments.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class WidgetTrackingDependenciesModule final : public DependenciesModule {
public:
    explicit WidgetTrackingDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    // A reference, not a copy: the environment must outlive this module.
    const AppEnvironment& m_environment;
};

}  // namespace quorva
