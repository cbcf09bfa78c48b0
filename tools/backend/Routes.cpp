/*
 * Collects handlers, guards and start-up work into ordered lists, then copies the handlers and
 * guards onto an HTTP server. The registration calls return the table itself so they can be
 * chained, and the calls named after a verb pass through one private add. Installing reads the
 * lists without changing them, so one filled table can serve several servers; entries added after
 * an install don't reach a server already set up.
 */
#include "Routes.h"

namespace backend {

Routes& Routes::get(std::string pattern, Handler handler) { return add(Method::get, std::move(pattern), std::move(handler)); }
Routes& Routes::post(std::string pattern, Handler handler) { return add(Method::post, std::move(pattern), std::move(handler)); }
Routes& Routes::put(std::string pattern, Handler handler) { return add(Method::put, std::move(pattern), std::move(handler)); }
Routes& Routes::patch(std::string pattern, Handler handler) { return add(Method::patch, std::move(pattern), std::move(handler)); }
Routes& Routes::remove(std::string pattern, Handler handler) { return add(Method::remove, std::move(pattern), std::move(handler)); }

Routes& Routes::any(std::string pattern, const Handler& handler) {
    for (Method method : {Method::get, Method::post, Method::put, Method::patch, Method::remove}) {
        // Pattern and handler are copied here, not moved, because each of the five passes needs
        // its own.
        add(method, pattern, handler);
    }
    return *this;
}

Routes& Routes::guard(Guard guard) {
    m_guards.push_back(std::move(guard));
    return *this;
}

Routes& Routes::guardFirst(Guard guard) {
    // Inserting at the front means that of two such calls the later one's guard is asked first.
    m_guards.insert(m_guards.begin(), std::move(guard));
    return *this;
}

Routes& Routes::add(Method method, std::string pattern, Handler handler) {
    m_routes.push_back(Route{method, std::move(pattern), std::move(handler)});
    return *this;
}

Routes& Routes::beforeListening(std::function<void()> work) {
    m_preparations.push_back(std::move(work));
    return *this;
}

void Routes::prepare() const {
    for (const auto& work : m_preparations) work();
}

void Routes::installOn(httplib::Server& server) const {
    if (!m_guards.empty()) {
        // cpp-httplib holds one pre-routing handler, so the guards are folded into a single
        // lambda; it captures a copy of the list and so doesn't depend on this table's lifetime.
        server.set_pre_routing_handler([guards = m_guards](const httplib::Request& request, httplib::Response& response) {
            for (const Guard& guard : guards) {
                if (guard(request, response)) return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    for (const Route& route : m_routes) {
        switch (route.method) {
            case Method::get: server.Get(route.pattern, route.handler); break;  // serves HEAD too
            case Method::post: server.Post(route.pattern, route.handler); break;
            case Method::put: server.Put(route.pattern, route.handler); break;
            case Method::patch: server.Patch(route.pattern, route.handler); break;
            case Method::remove: server.Delete(route.pattern, route.handler); break;
        }
    }
}

}  // namespace backend
