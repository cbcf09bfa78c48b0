/*
 * Gives the inherited download code the results archive's URL, tag key and hit prefix.
 */
#pragma once

#include "app/Feature/SplashScreen/Data/BaseFetchDBRemoteDataSource.h"

namespace quorva {

// Downloads the results database archive.
class FetchResultRemoteDataSource final : public BaseFetchDBRemoteDataSource {
public:
    using BaseFetchDBRemoteDataSource::BaseFetchDBRemoteDataSource;

    // Kept apart from the offer key, so storing the tag of one database does not overwrite the
    // other's.
    static constexpr const char* kRequestTagKey = "SqliteResRequestTag";
    static constexpr const char* kTrackingComponent = "composant_krx_qsznt::resultat::";

protected:
    FetchDBRemoteRequest request() const override {
        return {configurationUseCase().sqliteResUrl(), kRequestTagKey, kTrackingComponent};
    }
};

}  // namespace quorva
