/*
 * Checks how the app obtains its network providers, plain or presenting a client certificate, and
 * how it reads the secrets the second kind needs. The factory tests share one backend whose TLS
 * listener wants a client certificate from a throw-away authority, while each test has its own
 * secrets folder, factory and transport. Providers and keys arrive through callbacks turned into
 * futures, whereas HTTP answers are awaited by running the test's queue. Failures are also looked
 * up in the process-wide crash reporter, so both fixtures reset it before each test. The last
 * tests use the secrets class directly, without a backend.
 */
#include "app/Data/Source/Api/CredentialsPlugin.h"
#include "app/Data/Source/Api/MoyaProviderFactory.h"
#include "app/Data/Source/Api/NetworkLoggerPlugin.h"
#include "app/Data/Source/Security/DeploymentSecrets.h"
#include "app/Data/Source/Security/SecurityKeyDataSource.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/storage/PlatformPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>

namespace quorva {
namespace {

using testsupport::TestCertificates;
namespace fs = std::filesystem;

// By default only the owner may read and write the file. Wider modes are passed on purpose, to see
// the secrets refused.
void writePrivate(const fs::path& path, const std::string& content, fs::perms perms = fs::perms::owner_read |
                                                                                   fs::perms::owner_write) {
    test::writeTextFile(path, content);
    // This replaces the whole mode, so the result does not depend on the process's umask.
    fs::permissions(path, perms);
}

// Blocks until a callback has fulfilled the promise, and records a failure after 20 seconds. get()
// moves the value out, so a future can be awaited here only once.
template <class T>
T await(std::future<T>& future) {
    EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return future.get();
}

// The certificates and the backend process are made once for the suite. Everything that caches,
// such as the factory, is made anew for each test, so no provider carries over from one test to
// the next.
class MoyaProviderFactoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The certificates come first because the backend's arguments name files in their
        // directory.
        s_certificates = std::make_unique<TestCertificates>();
        // Port 0 leaves the choice of a free port to the system, so the tests ask tlsUrl() for the
        // address. The authority that signed the server certificate is also the one client
        // certificates are checked against.
        s_backend = std::make_unique<testsupport::BackendProcess>(std::vector<std::string>{
            "--tls-port", "0", "--tls-cert", s_certificates->serverCertificateFile.string(), "--tls-key",
            s_certificates->serverKeyFile.string(), "--tls-client-ca", s_certificates->caCertificateFile.string()});
    }
    static void TearDownTestSuite() {
        // The backend goes first, since the certificate files are removed together with
        // s_certificates.
        s_backend.reset();
        s_certificates.reset();
    }

    void SetUp() override {
        // The reporter outlives a test, and an error left by an earlier one would satisfy the
        // check that a failure was recorded.
        platform::CrashReporter::shared().reset();
        platform::CurlHttpTransportConfiguration configuration;
        configuration.caCertificatesPem = s_certificates->caCertificatePem;
        m_transport = std::make_shared<platform::CurlHttpTransport>(configuration);
        // No secrets file exists yet at this point. A test that needs one calls writeSecrets(),
        // before or after its first request for a provider.
        m_secrets = std::make_shared<DeploymentSecrets>(m_directory / "secrets.json");
        // The key reader and the factory share one secrets object, so the pass phrase and the
        // archive it opens come from the same folder.
        m_factory = std::make_shared<MoyaProviderFactory>(
            std::make_shared<SecurityKeyDataSource>(m_secrets, std::make_shared<platform::SerialQueue>("keys"),
                                                    std::make_shared<platform::SerialQueue>("extraction")),
            m_secrets, m_transport, m_queue, std::make_shared<platform::SystemClock>());
    }

    // Writes a complete, working set. The JSON gives the pass phrase under one name and, under the
    // archive's resource name, a file name relative to the JSON's own folder. `perms` applies to
    // the JSON alone, and the archive stays private to its owner.
    void writeSecrets(fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
        writePrivate(m_directory / "client.p12", s_certificates->clientPkcs12);
        writePrivate(m_directory / "secrets.json",
                     nlohmann::json{{"hedv-rz", TestCertificates::kPassphrase},
                                    {"mobile_client_certificate.p12", "client.p12"}}
                         .dump(),
                     perms);
    }

    // Turns the factory's callback into a return value, so a test can ask several times in a row
    // and compare the answers.
    MoyaProviderFactory::ProviderResult provider(bool isSecured) {
        std::promise<MoyaProviderFactory::ProviderResult> promise;
        auto future = promise.get_future();
        m_factory->getProvider(isSecured, [&promise](MoyaProviderFactory::ProviderResult result) {
            promise.set_value(std::move(result));
        });
        return await(future);
    }

    // Sends a request to the listener that checks certificates, so success depends on what the
    // given provider presents.
    platform::HttpResult echoOverTls(const MoyaProvider& provider) {
        std::optional<platform::HttpResult> result;
        provider.request(ZNTApiTarget{platform::Url(*s_backend->tlsUrl() + "/_test/echo"), ZNTApiTarget::Maintenance{}},
                         [&](platform::HttpResult r) { result = std::move(r); });
        // The callback writes to a local variable, so the queue is run here until it has done so.
        EXPECT_TRUE(m_queue->runUntil([&] { return result.has_value(); }));
        // Without an answer the caller gets a failed result, and can examine it like a refusal.
        return result.value_or(platform::HttpResult(platform::err(platform::HttpError{})));
    }

    static std::unique_ptr<TestCertificates> s_certificates;
    static std::unique_ptr<testsupport::BackendProcess> s_backend;
    // Declared before the other per-test members and therefore destroyed after them, so the folder
    // outlasts the objects that hold paths into it.
    test::TemporaryDirectory m_directory;
    std::shared_ptr<testsupport::PumpedQueue> m_queue = std::make_shared<testsupport::PumpedQueue>();
    std::shared_ptr<platform::CurlHttpTransport> m_transport;
    std::shared_ptr<DeploymentSecrets> m_secrets;
    std::shared_ptr<MoyaProviderFactory> m_factory;
};
std::unique_ptr<TestCertificates> MoyaProviderFactoryTest::s_certificates;
std::unique_ptr<testsupport::BackendProcess> MoyaProviderFactoryTest::s_backend;

TEST_F(MoyaProviderFactoryTest, Plain_SameProviderEveryTimeWithThreeDefaultPlugins) {
    const auto first = provider(false);
    const auto second = provider(false);
    ASSERT_TRUE(first.isSuccess() && second.isSuccess());
    // The providers themselves are compared, not their contents: the second request must return
    // the object the first one made.
    EXPECT_EQ(first.value(), second.value());
    EXPECT_EQ(first.value()->plugins().size(), 3u);
}

// One factory goes through the whole sequence, which shows that a failure is not remembered: the
// request after writeSecrets() succeeds without a new factory.
TEST_F(MoyaProviderFactoryTest, Secured_MissingSecretsFailsClearlyThenRetriesOnceTheFileExists) {
    const auto missing = provider(true);
    ASSERT_TRUE(missing.isFailure());
    EXPECT_NE(missing.error().message.find("missing"), std::string::npos) << missing.error().message;
    EXPECT_FALSE(platform::CrashReporter::shared().recordedErrors().empty());

    // The plain provider reaches the certificate-checking listener only to be refused.
    EXPECT_TRUE(echoOverTls(*provider(false).value()).isFailure());

    writeSecrets();
    const auto secured = provider(true);
    ASSERT_TRUE(secured.isSuccess()) << secured.error().message;
    // This is one plugin more than the plain provider's three, and the next check shows that the
    // extra one stands last.
    EXPECT_EQ(secured.value()->plugins().size(), 4u);
    EXPECT_TRUE(dynamic_cast<const CredentialsPlugin*>(secured.value()->plugins().back().get()));
    // The plain provider failed on this same listener a moment ago, so a 200 here shows that the
    // client certificate was presented and accepted.
    const auto answer = echoOverTls(*secured.value());
    ASSERT_TRUE(answer.isSuccess()) << answer.error().detail;
    EXPECT_EQ(answer.value().statusCode, 200);

    // The secured provider is kept once made, like the plain one, and the two are kept apart.
    EXPECT_EQ(provider(true).value(), secured.value());
    EXPECT_NE(provider(false).value(), secured.value());
}

TEST_F(MoyaProviderFactoryTest, Secured_RefusesSecretsReadableByOthers) {
    // This makes the mode 0644. The contents are the valid ones, so only the permissions can cause
    // the failure.
    writeSecrets(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const auto result = provider(true);
    ASSERT_TRUE(result.isFailure());
    EXPECT_NE(result.error().message.find("group or others"), std::string::npos) << result.error().message;
}

TEST_F(MoyaProviderFactoryTest, Secured_WrongPassphraseFails) {
    writeSecrets();
    // Only the JSON is replaced. The archive from writeSecrets() is still found, so the failure
    // comes from opening it and not from a missing file.
    writePrivate(m_directory / "secrets.json",
                 nlohmann::json{{"hedv-rz", "wrong"}, {"mobile_client_certificate.p12", "client.p12"}}.dump());
    const auto result = provider(true);
    ASSERT_TRUE(result.isFailure());
    EXPECT_NE(result.error().message.find("pass phrase"), std::string::npos);
}

TEST(NetworkLoggerPluginTest, MasksCredentialHeadersAndSummarisesBinaryBodies) {
    EXPECT_EQ(NetworkLoggerPlugin::loggedHeaderValue("X-Signature", "abc"), "<masked>");
    EXPECT_EQ(NetworkLoggerPlugin::loggedHeaderValue("Authorization", "Bearer x"), "<masked>");
    EXPECT_EQ(NetworkLoggerPlugin::loggedHeaderValue("Accept", "image/png"), "image/png");
    // The letters P and K and three escaped bytes make 5. The byte 0xff does not occur in UTF-8
    // text, so this body could not be logged as such.
    EXPECT_EQ(NetworkLoggerPlugin::loggedBody(std::string("PK\x03\x04\xff", 5)), "<5 bytes>");
    EXPECT_EQ(NetworkLoggerPlugin::loggedBody("{}"), "{}");
}

// ---- Security-key reader ----------------------------------------------------------------

class SecurityKeyDataSourceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::CrashReporter::shared().reset(); }

    // Waits for the reader's callback. A failed read arrives as empty text and not as an error, so
    // the tests tell the reasons apart by what the crash reporter recorded.
    static std::string read(SecurityKeyDataSource& reader, const std::string& name) {
        std::promise<std::string> promise;
        auto future = promise.get_future();
        reader.get(name, [&promise](std::string key) { promise.set_value(std::move(key)); });
        return await(future);
    }

    test::TemporaryDirectory m_directory;
};

TEST_F(SecurityKeyDataSourceTest, Get_ReadsOnceThenAnswersFromTheCache) {
    writePrivate(m_directory / "s.json", R"({"hedv-rz":"phrase"})");
    SecurityKeyDataSource reader(std::make_shared<DeploymentSecrets>(m_directory / "s.json"),
                                 std::make_shared<platform::SerialQueue>("keys"),
                                 std::make_shared<platform::SerialQueue>("extraction"));
    EXPECT_EQ(read(reader, "hedv-rz"), "phrase");
    // With the file gone, the second answer can come only from what the reader kept.
    fs::remove(m_directory / "s.json");
    EXPECT_EQ(read(reader, "hedv-rz"), "phrase");
}

TEST_F(SecurityKeyDataSourceTest, Get_FailureGivesEmptyTextLogsAndIsNotCached) {
    // The file is valid but lacks the name asked for. Its one value, x, serves below to show that
    // the message does not quote the file's contents.
    writePrivate(m_directory / "s.json", R"({"other":"x"})");
    SecurityKeyDataSource reader(std::make_shared<DeploymentSecrets>(m_directory / "s.json"),
                                 std::make_shared<platform::SerialQueue>("keys"),
                                 std::make_shared<platform::SerialQueue>("extraction"));
    EXPECT_EQ(read(reader, "welr-nuhj"), "");
    const auto errors = platform::CrashReporter::shared().recordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].domain, "Znt.Technical.Data.SecurityKey.Secret.Retrieval");
    const auto description = std::get<std::string>(errors[0].userInfo.at("NSLocalizedDescription"));
    // rfind() with position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(description.rfind("Error for image named welr-nuhj: ", 0), 0u) << description;
    EXPECT_EQ(description.find("\"x\""), std::string::npos);  // no secret value in the log

    // The same reader now finds the name, so neither the empty answer nor the file's earlier
    // contents were held on to.
    writePrivate(m_directory / "s.json", R"({"welr-nuhj":"signing"})");
    EXPECT_EQ(read(reader, "welr-nuhj"), "signing");
}

TEST_F(SecurityKeyDataSourceTest, Get_ExtractionThatNeverAnswersTimesOutToEmptyText) {
    writePrivate(m_directory / "s.json", R"({"hedv-rz":"phrase"})");
    // Work on this queue never runs: the extraction never answers.
    SecurityKeyDataSource reader(std::make_shared<DeploymentSecrets>(m_directory / "s.json"),
                                 std::make_shared<platform::SerialQueue>("keys"),
                                 std::make_shared<platform::ManualQueue>(), std::chrono::milliseconds(50));
    // The reader gives up after the 50 milliseconds passed above and still calls back, so a caller
    // is not left waiting.
    EXPECT_EQ(read(reader, "hedv-rz"), "");
    const auto errors = platform::CrashReporter::shared().recordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(std::get<std::string>(errors[0].userInfo.at("NSLocalizedDescription")).find("timed out"),
              std::string::npos);
}

TEST(DeploymentSecretsTest, ResourcePathsMayNotLeaveTheSecretsFolder) {
    test::TemporaryDirectory directory;
    writePrivate(directory / "s.json", R"({"cert.p12":"../elsewhere.p12"})");
    // The name and the extension are joined to the key cert.p12. The target file is not created
    // here, yet the expected kind is malformed, so the path itself is what gets rejected.
    const auto result = DeploymentSecrets(directory / "s.json").resourceData("cert", "p12");
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().kind, DeploymentSecretsError::Kind::malformed);
    // Without a secrets file path the error is a kind of its own, distinct from a file with bad
    // contents.
    EXPECT_EQ(DeploymentSecrets(std::nullopt).text("x").error().kind, DeploymentSecretsError::Kind::notConfigured);
}

// A relative secrets file lies in the data folder the app was given, wherever the process's
// own data folder is.
TEST(DeploymentSecretsTest, ConfiguredFileIsTakenFromTheGivenDataFolder) {
    // The variable takes the place of the setting in the bundle, so with it set the cases below
    // would not test what they describe.
    if (platform::PlatformPaths::processEnvironment(DeploymentSecrets::kEnvironmentVariable)) {
        GTEST_SKIP() << "the environment names the secrets file";
    }
    struct Case {
        const char* name;
        const char* info;
        std::optional<std::filesystem::path> expected;
    };
    test::TemporaryDirectory bundleFolder;
    // This folder is not created, as only paths are compared. The relative case must give
    // /srv/player-data/secrets.json.
    const std::filesystem::path data = "/srv/player-data";
    for (const Case& c : std::vector<Case>{
             {"relative", R"({"ProjectConfiguration":{"SecretsFile":"secrets.json"}})", data / "secrets.json"},
             {"absolute", R"({"ProjectConfiguration":{"SecretsFile":"/etc/quorva/secrets.json"}})",
              std::filesystem::path("/etc/quorva/secrets.json")},
             {"empty", R"({"ProjectConfiguration":{"SecretsFile":""}})", std::nullopt},
             {"absent", R"({"ProjectConfiguration":{}})", std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        // The same Info.json is rewritten for each case, so the bundle has to be constructed after
        // this line to see the case's setting.
        writePrivate(bundleFolder / "Info.json", c.info);
        EXPECT_EQ(DeploymentSecrets::configuredFile(platform::Bundle(bundleFolder.path()), data), c.expected);
    }
}

}  // namespace
}  // namespace quorva
