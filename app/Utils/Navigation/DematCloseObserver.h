#pragma once

#include "app/Utils/Navigation/DematObserving.h"

#include <functional>
#include <utility>

namespace quorva {

// A screen's registration with the broadcaster: runs its callback when the bet-slip area has
// closed over it.
class DematCloseObserver final : public DematObserving {
public:
    explicit DematCloseObserver(std::function<void()> didClose) : m_didClose(std::move(didClose)) {}
    void dematWillClose() override {}
    void dematDidClose() override {
        if (m_didClose) m_didClose();
    }

private:
    std::function<void()> m_didClose;
};

}  // namespace quorva
