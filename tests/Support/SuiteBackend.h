#pragma once

#include "tests/Support/BackendProcess.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// One backend stand-in for a suite of web-page tests: started in SetUpTestSuite, stopped in
// TearDownTestSuite; a test whose backend did not start fails with the reason.
struct SuiteBackend {
    static void start(const std::vector<std::string>& arguments = {}) {
        // The web engine refuses its sandbox to root, which test machines often are.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        try {
            process = std::make_unique<BackendProcess>(arguments);
        } catch (const std::exception& error) {
            startError = error.what();
        }
    }
    static void stop() { process.reset(); }
    static std::string url() { return process->url(); }

    static inline std::unique_ptr<BackendProcess> process;
    static inline std::string startError;
};

}  // namespace testsupport
