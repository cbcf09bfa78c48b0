#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorva {

enum class KeyboardNotification { willShow, willHide };

// What a keyboard notification carries; either entry may be missing.
struct KeyboardUserInfo {
    std::optional<double> endFrameHeight;
    std::optional<double> animationDuration;
};

// The default centre for keyboard-will-show and keyboard-will-hide, delivered on the posting
// thread. The on-screen keyboard of a text field posts to it.
class KeyboardNotificationCenter {
public:
    using Token = std::uint64_t;
    using Observer = std::function<void(const KeyboardUserInfo&)>;

    static KeyboardNotificationCenter& defaultCenter();

    Token addObserver(KeyboardNotification name, Observer observer);
    void removeObserver(Token token);
    void post(KeyboardNotification name, const KeyboardUserInfo& userInfo);
    std::size_t observerCount() const { return m_observers.size(); }

private:
    struct Entry {
        Token token;
        KeyboardNotification name;
        Observer observer;
    };
    std::vector<Entry> m_observers;
    Token m_next = 1;
};

}  // namespace quorva
