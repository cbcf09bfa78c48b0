/*
 * Runs the backend's loopback listeners over a shared set of routes. The constructor fills the
 * route table, bind() takes the ports and loads the TLS files, start() gives each listener a
 * thread, and stop() ends the streams and servers and joins the threads. bind() must succeed
 * before start(), which listens on the sockets it opened. The port numbers are therefore known
 * before the first request is served.
 */
#include "BackendServer.h"

#include "routes/AdvertRoutes.h"
#include "routes/PromoRoutes.h"
#include "routes/TopEventsRoutes.h"
#include "routes/CartRoutes.h"
#include "routes/TicketRoutes.h"
#include "routes/CollectorRoutes.h"
#include "routes/DatabaseRoutes.h"
#include "routes/DiagnosticRoutes.h"
#include "routes/PoolRoutes.h"
#include "routes/RetailerRoutes.h"
#include "routes/SplashStateRoutes.h"
#include "routes/LivescoreRoutes.h"
#include "routes/StartupRoutes.h"
#include "routes/StatsForumRoutes.h"
#include "routes/UtilsRoutes.h"
#include "routes/WebPageRoutes.h"

#include <atomic>
#include <chrono>

namespace backend {

namespace {

// With port 0 the system picks a free port and bind_to_any_port returns its number, or a negative
// one on failure. A fixed port is written to boundPort before the attempt, so the return value
// alone tells whether it was bound.
bool bindListener(httplib::Server& server, int requestedPort, int& boundPort) {
    if (requestedPort == 0) {
        boundPort = server.bind_to_any_port(kLoopbackHost);
        return boundPort > 0;
    }
    boundPort = requestedPort;
    return server.bind_to_port(kLoopbackHost, requestedPort);
}

// stop() only reaches a server that is already listening, so start() returns once it is.
void waitUntilListening(const httplib::Server& server, const std::atomic<bool>& ended) {
    // The ended flag covers a listener that quits before it is seen running; without it this loop
    // would never finish.
    while (!ended && !server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

// The clock is built from m_options because options has been moved from by then. This relies on
// m_options being declared before m_clock in the class.
BackendServer::BackendServer(BackendOptions options)
    : m_options(std::move(options)), m_clock(m_options.fixedEpochSeconds) {
    // One line per route group; each group lives in routes/.
    addUtilsRoutes(m_routes, m_clock);
    addDiagnosticRoutes(m_routes);
    addStartupRoutes(m_routes, m_options.startup);
    addSplashStateRoutes(m_routes, m_options.startup.splashState);
    addDatabaseRoutes(m_routes, m_clock, m_options.databases);
    addCollectorRoutes(m_routes);
    addCartRoutes(m_routes, m_clock, m_options.carts);
    addTicketRoutes(m_routes, m_options.secretsFile);
    addWebPageRoutes(m_routes);
    addPoolRoutes(m_routes);
    addRetailerRoutes(m_routes, m_options.retailersAnswer);
    addAdvertRoutes(m_routes, m_clock, m_options.databases, m_options.advertBrowserUrl, m_options.startup.openPagesTlsPort);
    addPromoRoutes(m_routes, m_clock, m_options.databases, m_options.startup.openPagesTlsPort);
    addTopEventsRoutes(m_routes, m_clock, m_options.databases);
    // Added before the stats forum routes, which are handed livescore.read; the stream stopper is
    // kept for stop().
    const auto livescore = addLivescoreRoutes(m_routes);
    m_stopStreams = livescore.stopStreams;
    addStatsForumRoutes(m_routes, livescore.read, m_clock, m_options.databases);
}

// Destroying a std::thread that is still joinable would terminate the process, so the threads are
// joined here at the latest.
BackendServer::~BackendServer() { stop(); }

namespace {

void configure(httplib::Server& server, const Routes& routes) {
    // Headers and body leave in separate writes; without this each answer waits for the
    // peer's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    routes.installOn(server);
}

}  // namespace

bool BackendServer::bind(std::string& error) {
    configure(m_server, m_routes);
    if (!bindListener(m_server, m_options.port, m_port)) {
        error = "cannot listen on " + std::string(kLoopbackHost) + ":" + std::to_string(m_options.port);
        return false;
    }
    if (m_options.tls) {
        const TlsListenerOptions& tls = *m_options.tls;
        m_tlsServer = std::make_unique<httplib::SSLServer>(tls.certificateFile.c_str(), tls.privateKeyFile.c_str(),
                                                           tls.clientCaFile.c_str());
        // The SSLServer constructor throws nothing for unusable files, so this test must come
        // before ssl_context() is used.
        if (!m_tlsServer->is_valid()) {
            error = "cannot load the TLS certificate, key or client CA";
            return false;
        }
        if (tls.openPages) {
            // The certificate is asked for but not required at the handshake; the routes that
            // need one refuse a peer without it.
            SSL_CTX_set_verify(m_tlsServer->ssl_context(), SSL_VERIFY_PEER, nullptr);
            // The guard goes on a copy, as m_routes is the table given to the plain listener.
            Routes routes = m_routes;
            // Returning false lets the request go on to its route; returning true ends it with the
            // 403 set here. "/pages/help" passes without a certificate, but "/pages" lacks the
            // final slash and needs one.
            routes.guardFirst([](const httplib::Request& request, httplib::Response& response) {
                if (request.path.rfind("/pages/", 0) == 0) return false;
                // Presence is enough: a certificate that the client CA does not vouch for has
                // already failed the handshake. The pointer is borrowed, so there is nothing to
                // free.
                if (request.ssl && SSL_get0_peer_certificate(request.ssl)) return false;
                response.status = 403;
                return true;
            });
            configure(*m_tlsServer, routes);
        } else {
            configure(*m_tlsServer, m_routes);
        }
        int tlsPort = 0;
        if (!bindListener(*m_tlsServer, tls.port, tlsPort)) {
            error = "cannot listen on " + std::string(kLoopbackHost) + ":" + std::to_string(tls.port);
            return false;
        }
        m_tlsPort = tlsPort;
        // The start-up, advert and promo routes were given this same shared atomic in the
        // constructor, before the port was known.
        if (tls.openPages) *m_options.startup.openPagesTlsPort = tlsPort;
    }
    return true;
}

void BackendServer::start() {
    // Done before the threads exist, so no request is served until it has returned.
    m_routes.prepare();
    m_thread = std::thread([this] {
        // Blocks until the server stops or fails to listen; the flag set afterwards releases
        // waitUntilListening.
        m_server.listen_after_bind();
        m_ended = true;
    });
    waitUntilListening(m_server, m_ended);
    if (m_tlsServer) {
        m_tlsThread = std::thread([this] {
            m_tlsServer->listen_after_bind();
            m_tlsEnded = true;
        });
        waitUntilListening(*m_tlsServer, m_tlsEnded);
    }
}

// May run again, as it does when the destructor follows an explicit call: a joined thread is no
// longer joinable, so it is skipped.
void BackendServer::stop() {
    // Open event streams would keep the workers, and so the listeners, from ending.
    if (m_stopStreams) m_stopStreams();
    // Must precede the join, since the thread stays inside listen_after_bind until the server is
    // stopped.
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
    if (m_tlsServer) m_tlsServer->stop();
    if (m_tlsThread.joinable()) m_tlsThread.join();
}

}  // namespace backend
