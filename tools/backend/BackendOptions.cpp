/*
 * Turns the command line into a BackendOptions value, or into an error text and no value.
 * Arguments are read as pairs of flag and value, and the first bad pair ends the parse, dropping
 * what was gathered so far. A repeated flag replaces its earlier value, except that
 * remote-configuration entries add up by key. The TLS settings are collected in locals and judged
 * after the loop, because their flags depend on each other and may come in any order.
 */
#include "BackendOptions.h"

#include <charconv>

namespace backend {

namespace {

// Succeeds when the entire text is one decimal number that fits Integer: from_chars must report no
// error and also stop at the very end. "80" passes, while "80x", " 80", "+80" and an empty text
// fail, as does a number too large for the type. With "80x" the value has already been set to 80
// when false is returned, so a caller must not use it after a failure.
template <class Integer>
bool parseInteger(const std::string& text, Integer& value) {
    const auto* end = text.data() + text.size();
    const auto [last, code] = std::from_chars(text.data(), end, value);
    return code == std::errc() && last == end;
}

// 0 is accepted and asks for a free port at bind time. The range is tested after a successful
// parse, so port holds a parsed number by then.
bool parsePort(const std::string& text, int& port) {
    return parseInteger(text, port) && port >= 0 && port <= 65535;
}

}  // namespace

// The match is exact and case-sensitive. A new answer has to be listed here before --db-answer
// lets it through.
bool DatabaseOptions::isKnownAnswer(const std::string& answer) {
    for (const char* known : {"ok", "corrupt", "not-sqlite", "missing-column", "truncated", "slow"}) {
        // Since answer is a std::string, this compares characters, not pointers.
        if (answer == known) return true;
    }
    return false;
}

// A separate list from the database one: "500" is known here but not there, and "corrupt" the
// other way round.
bool CartServiceOptions::isKnownAnswer(const std::string& answer) {
    for (const char* known : {"ok", "500", "empty", "no-id", "not-png", "slow", "lowercase-id", "bad-id", "oversized",
                              "status-200"}) {
        if (answer == known) return true;
    }
    return false;
}

// On success error is left untouched, so a caller must test the returned optional and not the
// text.
std::optional<BackendOptions> BackendOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    BackendOptions options;
    // Kept apart from tls.port so that --tls-port 0, a free port, can be told from no --tls-port
    // at all.
    std::optional<int> tlsPort;
    TlsListenerOptions tls;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Each flag takes a value, so a flag standing last is refused before its name is looked
        // at: a lone "--bogus" reports a missing value, not an unknown option.
        if (i + 1 >= arguments.size()) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        // Steps onto the value, so with the loop's own increment each pass consumes two arguments.
        // The value is taken as it stands, even when it looks like a flag.
        const std::string& value = arguments[++i];
        if (flag == "--port") {
            if (!parsePort(value, options.port)) {
                error = "invalid --port " + value;
                return std::nullopt;
            }
        } else if (flag == "--host") {
            // The value is checked but not stored, since the listeners bind to kLoopbackHost
            // whichever spelling was given.
            if (value != kLoopbackHost && value != "localhost") {
                error = "--host must be the loopback address 127.0.0.1";
                return std::nullopt;
            }
        } else if (flag == "--tls-port") {
            int port = 0;
            if (!parsePort(value, port)) {
                error = "invalid --tls-port " + value;
                return std::nullopt;
            }
            tlsPort = port;
        } else if (flag == "--tls-cert") {
            tls.certificateFile = value;
        } else if (flag == "--tls-key") {
            tls.privateKeyFile = value;
        } else if (flag == "--tls-client-ca") {
            tls.clientCaFile = value;
        } else if (flag == "--tls-pages") {
            if (value != "open" && value != "certified") {
                error = "invalid --tls-pages " + value;
                return std::nullopt;
            }
            tls.openPages = value == "open";
        } else if (flag == "--fixed-time") {
            // Negative numbers pass too and mean instants before 1970.
            std::int64_t seconds = 0;
            if (!parseInteger(value, seconds)) {
                error = "invalid --fixed-time " + value;
                return std::nullopt;
            }
            options.fixedEpochSeconds = seconds;
        } else if (flag == "--maintenance" || flag == "--georestriction" || flag == "--remote-config") {
            // Four answers hold for all three flags and the others belong to one flag: "blocked"
            // is accepted after --georestriction and refused after --maintenance. The conditional
            // expression further down yields the chosen field itself, so a single assignment
            // serves the three flags.
            const bool known = value == "ok" || value == "500" || value == "malformed" || value == "slow" ||
                               (flag == "--maintenance" && value == "maintenance") ||
                               (flag == "--georestriction" && (value == "blocked" || value == "blocked-silent"));
            if (!known) {
                error = "invalid " + flag + " " + value;
                return std::nullopt;
            }
            (flag == "--maintenance"      ? options.startup.maintenance
             : flag == "--georestriction" ? options.startup.geoRestriction
                                          : options.startup.remoteConfig) = value;
        } else if (flag == "--splash-state") {
            // The state goes straight into the shared switch, so copies of these options, which
            // hold the same pointer, see it as well.
            if (!options.startup.splashState->setState(value)) {
                error = "invalid --splash-state " + value;
                return std::nullopt;
            }
        } else if (flag == "--advert-browser-url") {
            options.advertBrowserUrl = value;
        } else if (flag == "--secrets-file") {
            options.secretsFile = value;
        } else if (flag == "--remote-config-file") {
            options.startup.remoteConfigFile = value;
        } else if (flag == "--remote-config-entry") {
            const auto equals = value.find('=');
            // The key may not be empty but the value may: "A=" stores an empty text, while "=1"
            // and "A" are refused. The cut is at the first equals sign, so "A=b=c" gives key A and
            // value "b=c".
            if (equals == 0 || equals == std::string::npos) {
                error = "invalid --remote-config-entry " + value + " (KEY=VALUE)";
                return std::nullopt;
            }
            options.startup.remoteConfigEntries[value.substr(0, equals)] = value.substr(equals + 1);
        } else if (flag == "--slow-ms") {
            // Parsed directly into the options. A refused number may already have been written
            // there, but returning nullopt discards the whole object.
            if (!parseInteger(value, options.startup.slowAnswerMilliseconds) || options.startup.slowAnswerMilliseconds < 0) {
                error = "invalid --slow-ms " + value;
                return std::nullopt;
            }
        } else if (flag == "--db-profile") {
            if (value != "small" && value != "large") {
                error = "invalid --db-profile " + value;
                return std::nullopt;
            }
            options.databases.profile = value;
        } else if (flag == "--db-boosted-odds") {
            if (value != "on" && value != "off") {
                error = "invalid --db-boosted-odds " + value;
                return std::nullopt;
            }
            options.databases.boostedOdds = value == "on";
        } else if (flag == "--db-answer") {
            if (!DatabaseOptions::isKnownAnswer(value)) {
                error = "invalid --db-answer " + value;
                return std::nullopt;
            }
            options.databases.answer = value;
        } else if (flag == "--db-slow-ms") {
            if (!parseInteger(value, options.databases.slowAnswerMilliseconds) ||
                options.databases.slowAnswerMilliseconds < 0) {
                error = "invalid --db-slow-ms " + value;
                return std::nullopt;
            }
        } else if (flag == "--results-round-seconds") {
            std::int64_t seconds = 0;
            // From one second to one week, 7 * 24 * 3600 = 604800, both ends included. As 0 is
            // refused, leaving the flag out is the way to have no timed rounds.
            if (!parseInteger(value, seconds) || seconds < 1 || seconds > 7 * 24 * 3600) {
                error = "invalid --results-round-seconds " + value;
                return std::nullopt;
            }
            options.databases.resultsRoundSeconds = seconds;
        } else if (flag == "--db-build") {
            if (value != "at-start" && value != "on-request") {
                error = "invalid --db-build " + value;
                return std::nullopt;
            }
            options.databases.buildAtStart = value == "at-start";
        } else if (flag == "--db-first-kickoff-minutes") {
            int minutes = 0;
            // From 0 to 1440 minutes, both ends included. 0 is a set value and differs from the
            // absent optional.
            if (!parseInteger(value, minutes) || minutes < 0 || minutes > 24 * 60) {
                error = "invalid --db-first-kickoff-minutes " + value;
                return std::nullopt;
            }
            options.databases.firstKickoffMinutes = minutes;
        } else if (flag == "--db-seed") {
            // The seed is unsigned, so a minus sign already fails in the parse and no range test
            // is needed.
            if (!parseInteger(value, options.databases.seed)) {
                error = "invalid --db-seed " + value;
                return std::nullopt;
            }
        } else if (flag == "--retailers-answer") {
            if (value != "ok" && value != "500" && value != "no-content" && value != "number-coordinates" &&
                value != "empty") {
                error = "invalid --retailers-answer " + value;
                return std::nullopt;
            }
            options.retailersAnswer = value;
        } else if (flag == "--cart-answer") {
            if (!CartServiceOptions::isKnownAnswer(value)) {
                error = "invalid --cart-answer " + value;
                return std::nullopt;
            }
            options.carts.answer = value;
        } else if (flag == "--cart-slow-ms") {
            if (!parseInteger(value, options.carts.slowAnswerMilliseconds) || options.carts.slowAnswerMilliseconds < 0) {
                error = "invalid --cart-slow-ms " + value;
                return std::nullopt;
            }
        } else if (flag == "--cart-validation-seconds") {
            std::int64_t seconds = 0;
            // 0 is allowed and is not the same as leaving the flag out, which keeps the optional
            // empty.
            if (!parseInteger(value, seconds) || seconds < 0) {
                error = "invalid --cart-validation-seconds " + value;
                return std::nullopt;
            }
            options.carts.validationSeconds = seconds;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }

    // A port needs the three files, but just their names are tested here; whether they load shows
    // in BackendServer::bind.
    if (tlsPort) {
        if (tls.certificateFile.empty() || tls.privateKeyFile.empty() || tls.clientCaFile.empty()) {
            error = "--tls-port needs --tls-cert, --tls-key and --tls-client-ca";
            return std::nullopt;
        }
        tls.port = *tlsPort;
        options.tls = tls;
    } else if (!tls.certificateFile.empty() || !tls.privateKeyFile.empty() || !tls.clientCaFile.empty() || tls.openPages) {
        // "--tls-pages open" alone also ends here, while "--tls-pages certified" equals the
        // default and passes without a port.
        error = "TLS files given without --tls-port";
        return std::nullopt;
    }
    return options;
}

}  // namespace backend
