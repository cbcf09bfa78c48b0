#pragma once

#include "platform/storage/Bundle.h"
#include "platform/storage/PlatformPaths.h"

#include <string>
#include <vector>

namespace quorva {

// Where this deployment's backend lives: the bundle's "ProjectConfiguration"/"Backend"
// dictionary, whose base URL the environment variable QUORVA_BACKEND_URL replaces (the run
// script points the app at the local backend that way). Every built-in default URL of the
// backend's endpoints, and the remote-configuration document, hang off this base.
struct DeploymentConfiguration {
    static constexpr const char* kBackendUrlVariable = "QUORVA_BACKEND_URL";

    std::string backendBaseUrl;        // ends with "/"
    std::string remoteConfigUrl;       // the remote-configuration document
    std::string analyticsCollectUrl;   // where technical hits are sent
    std::string attributionUrl;        // where attribution packages are sent

    static DeploymentConfiguration load(const platform::Bundle& bundle,
                                        const platform::PlatformPaths::Environment& environment);
    // Loaded once from the main bundle and the process environment.
    static const DeploymentConfiguration& shared();

    // The base URL followed by a path relative to it.
    std::string backendUrl(const std::string& path) const { return backendBaseUrl + path; }
    // Host of the base URL; empty when it has none.
    std::string backendHost() const;
    // The backend is the local stand-in, serving its pages over plain http on 127.0.0.1: the
    // demo run and the end-to-end tests. Never so for the operator's backend.
    bool isLocalStandIn() const;
    // The operator's own sites: the backend's host, where its pages live, and its two public
    // sites. Pages elsewhere (social networks, partners) are other parties'.
    std::vector<std::string> operatorHosts() const;
};

}  // namespace quorva
