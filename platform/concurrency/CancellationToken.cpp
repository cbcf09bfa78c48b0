/*
 * Keeps a raw pointer to the current token for each thread; a scope saves the previous pointer and
 * puts it back, so nested scopes must end in reverse order.
 */
#include "platform/concurrency/CancellationToken.h"

namespace platform {

namespace {

thread_local const CancellationToken* t_current = nullptr;

}  // namespace

const CancellationToken* CancellationToken::current() { return t_current; }

// Holding the shared pointer keeps the token alive while t_current points to it.
CancellationToken::Scope::Scope(std::shared_ptr<const CancellationToken> token)
    : m_token(std::move(token)), m_previous(t_current) {
    t_current = m_token.get();
}

CancellationToken::Scope::~Scope() { t_current = m_previous; }

}  // namespace platform
