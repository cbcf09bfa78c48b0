#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/FakeTombraSportsGridRepository.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <memory>

namespace quorva::test {

// The slips in a real store in a temporary container, behind the real repository, with a
// server clock and pool-game grids the test sets.
struct MyBetsStoreFixture {
    RealmTestEnvironment environment;
    std::shared_ptr<ValidatedBetSlipRealmDataSource> dataSource =
        std::make_shared<ValidatedBetSlipRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>());
    std::shared_ptr<ValidatedBetSlipRepository> repository =
        std::make_shared<ValidatedBetSlipRepository>(dataSource, &TombraSportsValidatedBetSlipDomainMapping::mapToData);
    std::shared_ptr<FakeTombraSportsGridRepository> grids = std::make_shared<FakeTombraSportsGridRepository>();
    std::shared_ptr<FakeServerDateRepository> serverDate = std::make_shared<FakeServerDateRepository>(at(1'000'000));

    // A grid of the draw; resulted when `statusRef` is given.
    void addGrid(std::int64_t numtirInterne, std::optional<std::int64_t> statusRef, std::int64_t statusId = 3) {
        TombraSportsGridDataModel grid;
        grid.numtirInterne = numtirInterne;
        grid.statusRef = statusRef;
        grid.statusId = statusRef ? std::nullopt : std::optional(statusId);
        grid.type.deeplink = "loto7";
        grid.events.emplace();
        grids->grids[numtirInterne] = grid;
    }
};

}  // namespace quorva::test
