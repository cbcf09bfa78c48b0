#pragma once

namespace quorva {

// Told, through the notification broadcaster, when the bet-slip area goes away.
class DematObserving {
public:
    virtual ~DematObserving() = default;
    virtual void dematWillClose() = 0;
    virtual void dematDidClose() = 0;
};

}  // namespace quorva
