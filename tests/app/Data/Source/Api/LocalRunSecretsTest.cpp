// The secrets scripts/run makes for a local run: the app's secured provider opens them and the
// backend, started on the same folder, accepts the client certificate they hold.
#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Security/DeploymentSecrets.h"
#include "app/Data/Source/Security/SecurityKeyDataSource.h"

#include "platform/concurrency/SerialQueue.h"
#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ChildProcess.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/SourceDirectory.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <sys/stat.h>

namespace quorva {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs the script on `folder`; the secrets file it prints.
std::string makeSecrets(const fs::path& folder) {
    // The folder is the script's one argument. Its error output is captured so that a failed run
    // can show it in the expectation below.
    testsupport::ChildProcess::Options options;
    options.arguments = {(test::sourceDirectory() / "scripts" / "dev-secrets").string(), folder.string()};
    options.captureErrors = true;
    testsupport::ChildProcess script("/bin/bash", options);
    // The deadline is a point on the steady clock, so a change of the system time neither shortens
    // nor stretches the minute.
    const auto exit = script.waitForExit(Clock::now() + std::chrono::seconds(60));
    EXPECT_EQ(exit.status, 0) << exit.errors;
    // Just the first line counts as the path. Without a newline find() gives npos, and substr()
    // then returns the whole output.
    return exit.output.substr(0, exit.output.find('\n'));
}

unsigned permissions(const fs::path& path) {
    // The braces zero the structure, so when lstat() fails the function returns 0, besides the
    // failed expectation. lstat() looks at a symbolic link itself and not at its target, so a link
    // among the secrets is judged by its own mode.
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    // The mask drops the file type bits, so a directory with mode 040700 compares equal to 0700.
    return status.st_mode & 0777;
}

std::string contents(const fs::path& path) { return test::readTextFile(path); }

TEST(LocalRunSecrets, MadeOnceOwnerOnlyAndTheBackendAcceptsTheClientTheAppPresents) {
    test::TemporaryDirectory home;
    // The test creates neither of the two lower levels, so the script has to make the parent as
    // well.
    const fs::path folder = home.path() / "quorva-sport" / "dev-secrets";
    const std::string secretsFile = makeSecrets(folder);
    ASSERT_EQ(secretsFile, (folder / "secrets.json").string());

    EXPECT_EQ(permissions(folder), 0700u);
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(permissions(entry.path()), 0600u);
    }
    EXPECT_FALSE(fs::exists(folder / "ca-key.pem")) << "the authority's key is not kept";

    // Later runs reuse the set as it is; a set left incomplete is made again.
    const std::string first = contents(folder / "secrets.json");
    EXPECT_EQ(makeSecrets(folder), secretsFile);
    EXPECT_EQ(contents(folder / "secrets.json"), first);
    // Taking away one file is enough to make the set incomplete. secrets.json must then differ
    // too, which shows that the whole set was renewed and not just the lost file put back.
    fs::remove(folder / "server.pem");
    EXPECT_EQ(makeSecrets(folder), secretsFile);
    EXPECT_NE(contents(folder / "secrets.json"), first);
    EXPECT_TRUE(fs::exists(folder / "server.pem"));

    // The app reads the texts by their names.
    auto secrets = std::make_shared<DeploymentSecrets>(fs::path(secretsFile));
    // The names come from the reader's own constants, so a name that the script writes differently
    // from what the app asks for fails here.
    for (const char* name : {SecurityKeyDataSource::kClientCertificatePassphraseName, SecurityKeyDataSource::kWagerSigningKeyName}) {
        const auto text = secrets->text(name);
        ASSERT_TRUE(text.isSuccess()) << text.error().message;
        EXPECT_GE(text.value().size(), 32u) << name;
    }

    // The backend, given the same folder as the local run gives it, checks the certificate the
    // app's secured provider presents; its web pages answer without one, as to a browser.
    testsupport::BackendProcess backend({"--tls-port", "0", "--tls-cert", (folder / "server.pem").string(), "--tls-key",
                                         (folder / "server-key.pem").string(), "--tls-client-ca",
                                         (folder / "ca.pem").string(), "--tls-pages", "open"});
    // The client trusts the authority the script made, which the backend is also given for
    // checking client certificates.
    platform::CurlHttpTransportConfiguration trust;
    trust.caBundlePath = (folder / "ca.pem").string();
    auto queue = std::make_shared<testsupport::PumpedQueue>();
    auto factory = std::make_shared<MoyaProviderFactory>(
        std::make_shared<SecurityKeyDataSource>(secrets, std::make_shared<platform::SerialQueue>("keys"),
                                                std::make_shared<platform::SerialQueue>("extraction")),
        secrets, std::make_shared<platform::CurlHttpTransport>(trust), queue, std::make_shared<platform::SystemClock>());
    // The same echo path is asked with and without the certificate, so only the certificate can
    // explain the difference. The last path starts with /pages/ but climbs out of it, so a rule
    // that looked at the prefix alone would wrongly open the echo page.
    const struct {
        const char* path;
        bool secured;
        bool answered;
    } cases[] = {{"/_test/echo", true, true},
                 {"/_test/echo", false, false},
                 {"/pages/virement-gains", false, true},
                 {"/pages/../_test/echo", false, false}};
    for (const auto& c : cases) {
        const bool secured = c.secured;
        SCOPED_TRACE(std::string(c.path) + (secured ? " with the client certificate" : " without it"));
        std::promise<MoyaProviderFactory::ProviderResult> promise;
        auto future = promise.get_future();
        factory->getProvider(secured, [&promise](MoyaProviderFactory::ProviderResult result) { promise.set_value(std::move(result)); });
        // getProvider() answers through a callback. The bounded wait turns an answer that does not
        // come into a failed test instead of a hang.
        ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        const auto provider = future.get();
        ASSERT_TRUE(provider.isSuccess()) << provider.error().message;
        std::optional<platform::HttpResult> answer;
        provider.value()->request(ZNTApiTarget{platform::Url(*backend.tlsUrl() + c.path), ZNTApiTarget::Maintenance{}},
                                  [&](platform::HttpResult result) { answer = std::move(result); });
        // The HTTP answer is waited for by running the queue the factory was given, unlike the
        // provider above, which a future hands over.
        ASSERT_TRUE(queue->runUntil([&] { return answer.has_value(); }));
        // A refusal may show as a failed request or as a status other than 200, and both count as
        // not answered. isSuccess() comes first because the status is read from a successful
        // result.
        EXPECT_EQ(answer->isSuccess() && answer->value().statusCode == 200, c.answered);
    }
}

}  // namespace
}  // namespace quorva
