#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"
#include "platform/concurrency/OrderedWriter.h"

#include <memory>

namespace quorva {

// The writer of the cart's store, on a thread of its own, for the process's life.
std::shared_ptr<platform::OrderedWriter> cartStoreWriter();

class DematDependenciesModule final : public DependenciesModule {
public:
    explicit DematDependenciesModule(const AppEnvironment& environment) : m_environment(environment) {}
    void registerDependencies() override;

private:
    const AppEnvironment& m_environment;
};

}  // namespace quorva
