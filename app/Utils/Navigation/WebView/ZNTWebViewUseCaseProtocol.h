#pragma once

#include "platform/core/Url.h"

namespace quorva {

class ZNTWebViewUseCaseProtocol {
public:
    virtual ~ZNTWebViewUseCaseProtocol() = default;
    // Whether a web screen may show this address: an https page of a listed host, on its
    // first load and on every navigation after it.
    virtual bool isAllowed(const platform::Url& url) const = 0;
    // Whether a page at this main-frame address may receive the tracking identifiers: an
    // allowed page of the operator's own, never a listed page of another party.
    virtual bool mayReceiveIdentifiers(const platform::Url& url) const = 0;
};

}  // namespace quorva
