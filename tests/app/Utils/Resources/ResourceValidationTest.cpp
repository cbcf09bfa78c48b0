/*
 * Checks that validation finds the images and colours named by a descriptor's rule and, for a
 * storyboard, that the registry builds the expected class for each identifier. The first test runs
 * over the real nibs. The others use a temporary bundle with one image and one colour, so every
 * failure has a known cause.
 */
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceValidation.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorva {
namespace {

namespace fs = std::filesystem;

TEST(ResourceValidation, EveryValidatedNibFindsItsImagesAndColours) {
    for (const NibResource* nib : R::nib::all()) {
        SCOPED_TRACE(nib->name);
        const auto outcome = ResourceValidation::validate(*nib);
        // A nib without a rule gives an empty optional, which is distinct from a success.
        if (!nib->validation) {
            EXPECT_FALSE(outcome.has_value());
            continue;
        }
        ASSERT_TRUE(outcome.has_value());
        EXPECT_TRUE(outcome->isSuccess()) << outcome->error().description;
    }
}

class ValidationBundle : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_dir / "Images" / "Logos");
        // Rules name this image Logos/present: the path below Images, without the extension.
        std::ofstream(m_dir / "Images" / "Logos" / "present.svg") << "<svg/>";
        std::ofstream(m_dir / "Colors.json") << R"({"background_Primary": {"light": "#FFFFFF", "dark": "#000000"}})";
        m_bundle = std::make_unique<platform::Bundle>(m_dir);
    }

    quorva::test::TemporaryDirectory m_temporary;
    fs::path m_dir = m_temporary.path();
    std::unique_ptr<platform::Bundle> m_bundle;
};

TEST_F(ValidationBundle, TheFirstMissingImageIsReported_BeforeAMissingColour) {
    // The rule lists images first, then colours. One of each is absent, so the error shows which
    // kind is checked first. The descriptor holds a plain pointer to the bundle, which the fixture
    // keeps alive.
    const NibResource nib{m_bundle.get(), std::nullopt, "Snackbar", NibKind::view, "Snackbar",
                          ValidationRule{{"Logos/present", "Logos/absent"}, {"background_Primary", "content_Absent"}}};
    const auto outcome = ResourceValidation::validate(nib);
    ASSERT_TRUE(outcome && outcome->isFailure());
    EXPECT_NE(outcome->error().description.find("'Logos/absent'"), std::string::npos);
    EXPECT_NE(outcome->error().description.find("'Snackbar'"), std::string::npos);

    // With the absent image taken out, the absent colour is reported, so colours are checked too
    // and were only held back by the earlier failure.
    const NibResource colours{m_bundle.get(), std::nullopt, "Snackbar", NibKind::view, "Snackbar",
                              ValidationRule{{"Logos/present"}, {"background_Primary", "content_Absent"}}};
    const auto colourOutcome = ResourceValidation::validate(colours);
    ASSERT_TRUE(colourOutcome && colourOutcome->isFailure());
    EXPECT_NE(colourOutcome->error().description.find("'content_Absent'"), std::string::npos);
}

TEST_F(ValidationBundle, StoryboardChecksTheClassBuiltForEachIdentifier) {
    const StoryboardResource home{m_bundle.get(),
                                  {{"homeViewController", "HomeViewController", "HomeViewController"}},
                                  "Home",
                                  ValidationRule{{}, {"background_Primary"}}};
    StoryboardRegistry registry;
    // The one colour in the rule exists, so this failure can only come from the empty registry.
    auto outcome = ResourceValidation::validate(home, registry);
    ASSERT_TRUE(outcome.isFailure());
    EXPECT_NE(outcome.error().description.find("'homeViewController'"), std::string::npos);
    EXPECT_NE(outcome.error().description.find("'Home'"), std::string::npos);

    // The identifier is now known but its class name differs, which still fails; registering again
    // under the same identifier replaces the entry.
    registry.registerViewController("Home", "HomeViewController", "OtherViewController");
    EXPECT_TRUE(ResourceValidation::validate(home, registry).isFailure());
    registry.registerViewController("Home", "HomeViewController", "HomeViewController");
    EXPECT_TRUE(ResourceValidation::validate(home, registry).isSuccess());

    // No controllers are listed, so the registry has nothing to fail on and the absent colour is
    // the sole cause.
    const StoryboardResource missingColour{m_bundle.get(), {}, "Home", ValidationRule{{}, {"content_Absent"}}};
    const auto colourOutcome = ResourceValidation::validate(missingColour, registry);
    ASSERT_TRUE(colourOutcome.isFailure());
    EXPECT_NE(colourOutcome.error().description.find("storyboard 'Home'"), std::string::npos);
}

}  // namespace
}  // namespace quorva
