#pragma once

#include "routes/SplashStateRoutes.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct TlsListenerOptions {
    int port = 0;
    std::string certificateFile;
    std::string privateKeyFile;
    // Clients must present a certificate signed by one of these authorities.
    std::string clientCaFile;
    // The web pages ("/pages/...") also answer a peer without a certificate, as a browser is;
    // every other route still needs one.
    bool openPages = false;
};

// How the start-up endpoints answer, for the demo and the tests: "ok" (the normal answer),
// or a failure: "500", "malformed" (a body that is not the expected JSON), "slow" (the
// normal answer after slowAnswerMilliseconds). The maintenance endpoint also takes
// "maintenance"; the geo-restriction endpoint "blocked" and "blocked-silent" (no message).
struct StartupAnswers {
    std::string maintenance = "ok";
    std::string geoRestriction = "ok";
    std::string remoteConfig = "ok";
    // Served as the remote-configuration document instead of the built-in one.
    std::string remoteConfigFile;
    // Entries that replace or join those of the built-in document.
    std::map<std::string, std::string> remoteConfigEntries;
    int slowAnswerMilliseconds = 3000;
    // The splash state the answers above give way to (see SplashStateSwitch); shared with its
    // admin route, so it can change while the backend runs.
    std::shared_ptr<SplashStateSwitch> splashState = std::make_shared<SplashStateSwitch>();
    // The port of the TLS listener once bound, when it serves its web pages to any browser; 0
    // otherwise. The document then points the app's https-only pages at it.
    std::shared_ptr<std::atomic<int>> openPagesTlsPort = std::make_shared<std::atomic<int>>(0);
};

// The zipped offer and results databases: "small" (a few dozen events, for tests) or "large"
// (about 8,000 events); the seed makes the content repeatable.
// `answer` is "ok" or a bad download: "corrupt" (damaged zip data), "not-sqlite" (a zip whose
// entry is no SQLite file), "missing-column" (a sound database short of a column the app
// reads), "truncated" (half the archive), "slow" (the normal answer after
// slowAnswerMilliseconds).
struct DatabaseOptions {
    static bool isKnownAnswer(const std::string& answer);

    std::string profile = "large";
    std::uint64_t seed = 20260101;
    std::string answer = "ok";
    int slowAnswerMilliseconds = 3000;
    // Off: an offer without any boosted odd (the boosted-odds tab's empty view).
    bool boostedOdds = true;
    // Each sport's soonest event kicks off this many minutes after the offer is made (a match
    // about to be played, whose live details a bet opens).
    std::optional<int> firstKickoffMinutes;
    // Made before the address is printed, so a client never waits on their making; tests that
    // never download them leave it to the first request.
    bool buildAtStart = true;
    // The results file moves to its next round (settling the offer's own events, then the rest)
    // each time the backend's clock passes this many more seconds since the offer was made;
    // absent, only the test route moves it.
    std::optional<std::int64_t> resultsRoundSeconds;
};

// How the remote cart service answers a post: "ok" (201, image and id), or "500", "empty"
// (201 without body), "no-id" (201 without "X-Object-Id"), "not-png" (201 with a text body),
// "slow" (the normal answer after slowAnswerMilliseconds), "lowercase-id" (the id header
// spelled "x-object-id"), "bad-id" (an id that is not a plain identifier), "oversized" (a
// body of more than 1 MB), "status-200" (the image and id with status 200).
struct CartServiceOptions {
    std::string answer = "ok";
    int slowAnswerMilliseconds = 3000;
    // A posted cart reads back "validated" once the backend's clock is this many seconds past
    // its posting, as when the player has it validated at a point of sale; absent, it stays
    // "pending" unless a test sets its status.
    std::optional<std::int64_t> validationSeconds;

    static bool isKnownAnswer(const std::string& answer);
};

struct BackendOptions {
    int port = 0;  // 0 picks a free port
    std::optional<TlsListenerOptions> tls;
    std::optional<std::int64_t> fixedEpochSeconds;
    // The deployment's secrets (JSON texts by name); the ticket check's signing key.
    std::string secretsFile;
    StartupAnswers startup;
    DatabaseOptions databases;
    CartServiceOptions carts;
    // The retailer search's answer: "ok" or one of its failure forms (see RetailerRoutes.h).
    std::string retailersAnswer = "ok";
    // The address of the advert whose button opens the browser, as the feed gives it; any
    // text, so the app's refusal of a bad address can be shown.
    std::string advertBrowserUrl = "https://www.joueurs-info-service.example";

    // Reads the command line (without the program name); on failure fills `error`.
    static std::optional<BackendOptions> parse(const std::vector<std::string>& arguments, std::string& error);
};

// Every listener binds here: the stand-in is never reachable from outside the machine.
inline constexpr const char* kLoopbackHost = "127.0.0.1";

}  // namespace backend
