// The adverts feed: the whole answer through the data source into the cache, and its dates.
#include "ConfigurationChain.h"
#include "FuzzDriver.h"

#include "app/Data/Source/Api/MoyaPluginUtility.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.h"
#include "app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.h"
#include "app/Utils/Helpers/IsoDateFormatter.h"

namespace {

void run(const std::string& input) {
    const auto date = quorva::IsoDateFormatter::date(input);
    // Without a date the year is -1, which also falls outside the range tested below.
    const auto year = date ? static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(*date)).year())
                           : -1;
    // Only years 0 to 9999, those that fit in four digits, are held to the round trip.
    if (date && year >= 0 && year <= 9999) {
        // A date read back from its own text (in UTC) is the same instant, to the millisecond.
        const auto again = quorva::IsoDateFormatter::date(quorva::IsoDateFormatter::string(*date));
        // Both instants are floored, not truncated, so those before 1970 round the same way as
        // later ones: -1.5 ms becomes -2 ms. An unreadable text is tested first, before the
        // optional is dereferenced.
        if (!again || std::chrono::floor<std::chrono::milliseconds>(*again) != std::chrono::floor<std::chrono::milliseconds>(*date)) {
            fuzz::fail("a date does not survive its own text");
        }
    }

    // The chain lives on across inputs, so the status and body are set again on each run, before
    // the request is sent: the transport copies its response at the moment of sending.
    static fuzz::ConfigurationChain chain;
    chain.transport->response.statusCode = 200;
    chain.transport->response.body = input;
    const auto provider = std::make_shared<quorva::MoyaProvider>(chain.transport, chain.queue, chain.queue->clock(),
                                                                 quorva::MoyaPluginUtility::defaultPlugins());
    // Decoding the input directly gives the expected outcome, against which the cache is compared
    // at the end.
    const auto decoded = quorva::AdvertDataModel::decodeList(input);
    if (decoded.isSuccess() && decoded.value().size() > quorva::AdvertDataModel::kMaxAdverts) {
        fuzz::fail("more adverts than the bound");
    }
    // The repository is new for each input, so no adverts kept by an earlier one can satisfy the
    // last check.
    quorva::AdvertsRepository repository(std::make_shared<quorva::AdvertsDataSource>(provider, chain.configuration));
    bool answered = false;
    repository.fetchAdverts("preview", "4.2.0", [&answered] { answered = true; });
    // The transport only queues its answer, so the completion cannot run before the queue does.
    // The flag is captured by reference and is still in scope here.
    chain.queue->runUntilIdle();
    if (!answered) fuzz::fail("the adverts request never completed");
    // The cache must be filled exactly when the direct decoding succeeded: a refused body that
    // fills it fails, and so does an accepted one that leaves it empty.
    if (repository.adverts().has_value() != decoded.isSuccess()) fuzz::fail("the cache changed on a refused answer");
}

}  // namespace

QUORVA_FUZZ_TARGET("adverts", fuzz::InputKind::json, 8192, run)
