/*
 * Runs the database downloads end to end against a backend process of its own. Each repository
 * joins a remote half, which uses the real transport, to a local half, which installs into the
 * temporary container. Answers arrive on stack.queue, which moves only while a test pumps it, as
 * fetch and control do. The halves hold callbacks into this object, so the repositories must not
 * be used after it is gone.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchDBRepository.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchOfferRemoteDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchResultLocalDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchResultRemoteDataSource.h"
#include "app/Feature/Tracking/Service/TechnicalHitRecorder.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ConfigurationTestStack.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Both databases' download chains on a real transport to a small-profile backend, installing
// into a temporary container on a worker queue; the backend's test switches; the installed
// offer read back.
struct DatabaseTestStack {
    // The backend comes first, because the configuration stack needs the URL it prints. Arguments
    // passed here replace the whole default list, so a caller who still wants --db-slow-ms has to
    // repeat it.
    explicit DatabaseTestStack(
        const std::vector<std::string>& backendArguments = {"--db-profile", "small", "--db-slow-ms", "3000"})
        : backend(backendArguments),
          stack(backend.url()),
          store(std::make_shared<platform::KeyValueStore>(preferences.path(), "group.quorva")),
          manager([this]() -> std::optional<std::string> { return container.path().string(); }),
          recorder(std::make_shared<TechnicalHitRecorder>("0D7E2F0A-5A4B-4C1D-9E8F-0123456789AB")),
          tracking(std::make_shared<TechnicalHitTracking>(recorder)),
          installQueue(std::make_shared<platform::SerialQueue>("database.install")) {}

    template <class Remote>
    std::shared_ptr<Remote> remote(bool shortTimeout = false) {
        // The store is captured by value, as a shared pointer, but inBackground is read through
        // `this` at each call, so a test can flip it after the remote was made.
        return std::make_shared<Remote>(
            tracking, stack.configuration, stack.provider(shortTimeout),
            [store = store] { return std::make_shared<UserDefaultsDataSource>(store); },
            [this] { return inBackground; });
    }
    template <class Local>
    std::shared_ptr<Local> local() {
        // Every local half shares the manager, the container and the install queue, so the offer
        // and results repositories of one stack install side by side.
        return std::make_shared<Local>(manager, stack.configuration,
                                       [this]() -> std::optional<std::string> { return container.path().string(); },
                                       installQueue, stack.queue);
    }
    std::shared_ptr<FetchDBRepository> offerRepository(bool shortTimeout = false) {
        // Each call builds a new repository. What lasts between them is in the store, the
        // container and the manager, so a second one starts from what the first left there. With
        // shortTimeout, requests get 400 ms.
        return std::make_shared<FetchDBRepository>(remote<FetchOfferRemoteDataSource>(shortTimeout),
                                                   local<FetchOfferLocalDataSource>());
    }
    std::shared_ptr<FetchDBRepository> resultsRepository() {
        return std::make_shared<FetchDBRepository>(remote<FetchResultRemoteDataSource>(),
                                                   local<FetchResultLocalDataSource>());
    }

    FetchDBDataResult fetch(FetchDBRepositoryProtocol& repository) {
        std::optional<FetchDBDataResult> outcome;
        repository.fetchDatabase([&](FetchDBDataResult result) { outcome = std::move(result); });
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. A
        // missing answer thus fails the test and also comes back as a network error.
        EXPECT_TRUE(stack.queue->runUntil([&] { return outcome.has_value(); }, std::chrono::seconds(60)));
        return outcome.value_or(platform::err(FetchDBDataError::network));
    }

    // The backend's test switches: "next" (new data) or "answer?answer=...".
    void control(const std::string& path) {
        platform::HttpRequest request;
        request.url = backend.url() + "/_test/databases/" + path;
        request.method = platform::HttpMethod::post;
        std::optional<int> status;
        stack.transport->send(request, stack.queue, [&](platform::HttpResult result) {
            // A failed request counts as -1, so the wait ends at once and the comparison with 204
            // reports it.
            status = result.isSuccess() ? result.value().statusCode : -1;
        });
        // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
        // the failure.
        ASSERT_TRUE(stack.queue->runUntil([&] { return status.has_value(); }));
        ASSERT_EQ(*status, 204) << path;
    }

    std::optional<std::string> offerTag() const { return store->string(FetchOfferRemoteDataSource::kRequestTagKey); }

    // What the offer handle answers: its events in order, or the query's error.
    platform::Result<std::string, DBError> offerFingerprint() {
        std::string ids;
        const auto result = SqliteDbManager::query(manager.offerDatabase(), SqliteDbManager::kOfferName,
                                                   "SELECT event_id, match, fin_ts FROM offer_1n2 ORDER BY event_id", {},
                                                   [&](const SqliteRow& row) {
                                                       // One line per event, such as "7 A-B 100", sorted by
                                                       // id so that equal offers give equal text. An empty
                                                       // table gives an empty success, distinct from a
                                                       // query error.
                                                       ids += std::to_string(row.integer("event_id")) + " " +
                                                              row.text("match") + " " +
                                                              std::to_string(row.integer("fin_ts")) + "\n";
                                                   });
        if (result.isFailure()) return platform::err(result.error());
        return platform::ok(ids);
    }

    // Members are destroyed in reverse order: the install queue and the manager are let go before
    // the directories they work in, and the backend stops last.
    testsupport::BackendProcess backend;
    test::ConfigurationTestStack stack;
    TemporaryDirectory container;
    TemporaryDirectory preferences;
    std::shared_ptr<platform::KeyValueStore> store;
    SqliteDbManager manager;
    std::shared_ptr<TechnicalHitRecorder> recorder;
    std::shared_ptr<TechnicalHitTracking> tracking;
    std::shared_ptr<platform::SerialQueue> installQueue;
    bool inBackground = false;
};

}  // namespace quorva::test
