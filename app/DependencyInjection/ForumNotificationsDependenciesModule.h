/*
 * Declares a final module whose registration step works from a borrowed environment: only a
 * reference is held, so the environment must outlive the module.
 */
#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"

namespace quorva {

class ForumNotificationsDependenciesModule final : public DependenciesModule {
public:
    explicit ForumNotificationsDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    const AppEnvironment& m_environment;
};

}  // namespace quorva
