// The ticket check against quorva-backend: the signature it verifies with its own copy of
// the key, and each kind of answer turned into the scanner's status.
#include "app/Feature/Scan/Data/WagerRemoteDataSource.h"
#include "app/Feature/Scan/Data/WagerRepository.h"
#include "app/Feature/Scan/Domain/ScanUseCase.h"

#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quorva::test {
namespace {

// Runs the real use case, repository and remote data source against a backend process started for
// each test. The fixture writes the key to a file, starts the backend with it and points the
// configuration at its URL. check() sends one text through a freshly built chain and waits for the
// status, and checks() asks the backend how many checks it has counted. That count tells an answer
// of the backend apart from a result the app reached alone.
constexpr const char* kKey = "ticket-signing-key";

std::filesystem::path writeSecrets(const std::filesystem::path& folder) {
    const auto file = folder / "secrets.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream(file) << nlohmann::json{{"welr-nuhj", kKey}}.dump();
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file;
}

class Key final : public SecurityKeyDataSourceProtocol {
public:
    explicit Key(std::string key) : m_key(std::move(key)) {}
    void get(const std::string&, std::function<void(std::string)> completion) override { completion(m_key); }

private:
    std::string m_key;
};

class AgentText final : public UserAgentDataSourceProtocol {
public:
    std::string userAgent() const override { return "QuorvaSport/1.0 (test)"; }
};

struct TicketCheckEndToEnd : ::testing::Test {
    // Initialised in this order and destroyed in reverse: the backend needs the key file in the
    // folder, and the stack needs the backend's URL.
    TemporaryDirectory directory;
    testsupport::BackendProcess backend{{"--secrets-file", writeSecrets(directory.path()).string()}};
    ConfigurationTestStack stack{backend.url()};

    ScannedWagerStatus check(const std::string& text, const std::string& key = kKey) {
        auto remote = std::make_shared<WagerRemoteDataSource>(stack.provider(), stack.configuration);
        auto repository = std::make_shared<WagerRepository>(
            remote, std::make_shared<FakeServerDateRepository>(platform::Date(std::chrono::seconds(1'797'111'009))),
            std::make_shared<AgentText>(), std::make_shared<Key>(key));
        std::optional<ScannedWagerStatus> status;
        // The use case is a temporary gone before the queue runs, so a pending check must not
        // depend on it.
        ScanUseCase(repository).checkWager(text, [&](ScannedWagerStatus s) { status = s; });
        // Without an answer this line fails the test, so the fallback error below cannot pass for
        // an expected one.
        EXPECT_TRUE(stack.queue->runUntil([&] { return status.has_value(); }));
        return status.value_or(ScannedWagerStatus::of(ScannedWagerStatus::Kind::error));
    }
    int checks() {
        std::optional<platform::HttpResult> result;
        platform::HttpRequest request;
        request.url = backend.url() + "/_test/tickets";
        stack.transport->send(request, stack.queue, [&](platform::HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(stack.queue->runUntil([&] { return result.has_value(); }));
        return nlohmann::json::parse(result->value().body).at("checks").get<int>();
    }
};

TEST_F(TicketCheckEndToEnd, TheBackendAcceptsTheSignatureAndEachAnswerGivesItsStatus) {
    using Kind = ScannedWagerStatus::Kind;
    struct Case {
        const char* text;
        ScannedWagerStatus status;
    };
    // The sixth field picks the answer and the fifth carries the amount: 1200 with 1250 gives
    // win(1250).
    const std::vector<Case> cases = {
        {"QS;01;20261212;0412;1250;1200;A1", ScannedWagerStatus::win(1250)},
        {"QS;01;20261212;0412;0;1300;A1", ScannedWagerStatus::of(Kind::lose)},
        {"QS;01;20261212;0412;0;2102;A1", ScannedWagerStatus::of(Kind::wrongTicket)},
        {"QS;01;20261212;0412;0;2203;A1", ScannedWagerStatus::of(Kind::canceled)},
        {"QS;01;20261212;0412;0;9500;A1", ScannedWagerStatus::of(Kind::error)},
        {"QS;01;20261212;0412;0;9404;A1", ScannedWagerStatus::of(Kind::error)},
        {"QS;01;20261212;0412;0;9999;A1", ScannedWagerStatus::of(Kind::error)},
        {"QS;01;20261212;0412;0;9000;A1", ScannedWagerStatus::of(Kind::error)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(check(c.text), c.status);
    }
    // Four cases expect an error, which a failure inside the app would give too; eight counted
    // checks show that each text reached the backend.
    EXPECT_EQ(checks(), static_cast<int>(cases.size()));
}

TEST_F(TicketCheckEndToEnd, AWrongKeyIsRefusedAndABadTextOrNoKeySendsNothing) {
    EXPECT_EQ(check("QS;01;20261212;0412;1250;1200;A1", "another-key").kind, ScannedWagerStatus::Kind::error);
    EXPECT_EQ(checks(), 1);
    // One field short, so it is a wrong ticket without a request; the empty key on the next line
    // ends in an error, and the count stays at 1.
    EXPECT_EQ(check("QS;01;0412;1250;1200;A1").kind, ScannedWagerStatus::Kind::wrongTicket);
    EXPECT_EQ(check("QS;01;20261212;0412;1250;1200;A1", "").kind, ScannedWagerStatus::Kind::error);
    EXPECT_EQ(checks(), 1);
}

}  // namespace
}  // namespace quorva::test
