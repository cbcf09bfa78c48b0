/*
 * Checks that a scope installs its token as the current one for its own thread and puts the
 * previous one back when it ends. Cancellation lives in the token itself, so a cancel made on one
 * thread is seen by code that reads the current token on another.
 */
#include "platform/concurrency/CancellationToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace platform {
namespace {

TEST(CancellationToken, Scope_MakesTheTokenCurrentOnItsThreadOnlyAndNests) {
    auto outer = std::make_shared<CancellationToken>();
    auto inner = std::make_shared<CancellationToken>();
    EXPECT_EQ(CancellationToken::current(), nullptr);
    {
        CancellationToken::Scope outerScope(outer);
        EXPECT_EQ(CancellationToken::current(), outer.get());
        {
            CancellationToken::Scope innerScope(inner);
            EXPECT_EQ(CancellationToken::current(), inner.get());
            // Starts non-null, so the null seen afterwards can only have been written by the
            // thread. The join makes reading it here race-free.
            const CancellationToken* elsewhere = outer.get();
            std::thread([&elsewhere] { elsewhere = CancellationToken::current(); }).join();
            EXPECT_EQ(elsewhere, nullptr) << "another thread runs under no token";
        }
        EXPECT_EQ(CancellationToken::current(), outer.get());
    }
    EXPECT_EQ(CancellationToken::current(), nullptr);
}

TEST(CancellationToken, Cancel_IsSeenThroughTheScopeAndOnOtherThreads) {
    auto token = std::make_shared<CancellationToken>();
    CancellationToken::Scope scope(token);
    EXPECT_FALSE(CancellationToken::current()->isCancelled());
    std::thread([token] { token->cancel(); }).join();
    EXPECT_TRUE(CancellationToken::current()->isCancelled());
}

}  // namespace
}  // namespace platform
