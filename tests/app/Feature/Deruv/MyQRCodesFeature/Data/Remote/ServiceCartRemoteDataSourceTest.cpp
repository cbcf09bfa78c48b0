// The remote cart client against quorva-backend: posts, read-back, the queue of two, and every
// failing answer of the service.
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRepository.h"

#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CartServiceBackend.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/CodeImageDecoder.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.h"
#include "app/Data/Source/Security/DeploymentSecrets.h"
#include "app/Data/Source/Security/SecurityKeyDataSource.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/logging/Logger.h"
#include "platform/sdk/CrashReporter.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quorva {
namespace {

using Kind = ServiceCartDataError::Kind;
using test::CartServiceBackend;

DataMatrix bodyWith(const std::string& payload) {
    DataMatrix body(DataMatrixDevice{false, "6F9619FF-8B86-D011-B42D-00C04FC964FF", "00000000-0000-0000-0000-000000000000"});
    body.datamatrixContent = payload;
    body.rgpdConsents = RGPDConsents{};
    return body;
}

ServiceCartRemoteDataSource::BodyPostResult postOne(CartServiceBackend& service, const std::string& payload) {
    std::optional<ServiceCartRemoteDataSource::BodyPostResult> outcome;
    service.dataSource->enqueuePost(bodyWith(payload), [&](auto result) { outcome = std::move(result); });
    EXPECT_TRUE(service.stack.queue->runUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(platform::err(ServiceCartDataError::of(Kind::serialization)));
}

class ServiceCartRemoteDataSourceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::CrashReporter::shared().reset(); }
};

TEST_F(ServiceCartRemoteDataSourceTest, Post_StoresTheBodyAndItsImageDecodesToThePayload) {
    CartServiceBackend service;
    const std::string payload = "2;KRX;WYB;19844,2045;43;M2,3;12P1,345P3,678P2;4";
    const auto outcome = postOne(service, payload);
    ASSERT_TRUE(outcome.isSuccess()) << describe(outcome.error());

    const auto carts = service.carts();
    ASSERT_EQ(carts["carts"].size(), 1u);
    EXPECT_EQ(outcome.value().serviceCartUId, carts["carts"][0]["id"].get<std::string>());
    const auto sent = nlohmann::json::parse(carts["carts"][0]["body"].get<std::string>());
    EXPECT_EQ(sent["datamatrix_content"], payload);
    EXPECT_EQ(sent["rgpd_consents"]["optin_social"], false);

    EXPECT_EQ(ServiceCartAnswerCheck::pngImageSize(outcome.value().qrCodeImageData),
              (ServiceCartAnswerCheck::ImageSize{300, 300}));
    EXPECT_EQ(test::decodeDataMatrixPng(outcome.value().qrCodeImageData), payload);
}

TEST_F(ServiceCartRemoteDataSourceTest, PostSlips_AnswersWithTheCodeAndLeavesEachSlipAsHanded) {
    CartServiceBackend service;
    const auto may1 = test::utc(2024, 5, 1, 18, 45);
    auto coded = test::oddsSlip(BetListType::single, {test::slipBet(12, 1, 10)}, may1, 10, 10, 2, "CODED");
    coded->singleTotalWinnings = 20.0;
    auto unstaked = test::oddsSlip(BetListType::single, {test::slipBet(12, 1, 0)}, may1, 10, 10, 2, "UNSTAKED");
    unstaked->singleTotalWinnings = 0.0;
    std::map<std::string, ServiceCartSlipAnswer> answers;
    service.dataSource->post({coded, unstaked}, PrivacyOptins{}, [&](ServiceCartSlipAnswer answer) {
        EXPECT_EQ(answers.count(answer.betSlipId), 0u) << "one answer per slip";
        answers[answer.betSlipId] = answer;
    });
    ASSERT_TRUE(service.stack.queue->runUntil([&] { return answers.size() == 2; }));

    const auto carts = service.carts();
    ASSERT_EQ(carts["carts"].size(), 1u) << "a slip without a body is not sent";
    const auto& answer = answers.at("CODED");
    EXPECT_EQ(answer.status, QRCodeStatus::success);
    ASSERT_TRUE(answer.code);
    EXPECT_EQ(answer.code->serviceCartUId, carts["carts"][0]["id"].get<std::string>());
    EXPECT_EQ(test::decodeDataMatrixPng(answer.code->qrCodeImageData), "2;KRX;WYB;19844,2045;13;S;12P1M10");
    EXPECT_EQ(answers.at("UNSTAKED"), (ServiceCartSlipAnswer{"UNSTAKED", QRCodeStatus::serverFailure, std::nullopt}));

    EXPECT_FALSE(coded->qrCodeImageData()) << "the client answers with values";
    EXPECT_FALSE(coded->serviceCartUId());
}

TEST_F(ServiceCartRemoteDataSourceTest, Post_AsksForTheImageSizeOfTheScreenScale) {
    CartServiceBackend service({}, 3.0);
    EXPECT_EQ(service.dataSource->imageSize(), 450);
    const auto outcome = postOne(service, "2;KRX;WYB;1,0100;13;S;1P1M1");
    ASSERT_TRUE(outcome.isSuccess());
    EXPECT_EQ(ServiceCartAnswerCheck::pngImageSize(outcome.value().qrCodeImageData),
              (ServiceCartAnswerCheck::ImageSize{450, 450}));
}

TEST_F(ServiceCartRemoteDataSourceTest, FivePosts_NeverMoreThanTwoInFlightAndOneOutcomeEach) {
    CartServiceBackend service;
    service.setAnswer("slow", 300);
    std::vector<std::string> outcomes;
    for (int i = 0; i < 5; ++i) {
        const std::string payload = "2;KRX;WYB;1,0000;13;S;" + std::to_string(i) + "P1M1";
        service.dataSource->enqueuePost(bodyWith(payload), [&outcomes, payload](auto result) {
            outcomes.push_back(result.isSuccess() ? payload : "failed " + payload);
        });
    }
    ASSERT_TRUE(service.stack.queue->runUntil([&] { return outcomes.size() == 5; }, std::chrono::seconds(30)));
    service.stack.queue->runUntilIdle();
    EXPECT_EQ(outcomes.size(), 5u);
    for (const auto& outcome : outcomes) EXPECT_EQ(outcome.rfind("failed", 0), std::string::npos) << outcome;

    const auto stats = service.carts();
    EXPECT_EQ(stats["posts"], 5);
    EXPECT_EQ(stats["maxInFlight"], 2);
    // Started in the order queued, two at a time: posts 0 and 1 are answered first (in either
    // order), then 2 and 3, then 4.
    std::vector<std::string> stored;
    for (const auto& cart : stats["carts"]) {
        stored.push_back(nlohmann::json::parse(cart["body"].get<std::string>())["datamatrix_content"]);
    }
    ASSERT_EQ(stored.size(), 5u);
    const auto index = [](const std::string& payload) { return payload.substr(payload.rfind(';') + 1, 1); };
    EXPECT_EQ(std::set<std::string>({index(stored[0]), index(stored[1])}), (std::set<std::string>{"0", "1"}));
    EXPECT_EQ(std::set<std::string>({index(stored[2]), index(stored[3])}), (std::set<std::string>{"2", "3"}));
    EXPECT_EQ(index(stored[4]), "4");
}

TEST_F(ServiceCartRemoteDataSourceTest, FailingAnswers_GiveTheirErrors) {
    CartServiceBackend service;
    struct Case {
        const char* mode;
        std::optional<ServiceCartDataError> error;
    };
    const Case cases[] = {
        {"500", ServiceCartDataError::apiStatus(500)},
        {"status-200", ServiceCartDataError::apiStatus(200)},
        {"empty", ServiceCartDataError::of(Kind::emptyResponse)},
        {"no-id", ServiceCartDataError::of(Kind::noUid)},
        {"bad-id", ServiceCartDataError::of(Kind::noUid)},
        {"not-png", ServiceCartDataError::of(Kind::invalidImage)},
        {"oversized", ServiceCartDataError::of(Kind::invalidImage)},
        {"lowercase-id", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        service.setAnswer(c.mode);
        const auto outcome = postOne(service, "2;KRX;WYB;1,0000;13;S;1P1M1");
        if (!c.error) {
            EXPECT_TRUE(outcome.isSuccess());
            continue;
        }
        ASSERT_TRUE(outcome.isFailure());
        EXPECT_EQ(outcome.error(), *c.error);
    }
}

TEST_F(ServiceCartRemoteDataSourceTest, NoServiceListening_IsNoInternet) {
    CartServiceBackend service;
    service.stack.setValue("demat_serviceCartUrl", "http://127.0.0.1:9/service-cart/v1/carts");
    const auto outcome = postOne(service, "2;KRX;WYB;1,0000;13;S;1P1M1");
    ASSERT_TRUE(outcome.isFailure());
    EXPECT_EQ(outcome.error(), ServiceCartDataError::of(Kind::noInternet));
}

TEST_F(ServiceCartRemoteDataSourceTest, SecuredPosts_WithoutUsableSecretsSayWhichAndOnlyNoAnswerIsNoConnection) {
    namespace fs = std::filesystem;
    const testsupport::TestCertificates certificates;
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    struct Row {
        const char* name;
        // The secrets file as the deployment gives it: absent, or its text and permissions.
        std::optional<std::string> secrets;
        fs::perms permissions;
        bool backendDown;
        QRCodeStatus status;
        std::string logged;  // what the error log names
    };
    const std::string good = nlohmann::json{{"hedv-rz", testsupport::TestCertificates::kPassphrase},
                                            {"mobile_client_certificate.p12", "client.p12"}}
                                 .dump();
    const std::string wrongPassphrase =
        nlohmann::json{{"hedv-rz", "not it"}, {"mobile_client_certificate.p12", "client.p12"}}.dump();
    const std::vector<Row> rows{
        {"no secrets file", std::nullopt, ownerOnly, false, QRCodeStatus::secretsMissing, "QUORVA_SECRETS_FILE"},
        {"not JSON", std::string("hedv-rz=1"), ownerOnly, false, QRCodeStatus::secretsMissing, "is not a JSON object"},
        {"a pass phrase that does not open the certificate", wrongPassphrase, ownerOnly, false,
         QRCodeStatus::secretsMissing, "the pass phrase does not open the certificate"},
        {"good secrets, backend down", good, ownerOnly, true, QRCodeStatus::networkFailure, ""},
        {"good secrets", good, ownerOnly, false, QRCodeStatus::success, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TemporaryDirectory folder;
        std::optional<fs::path> file;
        if (row.secrets) {
            file = folder.path() / "secrets.json";
            test::writeTextFile(*file, *row.secrets);
            fs::permissions(*file, row.permissions);
            test::writeTextFile(folder.path() / "client.p12", certificates.clientPkcs12);
            fs::permissions(folder.path() / "client.p12", ownerOnly);
        }
        CartServiceBackend service;
        service.stack.setValue("demat_isServiceCartSecured", true);
        if (row.backendDown) service.stack.setValue("demat_serviceCartUrl", "http://127.0.0.1:9/service-cart/v1/carts");
        auto secrets = std::make_shared<DeploymentSecrets>(file);
        auto factory = std::make_shared<MoyaProviderFactory>(
            std::make_shared<SecurityKeyDataSource>(secrets, std::make_shared<platform::SerialQueue>("keys"),
                                                    std::make_shared<platform::SerialQueue>("extraction")),
            secrets, service.stack.transport, service.stack.queue, service.stack.clock);
        auto dataSource = std::make_shared<ServiceCartRemoteDataSource>(service.stack.configuration, factory,
                                                                        service.stack.queue, service.mapping);

        std::ostringstream console;
        platform::Logger::shared().removeAllSinks();
        platform::Logger::shared().addSink(platform::LogSink::stream(console), platform::LogLevel::warning);
        auto slip = test::oddsSlip(BetListType::single, {test::slipBet(12, 1, 10)}, test::utc(2024, 5, 1, 18, 45), 10,
                                   10, 2, "SLIP");
        slip->singleTotalWinnings = 20.0;
        std::optional<ServiceCartSlipAnswer> answer;
        dataSource->post({slip}, PrivacyOptins{}, [&](ServiceCartSlipAnswer received) { answer = received; });
        ASSERT_TRUE(service.stack.queue->runUntil([&] { return answer.has_value(); }));
        platform::Logger::shared().flush();
        platform::Logger::shared().removeAllSinks();

        EXPECT_EQ(answer->status, row.status);
        if (!row.logged.empty()) {
            EXPECT_NE(console.str().find("the deployment's secrets are missing or unusable"), std::string::npos)
                << console.str();
            EXPECT_NE(console.str().find(row.logged), std::string::npos) << console.str();
        }
        // Nothing is sent without the client certificate.
        if (row.status == QRCodeStatus::secretsMissing) {
            EXPECT_EQ(service.carts()["posts"], 0);
        }
    }
}

TEST_F(ServiceCartRemoteDataSourceTest, ReadBack_GivesTheStoredCartOrItsError) {
    CartServiceBackend service;
    const auto posted = postOne(service, "2;KRX;WYB;5,1200;43;C;1P1,2P2;3");
    ASSERT_TRUE(posted.isSuccess());
    ServiceCartRepository repository(service.dataSource);
    const auto read = [&](const std::string& id) {
        std::optional<ServiceCartRemoteDataSourceProtocol::GetResult> outcome;
        repository.getServiceCart(id, [&](auto result) { outcome = std::move(result); });
        EXPECT_TRUE(service.stack.queue->runUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(platform::err(ServiceCartDataError::of(Kind::serialization)));
    };

    const auto stored = read(posted.value().serviceCartUId);
    ASSERT_TRUE(stored.isSuccess()) << describe(stored.error());
    EXPECT_EQ(stored.value().datamatrixContent, "2;KRX;WYB;5,1200;43;C;1P1,2P2;3");
    EXPECT_EQ(stored.value().createdByApp, ServiceCartDataModel::CreatedByApp::qszntIos);
    EXPECT_EQ(stored.value().status, ServiceCartDataModel::Status::pending);

    service.call("/_test/carts/status?id=" + posted.value().serviceCartUId + "&value=validated");
    EXPECT_EQ(read(posted.value().serviceCartUId).value().status, ServiceCartDataModel::Status::validated);
    service.call("/_test/carts/status?id=" + posted.value().serviceCartUId + "&value=archived");
    EXPECT_EQ(read(posted.value().serviceCartUId).error(), ServiceCartDataError::of(Kind::malformedJson));

    EXPECT_EQ(read("cart-999999").error(), ServiceCartDataError::apiStatus(404));
    // An id that is not a plain identifier stays one encoded path segment: no other route is reached.
    EXPECT_EQ(read("../../_test/carts").error(), ServiceCartDataError::apiStatus(404));
}

// The service validates a cart by its own clock, as a point of sale would: pending until the
// delay has passed since the post, validated from then on; a status set by hand wins.
TEST_F(ServiceCartRemoteDataSourceTest, ReadBack_ACartTurnsValidatedWhenTheServiceClockPassesItsDelay) {
    CartServiceBackend service({"--fixed-time", "1765900800", "--cart-validation-seconds", "30"});
    const auto posted = postOne(service, "2;KRX;WYB;5,1200;43;C;1P1,2P2;3");
    const auto other = postOne(service, "2;KRX;WYB;6,1200;43;C;1P1,2P2;3");
    ASSERT_TRUE(posted.isSuccess() && other.isSuccess());
    ServiceCartRepository repository(service.dataSource);
    const auto status = [&](const std::string& id) {
        std::optional<ServiceCartRemoteDataSourceProtocol::GetResult> outcome;
        repository.getServiceCart(id, [&](auto result) { outcome = std::move(result); });
        EXPECT_TRUE(service.stack.queue->runUntil([&] { return outcome.has_value(); }));
        return outcome && outcome->isSuccess() ? outcome->value().status : std::nullopt;
    };
    service.call("/_test/carts/status?id=" + other.value().serviceCartUId + "&value=blocked");

    struct Step {
        int advance;
        std::optional<ServiceCartDataModel::Status> expected;
    };
    for (const auto& step : {Step{0, ServiceCartDataModel::Status::pending}, Step{29, ServiceCartDataModel::Status::pending},
                             Step{1, ServiceCartDataModel::Status::validated},
                             Step{3600, ServiceCartDataModel::Status::validated}}) {
        SCOPED_TRACE(step.advance);
        EXPECT_EQ(service.call("/_test/clock/advance?seconds=" + std::to_string(step.advance), platform::HttpMethod::post)
                      .statusCode,
                  200);
        EXPECT_EQ(status(posted.value().serviceCartUId), step.expected);
        EXPECT_EQ(status(other.value().serviceCartUId), ServiceCartDataModel::Status::blocked);
    }
    for (const char* refused : {"-1", "x", "", "99999999999"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(service.call(std::string("/_test/clock/advance?seconds=") + refused, platform::HttpMethod::post).statusCode,
                  400);
    }
}

}  // namespace
}  // namespace quorva
