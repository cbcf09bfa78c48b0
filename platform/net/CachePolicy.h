#pragma once

namespace platform {

// How a request may use locally cached answers. The transports of this library keep no
// response cache, so both policies reach the network; the value travels with the request
// so that a caching transport, or a test, can tell them apart.
enum class CachePolicy {
    useProtocolCachePolicy,
    reloadIgnoringLocalCacheData,
};

}  // namespace platform
