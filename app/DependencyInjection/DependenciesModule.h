#pragma once

namespace quorva {

// One feature's registrations in the service locator. Registering only stores factories:
// nothing is built until it is first resolved.
class DependenciesModule {
public:
    virtual ~DependenciesModule() = default;
    virtual void registerDependencies() = 0;
};

}  // namespace quorva
