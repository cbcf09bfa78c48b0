// When the notice of an unsupported system is due, and that it comes once per announced minimum.
#include "app/Utils/Obsolescence/ObsolescenceUseCase.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/ConfigurationChain.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// A use case with its own preferences and configuration; the system version is passed in, so the
// result does not depend on the machine.
struct Obsolescence {
    explicit Obsolescence(std::string systemVersion)
        : useCase(configuration.configuration, std::make_shared<ObsolescenceRepository>(defaults), std::move(systemVersion)) {}

    // Members are initialised in this order: the preferences need the directory, and the use case
    // needs both the preferences and the configuration. Moving useCase up would hand it members
    // not yet built.
    test::TemporaryDirectory directory;
    std::shared_ptr<UserDefaultsDataSource> defaults = std::make_shared<UserDefaultsDataSource>(
        std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard"));
    test::ConfigurationChain configuration{"https://backend.test/", std::make_shared<test::FakeHttpTransport>(),
                                           std::make_shared<platform::ManualQueue>()};
    ObsolescenceUseCase useCase;

    std::optional<std::string> remembered() const { return defaults->stringForKey("ObsolescenceMinOsVersion"); }
};

TEST(ObsolescenceUseCaseTest, TheNoticeComesOncePerAnnouncedMinimum) {
    Obsolescence obsolescence("11.4");
    // The in-app default minimum is 12.0.0.
    EXPECT_TRUE(obsolescence.useCase.shouldShowObsolescenceAlert());
    // Asking is not a pure query: a true answer also stores the minimum, which is why the same
    // question then gives false.
    EXPECT_EQ(obsolescence.remembered(), std::optional<std::string>("12.0.0"));
    EXPECT_FALSE(obsolescence.useCase.shouldShowObsolescenceAlert());
    EXPECT_FALSE(obsolescence.useCase.shouldShowObsolescenceAlert());

    obsolescence.configuration.setValue("minOsVersion", "13.0.0");
    EXPECT_TRUE(obsolescence.useCase.shouldShowObsolescenceAlert());
    EXPECT_FALSE(obsolescence.useCase.shouldShowObsolescenceAlert());

    // Back to an earlier minimum: only the last one is remembered.
    obsolescence.configuration.setValue("minOsVersion", "12.0.0");
    // 13.0.0 replaced 12.0.0 in the preferences, so 12.0.0 counts as new again.
    EXPECT_TRUE(obsolescence.useCase.shouldShowObsolescenceAlert());
}

// Runs of digits compare as numbers: 12.10 is above 12.9, though character order would say the
// reverse. A text that is the start of another sorts below it, so 12.0 is under 12.0.0 and shows
// the notice. Equal versions and an empty minimum do not.
TEST(ObsolescenceUseCaseTest, OnlyAMinimumAboveTheSystemByNumericTextOrderShowsTheNotice) {
    struct Case {
        const char* system;
        const char* minimum;
        bool shows;
    };
    for (const auto& c : {Case{"12.1", "12.0.0", false}, Case{"12.0", "12.0.0", true}, Case{"12.10", "12.9", false},
                          Case{"12.9", "12.10", true}, Case{"16.0", "", false}, Case{"12.0.0", "12.0.0", false}}) {
        SCOPED_TRACE(std::string(c.system) + " against " + c.minimum);
        // Built anew for each row; otherwise a minimum remembered from one row could silence a
        // later one.
        Obsolescence obsolescence(c.system);
        obsolescence.configuration.setValue("minOsVersion", c.minimum);
        EXPECT_EQ(obsolescence.useCase.shouldShowObsolescenceAlert(), c.shows);
        // Nothing is remembered unless the notice is due.
        EXPECT_EQ(obsolescence.remembered().has_value(), c.shows);
    }
}

}  // namespace
}  // namespace quorva
