/*
 * Checks that the consent version is absent at first, is written under a fixed key and can be read
 * back through a second store opened on the same directory.
 */
#include "app/Feature/Privacy/Data/PrivacyRepository.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(PrivacyRepository, ConsentVersion_AbsentUntilWrittenThenKeptUnderItsKey) {
    test::TemporaryDirectory directory;
    auto store = std::make_shared<platform::KeyValueStore>(directory.path(), "standard");
    PrivacyRepository repository(std::make_shared<UserDefaultsDataSource>(store), nullptr);
    EXPECT_FALSE(repository.consentVersion().has_value());

    repository.setConsentVersion("2.1");
    EXPECT_EQ(repository.consentVersion(), "2.1");
    EXPECT_EQ(store->string("consentVersionKey"), "2.1");

    // A later launch reads what was written.
    auto reopened = std::make_shared<platform::KeyValueStore>(directory.path(), "standard");
    // The second store shares just the directory and the name with the first, so the value has to
    // come from what was written there.
    EXPECT_EQ(PrivacyRepository(std::make_shared<UserDefaultsDataSource>(reopened), nullptr).consentVersion(), "2.1");
}

}  // namespace
}  // namespace quorva
