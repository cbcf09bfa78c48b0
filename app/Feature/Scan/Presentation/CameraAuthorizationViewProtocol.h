#pragma once

namespace quorva {

class CameraAuthorizationViewProtocol {
public:
    virtual ~CameraAuthorizationViewProtocol() = default;
    // The texts of a first request, or of an access refused before.
    virtual void update(bool isRefused) = 0;
};

}  // namespace quorva
