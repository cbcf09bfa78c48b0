#pragma once

#include "tests/Support/TestCertificates.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace quorva::test {

// The deployment's client certificate beside the player's data, as the bundle names it: the
// remote cart service's code images need it.
inline void installClientCertificate(const std::filesystem::path& data, const testsupport::TestCertificates& certificates) {
    namespace fs = std::filesystem;
    const auto writePrivate = [](const fs::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    };
    fs::create_directories(data);
    writePrivate(data / "client.p12", certificates.clientPkcs12);
    writePrivate(data / "secrets.json", nlohmann::json{{"hedv-rz", testsupport::TestCertificates::kPassphrase},
                                                       {"mobile_client_certificate.p12", "client.p12"}}
                                            .dump());
}

}  // namespace quorva::test
