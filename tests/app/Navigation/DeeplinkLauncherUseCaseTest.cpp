/*
 * Checks what a launch link sets off: which links reach the environment receiver unchanged, which
 * are replaced by no link, and that the preview receiver gets the link either way. One recorder
 * plays both receivers, and each table row handles a single link and compares the two logs. The
 * last test covers where the list of known environments comes from, using a bundle folder written
 * on the spot.
 */
#include "app/Navigation/DeeplinkLauncherUseCase.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

struct RecordingLauncherTargets final : EnvironmentUseCaseProtocol, AdvertsPreviewIdRepositoryProtocol {
    void setEnvironment(const std::optional<platform::Url>& url) override {
        // An absent link is logged as "none", so a call without a link can be told from no call at
        // all.
        environmentLinks.push_back(url ? url->absoluteString() : "none");
    }
    void setPreviewId(const std::optional<platform::Url>& url) override {
        previewLinks.push_back(url ? url->absoluteString() : "none");
    }
    std::optional<std::string> previewId() const override { return std::nullopt; }
    std::vector<std::string> environmentLinks;
    std::vector<std::string> previewLinks;
};

TEST(DeeplinkLauncherUseCase, EnvironmentSwitch_NeedsThePermissionAndAKnownEnvironment) {
    struct Row {
        const char* name;
        bool allowed;
        std::optional<std::string> link;
        std::string environmentGets;
    };
    // A refused switch still reaches the receiver, but as no link: "launcher/recette" without
    // permission gives "none". A link that asks for no switch, such as "launcher/a/b" with its two
    // segments, passes unchanged even without permission.
    const std::vector<Row> rows{
        {"allowed, known", true, "quorvasport://launcher/recette", "quorvasport://launcher/recette"},
        {"allowed, unknown", true, "quorvasport://launcher/attacker", "none"},
        {"not allowed", false, "quorvasport://launcher/recette", "none"},
        {"preview only", false, "quorvasport://launcher?preview=P1", "quorvasport://launcher?preview=P1"},
        {"two segments: no switch asked", false, "quorvasport://launcher/a/b", "quorvasport://launcher/a/b"},
        {"another host", false, "quorvasport://home/recette", "quorvasport://home/recette"},
        {"launch without link", false, std::nullopt, "none"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto targets = std::make_shared<RecordingLauncherTargets>();
        DeeplinkLauncherUseCase launcher(targets, targets, [&] { return row.allowed; }, {"local", "recette"});
        const auto url = row.link ? std::optional<platform::Url>(platform::Url(*row.link)) : std::nullopt;
        launcher.handle(url);
        // Comparing with a one-element list also proves that each receiver is called exactly once
        // per link.
        EXPECT_EQ(targets->environmentLinks, std::vector<std::string>{row.environmentGets});
        // The preview identifier is no setting of the build: it always gets the link.
        EXPECT_EQ(targets->previewLinks, std::vector<std::string>{row.link.value_or("none")});
    }
}

TEST(DeeplinkLauncherUseCase, KnownEnvironments_AreTheBundlesDefaultAndAvailableOnes) {
    test::TemporaryDirectory folder;
    // The default comes first, then the available ones in file order; the 3 is not a string and is
    // dropped.
    test::writeTextFile(folder.path() / "Info.json",
                        R"({"ProjectConfiguration": {"Environment": {"Default": "local", "Available": ["recette", 3, "prod"]}}})");
    EXPECT_EQ(DeeplinkLauncherUseCase::knownEnvironments(platform::Bundle(folder.path())),
              (std::vector<std::string>{"local", "recette", "prod"}));
}

}  // namespace
}  // namespace quorva
