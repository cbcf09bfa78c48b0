// quorva-backend: serves the operator's endpoints on 127.0.0.1 for the demo run and the
// end-to-end tests. The first line(s) on stdout give the listening URLs; logs go to stderr.
#include "BackendOptions.h"
#include "BackendServer.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <string>
#include <vector>

namespace {

// Goes to stdout when asked for, and to stderr after the error when the arguments are refused.
constexpr const char* kUsage =
    "usage: quorva-backend [--port N] [--host 127.0.0.1] [--fixed-time EPOCH_SECONDS]\n"
    "       [--tls-port N --tls-cert FILE --tls-key FILE --tls-client-ca FILE [--tls-pages open|certified]]\n"
    "       [--maintenance ok|maintenance|500|malformed|slow]\n"
    "       [--georestriction ok|blocked|blocked-silent|500|malformed|slow]\n"
    "       [--remote-config ok|500|malformed|slow] [--remote-config-file FILE] [--slow-ms N]\n"
    "       [--remote-config-entry KEY=VALUE]...\n"
    "       [--secrets-file FILE] [--advert-browser-url TEXT]\n"
    "       [--splash-state normal|maintenance|blocked|force-update|geo-refusal|unreachable]\n"
    "       [--db-profile small|large] [--db-seed N] [--db-boosted-odds on|off]\n"
    "       [--db-first-kickoff-minutes N] [--db-build at-start|on-request]\n"
    "       [--results-round-seconds N]\n"
    "       [--db-answer ok|corrupt|not-sqlite|missing-column|truncated|slow] [--db-slow-ms N]\n"
    "       [--cart-answer ok|500|empty|no-id|not-png|slow|lowercase-id|bad-id|oversized|status-200]\n"
    "       [--cart-slow-ms N] [--cart-validation-seconds N]\n"
    "       [--retailers-answer ok|500|no-content|number-coordinates|empty]\n";

}  // namespace

// Parses the options, prepares the signals, then binds, starts and announces the server before
// sleeping until told to stop. Exit status 0 means help or a normal stop, 1 a failed bind and 2
// refused arguments.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help is recognised only as the sole argument; next to others it goes through the parser.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    std::string error;
    const auto options = backend::BackendOptions::parse(arguments, error);
    if (!options) {
        std::cerr << "quorva-backend: " << error << "\n" << kUsage;
        return 2;
    }

    // A client that goes away mid-answer must not kill the server.
    std::signal(SIGPIPE, SIG_IGN);
    // Termination signals are taken by sigwait below, so every thread must block them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit the mask of the thread that creates them, so this comes before the
    // server exists. A thread left unblocked could receive SIGTERM and end the process without
    // server.stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::BackendServer server(*options);
    // Binding comes before start and the announcement, so a failure is reported without any URL
    // having been printed.
    if (!server.bind(error)) {
        std::cerr << "quorva-backend: " << error << "\n";
        return 1;
    }
    server.start();
    // std::endl flushes, so a program reading stdout through a pipe gets the URL at once.
    std::cout << "quorva-backend listening on http://" << backend::kLoopbackHost << ":" << server.port() << std::endl;
    if (server.tlsPort()) {
        std::cout << "quorva-backend tls listening on https://" << backend::kLoopbackHost << ":" << *server.tlsPort()
                  << std::endl;
    }

    int received = 0;
    // A signal that arrived during startup has stayed pending since the mask was set, and is taken
    // here rather than lost.
    sigwait(&stopSignals, &received);
    // Runs in ordinary thread context, free of the limits on what a signal handler may call.
    server.stop();
    return 0;
}
