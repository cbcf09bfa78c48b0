/*
 * Keeps keyboard observers in a list under numbered tokens and, on a post, calls those registered
 * for that notification in the order they were added.
 */
#include "app/Utils/PopIn/KeyboardNotificationCenter.h"

#include <algorithm>

namespace quorva {

KeyboardNotificationCenter& KeyboardNotificationCenter::defaultCenter() {
    static KeyboardNotificationCenter center;
    return center;
}

KeyboardNotificationCenter::Token KeyboardNotificationCenter::addObserver(KeyboardNotification name,
                                                                          Observer observer) {
    const Token token = m_next++;
    m_observers.push_back({token, name, std::move(observer)});
    return token;
}

void KeyboardNotificationCenter::removeObserver(Token token) {
    // Tokens count up from 1 and are not handed out again, so an unknown or already removed one
    // matches nothing.
    std::erase_if(m_observers, [token](const Entry& entry) { return entry.token == token; });
}

void KeyboardNotificationCenter::post(KeyboardNotification name, const KeyboardUserInfo& userInfo) {
    // Walks a copy, so an observer may add or remove observers while it runs. One removed during
    // the post is still called this time.
    const auto snapshot = m_observers;
    for (const auto& entry : snapshot) {
        if (entry.name == name) {
            entry.observer(userInfo);
        }
    }
}

}  // namespace quorva
