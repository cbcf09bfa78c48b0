/*
 * Lets ArjelFooterPresenter report a tap without knowing the analytics source.
 */
#pragma once

namespace quorva {

class ArjelTrackingRepositoryProtocol {
public:
    virtual ~ArjelTrackingRepositoryProtocol() = default;
    virtual void trackTap() = 0;
};

}  // namespace quorva
