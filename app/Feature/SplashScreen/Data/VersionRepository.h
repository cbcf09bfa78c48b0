#pragma once

#include "platform/storage/Bundle.h"

#include <string>

namespace quorva {

class VersionRepositoryProtocol {
public:
    virtual ~VersionRepositoryProtocol() = default;
    virtual std::string appVersion() const = 0;
    virtual std::string releaseId() const = 0;
    virtual std::string buildNumber() const = 0;
    // appVersion "-" releaseId "+" buildNumber
    std::string fullVersion() const { return appVersion() + "-" + releaseId() + "+" + buildNumber(); }
};

// The installed app's version facts, read from the bundle's information dictionary each time.
class VersionRepository final : public VersionRepositoryProtocol {
public:
    explicit VersionRepository(const platform::Bundle& bundle = platform::Bundle::main()) : m_bundle(bundle) {}

    std::string appVersion() const override;
    std::string releaseId() const override;
    std::string buildNumber() const override;

private:
    const platform::Bundle& m_bundle;
};

}  // namespace quorva
