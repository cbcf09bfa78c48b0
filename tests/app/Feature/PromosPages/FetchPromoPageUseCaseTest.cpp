/*
 * Checks when the promotion pages are downloaded, how failures are retried and what the repository
 * keeps afterwards. scheduleFetch plans a download on a ManualQueue, so nothing is requested until
 * a test advances or runs that queue, whereas fetch is called directly and its result read at
 * once. The fake data source notes each request and gives the answers a test has set, which then
 * show in the repository.
 */
#include "app/Feature/PromosPages/Data/PromosPagesRepository.h"
#include "app/Feature/PromosPages/Domain/FetchPromoPageUseCase.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/Fakes/FakePromosPagesDataSource.h"
#include "tests/Support/Fakes/FakeVersionRepository.h"

#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

PromotionPageDataModel page(std::string id) {
    PromotionPageDataModel model;
    model.id = std::move(id);
    model.title = "Page " + model.id;
    return model;
}

// The queue, the data source and the repository are declared before the use case because its
// initializer reads them.
struct Download {
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    ConfigurationChain configuration{"https://backend.test/", std::make_shared<FakeHttpTransport>(), queue};
    std::shared_ptr<FakePromosPagesDataSource> dataSource = std::make_shared<FakePromosPagesDataSource>();
    std::shared_ptr<PromosPagesRepository> repository = std::make_shared<PromosPagesRepository>(dataSource);
    std::shared_ptr<FetchPromoPageUseCase> useCase = std::make_shared<FetchPromoPageUseCase>(
        repository, configuration.configuration, std::make_shared<FakeVersionRepository>("5.1"), queue);

    // When each request went out, counted from the start.
    std::vector<std::chrono::seconds> requestTimes(std::chrono::seconds until) {
        std::vector<std::chrono::seconds> times;
        const auto start = queue->now();
        std::size_t seen = 0;
        for (auto elapsed = 0s; elapsed <= until; elapsed += 1s) {
            // The first pass does not advance, so requests that are due at once are noted at 0 s.
            if (elapsed > 0s) queue->advance(1s);
            queue->runUntilIdle();
            // Several requests can go out in the same step, as the first two downloads do at 0 s,
            // so each one gets its own entry.
            while (seen < dataSource->requests.size()) {
                times.push_back(std::chrono::duration_cast<std::chrono::seconds>(queue->now() - start));
                ++seen;
            }
        }
        return times;
    }
};

TEST(FetchPromoPageUseCase, RetriesAfterGrowingDelaysAndStopsAfterFiveFailures) {
    Download download;
    download.useCase->scheduleFetch();
    EXPECT_TRUE(download.dataSource->requests.empty()) << "planned, not run inside the call";
    // Failures each complete at once: downloads at 0, 0, 5, 15 and 30 s (delays 0, 0, 5, 10, 15).
    EXPECT_EQ(download.requestTimes(120s), (std::vector<std::chrono::seconds>{0s, 0s, 5s, 15s, 30s}));
    // Five failures use up the attempts, and no further download may remain planned.
    EXPECT_EQ(download.useCase->fetchAttemptsCount(), 5);
    EXPECT_FALSE(download.useCase->hasPendingFetch());
    EXPECT_EQ(download.dataSource->requests.front(), "5.1");

    // Scheduling again does not restart the series: the count of failures is kept, so ten more
    // minutes bring no sixth request.
    download.useCase->scheduleFetch();
    download.queue->advance(600s);
    EXPECT_EQ(download.dataSource->requests.size(), 5U) << "nothing more for the life of the process";
}

TEST(FetchPromoPageUseCase, ThirdAttemptSucceedsAndTheCountStays) {
    Download download;
    // Two different errors come before the success, so the retry is shown not to depend on one
    // kind of failure.
    download.dataSource->answers = {platform::err(PromosDataError::apiStatus), platform::err(PromosDataError::malformedJson),
                                    platform::ok(std::vector<PromotionPageDataModel>{page("a")})};
    download.useCase->scheduleFetch();
    EXPECT_EQ(download.requestTimes(60s), (std::vector<std::chrono::seconds>{0s, 0s, 5s}));
    ASSERT_TRUE(download.repository->promos().has_value());
    EXPECT_EQ(download.repository->promos()->size(), 1U);
    // Only failures are counted: three requests went out, two failed, and the success neither adds
    // to the count nor resets it.
    EXPECT_EQ(download.useCase->fetchAttemptsCount(), 2);

    // A later failure keeps the list; an empty answer replaces it.
    download.dataSource->answers = {platform::err(PromosDataError::noInternet)};
    download.useCase->fetch();
    EXPECT_EQ(download.repository->promos()->size(), 1U);
    download.dataSource->answers = {platform::ok(std::vector<PromotionPageDataModel>{})};
    download.useCase->fetch();
    EXPECT_TRUE(download.repository->promos()->empty());
}

TEST(FetchPromoPageUseCase, BothFlagsOffCancelsThePlannedDownload) {
    Download download;
    download.useCase->scheduleFetch();
    // The queue has not run yet, so the first download is still waiting. The second scheduleFetch,
    // which finds both flags off, is what has to cancel it.
    download.configuration.setValue("promos_isPageCompetitionEnabled", false);
    download.configuration.setValue("promos_isPageMatchEnabled", false);
    download.useCase->scheduleFetch();
    download.queue->advance(60s);
    EXPECT_TRUE(download.dataSource->requests.empty());

    download.configuration.setValue("promos_isPageMatchEnabled", true);
    download.dataSource->answers = {platform::ok(std::vector<PromotionPageDataModel>{page("a")})};
    // Turning a flag back on is followed by a new scheduleFetch, and the cancelled download must
    // not come back with it: exactly one request goes out.
    download.useCase->scheduleFetch();
    download.queue->runUntilIdle();
    EXPECT_EQ(download.dataSource->requests.size(), 1U) << "one flag on is enough";
}

}  // namespace
}  // namespace quorva::test
