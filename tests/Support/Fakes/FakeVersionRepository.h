#pragma once

#include "app/Feature/SplashScreen/Data/VersionRepository.h"

#include <string>
#include <utility>

namespace quorva::test {

// A running version without a bundle to read it from.
class FakeVersionRepository final : public VersionRepositoryProtocol {
public:
    FakeVersionRepository() = default;
    explicit FakeVersionRepository(std::string version) : m_version(std::move(version)) {}
    std::string appVersion() const override { return m_version; }
    std::string releaseId() const override { return "r17"; }
    std::string buildNumber() const override { return "812"; }

private:
    std::string m_version = "4.2.0";
};

}  // namespace quorva::test
