#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSource.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.h"
#include "app/Feature/TombraSports/Data/TombraSportsRepository.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/ResultsDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "platform/core/Clock.h"
#include "tests/Support/Fakes/FakeServerCorrectedTime.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace quorva::test {

// The offer and results files quorva-backend serves, generated into a temporary container,
// and the pool-game repository reading them with a manual clock at the generation's now. The
// generator keeps waiting draws out of the results; here the second type's waiting draw has
// its first results published while the offer still says it waits.
struct GeneratedPoolDatabases {
    static constexpr std::int64_t kNow = 1'800'000'000;

    GeneratedPoolDatabases()
        : universe(backend::SportsUniverse::build({20260101, kNow, backend::DatabaseProfile::small})),
          manager([this]() -> std::optional<std::string> { return container.path().string(); }) {
        backend::OfferDatabaseGenerator::generate(universe, container / "mobile_offre.sqlite");
        backend::SportsUniverse published = universe;
        const auto waiting = grid(2, 3).drawNumber;
        for (auto& each : published.poolGrids) {
            if (each.drawNumber == waiting) each.statusId = 0;
        }
        backend::ResultsDatabaseGenerator::generate(published, container / "mobile_res.sqlite");
        clock->setDate(platform::Date{} + std::chrono::seconds(kNow));
        serverTime->timeDelta = platform::Duration::zero();
    }

    // The first generated grid of the type in that state (1 open, 3 waiting, 0 resulted).
    const backend::UniversePoolGrid& grid(std::int64_t typeId, std::int64_t statusId) const {
        return *std::find_if(universe.poolGrids.begin(), universe.poolGrids.end(),
                             [&](const auto& g) { return g.typeId == typeId && g.statusId == statusId; });
    }

    TemporaryDirectory container;
    backend::SportsUniverse universe;
    SqliteDbManager manager;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<FakeServerCorrectedTime> serverTime = std::make_shared<FakeServerCorrectedTime>();
    std::shared_ptr<TombraSportsRepository> repository = std::make_shared<TombraSportsRepository>(
        std::make_shared<TombraSportsOfferDataSource>(manager), std::make_shared<TombraSportsResultDataSource>(manager),
        serverTime, clock);
};

}  // namespace quorva::test
