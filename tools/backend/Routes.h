#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

namespace backend {

// The route table: every route group adds its handlers here once, and the table is then
// installed on each listener (plain and TLS), so both serve the same endpoints.
class Routes {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Patterns are regular expressions over the path, as cpp-httplib matches them.
    Routes& get(std::string pattern, Handler handler);
    Routes& post(std::string pattern, Handler handler);
    Routes& put(std::string pattern, Handler handler);
    Routes& patch(std::string pattern, Handler handler);
    Routes& remove(std::string pattern, Handler handler);
    // The same handler for every method.
    Routes& any(std::string pattern, const Handler& handler);
    // Asked before any route, in the order added; a guard that returns true has answered
    // the request itself and no route sees it.
    using Guard = std::function<bool(const httplib::Request&, httplib::Response&)>;
    Routes& guard(Guard guard);
    // A guard asked before those already added.
    Routes& guardFirst(Guard guard);

    void installOn(httplib::Server& server) const;

    // Work done once before the server takes requests (the databases it serves, made ahead).
    Routes& beforeListening(std::function<void()> work);
    void prepare() const;

private:
    enum class Method { get, post, put, patch, remove };
    struct Route {
        Method method;
        std::string pattern;
        Handler handler;
    };

    Routes& add(Method method, std::string pattern, Handler handler);

    std::vector<Route> m_routes;
    std::vector<Guard> m_guards;
    std::vector<std::function<void()>> m_preparations;
};

}  // namespace backend
