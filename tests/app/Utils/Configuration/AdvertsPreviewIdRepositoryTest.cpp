/*
 * Sends a sequence of links to one repository and checks which of them change the stored
 * identifier. The predicate passed to the constructor decides whether a link belongs to the app.
 */
#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(AdvertsPreviewIdRepositoryTest, OnlyALauncherLinkOfTheAppWithAPreviewReplacesTheIdentifier) {
    AdvertsPreviewIdRepository repository(
        [](const platform::Url& url) { return url.scheme() == std::optional<std::string>("quorvasport"); });
    // One repository serves every row, so each expected value includes what earlier rows left
    // behind and the order matters. A repeated parameter takes its last value; an empty one stores
    // an empty text, not nullopt.
    const struct {
        std::optional<std::string> url;
        std::optional<std::string> expected;
    } steps[] = {
        {std::nullopt, std::nullopt},
        {"quorvasport://launcher/PROD?preview=41", "41"},
        {"quorvasport://launcher/PROD", "41"},
        {"quorvasport://home?preview=7", "41"},
        {"https://launcher/PROD?preview=7", "41"},
        {"quorvasport://launcher/PROD?preview=1&preview=42", "42"},
        {"quorvasport://launcher/PROD?preview=", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.url.value_or("<none>"));
        repository.setPreviewId(step.url ? std::optional<platform::Url>(platform::Url(*step.url)) : std::nullopt);
        EXPECT_EQ(repository.previewId(), step.expected);
    }
}

}  // namespace
}  // namespace quorva
