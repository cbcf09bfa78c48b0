/*
 * Derives a custom user id from the forum page's stored state and writes it to the repository when
 * it differs from the one held there. The parsing step has three outcomes, which the update step
 * treats differently: an id to store, no member, or a state that can't be read. Only the last one
 * leaves the stored id as it was.
 */
#include "app/Feature/Match/ForumFeature/Domain/ForumWebViewUseCase.h"

#include "app/Utils/Logging/DLog.h"

#include <nlohmann/json.hpp>

namespace quorva {

// The outer optional says whether the state could be read, the inner one whether it names a
// member. An empty object counts as unreadable.
std::optional<std::optional<std::string>> ForumWebViewUseCase::identifier(const platform::JsonValue& state) {
    if (!state.is_object() || state.empty()) return std::nullopt;
    const auto user = state.find("currentUser");
    if (user == state.end() || !user->is_object()) return std::nullopt;
    const auto logged = user->find("isLogged");
    // Only an explicit false ends here; a missing or non-boolean flag falls through to the account
    // check.
    if (logged != user->end() && logged->is_boolean() && !logged->get<bool>()) return std::optional<std::string>();
    const auto account = user->find("account");
    if (account == user->end() || !account->is_object()) return std::optional<std::string>();
    const auto id = account->find("id");
    // A fraction or a text is no account id; any integer is, zero and below included.
    if (id == account->end() || !id->is_number_integer()) return std::optional<std::string>();
    // Unsigned values are read as such, so ids above the signed 64-bit maximum keep their digits.
    // An id of 42 gives "QZ42", while 42.0 was already turned away as a fraction.
    const std::string digits = id->is_number_unsigned() ? std::to_string(id->get<std::uint64_t>())
                                                        : std::to_string(id->get<std::int64_t>());
    return std::optional<std::string>("QZ" + digits);
}

void ForumWebViewUseCase::updateUserIdentifierIfNeeded(const std::optional<platform::JsonValue>& userInfo,
                                                       const std::optional<std::string>& error) {
    // A script error wins over any state passed with it and leaves the stored id alone.
    if (error) {
        DLOG_WARNING("Forum Id Retrieval Error:\n " + *error);
        return;
    }
    const auto next = userInfo ? identifier(*userInfo) : std::nullopt;
    if (!next) {
        // The page's value is the page's: its type is enough to tell what went wrong.
        DLOG_WARNING(std::string("Forum Id Retrieval Error: 'Expected dictionary' got :\n ") +
                     (userInfo ? userInfo->type_name() : "nothing"));
        return;
    }
    const auto current = m_repository->customUserId();
    if (current == *next) return;
    // An inner none is passed on too, so a logged-out state replaces an id stored earlier.
    m_repository->setCustomUserId(*next);
}

}  // namespace quorva
