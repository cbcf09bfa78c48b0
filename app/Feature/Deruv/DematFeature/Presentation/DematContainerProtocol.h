#pragma once

#include <optional>

namespace quorva {

// The pages of the bet-slip area, in tab order.
enum class DematPageIndex { myCart = 0, myQrCodes = 1, myBets = 2 };

inline std::optional<DematPageIndex> dematPageIndex(int rawValue) {
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<DematPageIndex>(rawValue);
}

// What the area's coordinator asks of its container screen.
class DematContainerProtocol {
public:
    virtual ~DematContainerProtocol() = default;
    virtual void selectPage(DematPageIndex page) = 0;
    // Without animation: what the area presents goes, and its stack is back on the container.
    virtual void popToRoot() = 0;
};

}  // namespace quorva
