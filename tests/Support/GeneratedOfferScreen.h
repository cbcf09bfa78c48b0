#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Utils/Resources/Appearance.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "platform/core/Clock.h"

#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorva::test {

// What a walk through an offer screen stands on: the test fonts, the light appearance, short
// animations, and the small offer the backend's generator makes for the reference time, in a
// temporary folder read through `manager`.
struct GeneratedOfferScreen {
    explicit GeneratedOfferScreen(platform::Date reference)
        : GeneratedOfferScreen(std::chrono::duration_cast<std::chrono::seconds>(reference.time_since_epoch()).count()) {}
    explicit GeneratedOfferScreen(std::int64_t referenceEpochSeconds) {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        backend::UniverseSettings settings;
        settings.referenceEpochSeconds = referenceEpochSeconds;
        settings.profile = backend::DatabaseProfile::small;
        backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), file());
    }

    std::filesystem::path file() const { return folder / "mobile_offre.sqlite"; }

    testsupport::ShortAnimations animations;
    TemporaryDirectory folder;
    SqliteDbManager manager{[this]() -> std::optional<std::string> { return folder.path().string(); }};
};

}  // namespace quorva::test
