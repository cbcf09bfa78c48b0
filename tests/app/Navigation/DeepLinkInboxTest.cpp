/*
 * Checks that links received before a handler is attached wait and are delivered in order on
 * attach, later ones go straight through, and none arrive after detach.
 */
#include "app/Navigation/DeepLinkInbox.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(DeepLinkInbox, LinksWaitForTheHandlerInOrderAndAFloodIsCut) {
    DeepLinkInbox inbox;
    for (int i = 0; i < 20; ++i) inbox.receive("quorvasport://event/" + std::to_string(i));
    std::vector<std::string> handled;
    inbox.attach([&](const std::string& link) { handled.push_back(link); });
    ASSERT_EQ(handled.size(), DeepLinkInbox::kMaximumWaiting);
    // Twenty links went in, numbered 0 to 19; the oldest four are dropped.
    EXPECT_EQ(handled.front(), "quorvasport://event/4");
    EXPECT_EQ(handled.back(), "quorvasport://event/19");

    inbox.receive("quorvasport://home");
    EXPECT_EQ(handled.back(), "quorvasport://home");
    inbox.detach();
    inbox.receive("quorvasport://openbets");
    EXPECT_EQ(handled.back(), "quorvasport://home");
}

}  // namespace
}  // namespace quorva
