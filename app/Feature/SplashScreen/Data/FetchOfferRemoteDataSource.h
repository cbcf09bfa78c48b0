/*
 * Gives the inherited download code the offer archive's URL, tag key and hit prefix.
 */
#pragma once

#include "app/Feature/SplashScreen/Data/BaseFetchDBRemoteDataSource.h"

namespace quorva {

// Downloads the offer database archive.
class FetchOfferRemoteDataSource final : public BaseFetchDBRemoteDataSource {
public:
    using BaseFetchDBRemoteDataSource::BaseFetchDBRemoteDataSource;

    // Renaming this key loses sight of the tag already stored, so the next request goes out
    // without it.
    static constexpr const char* kRequestTagKey = "SqliteRequestTag";
    static constexpr const char* kTrackingComponent = "composant_krx_qsznt::offre::";

protected:
    FetchDBRemoteRequest request() const override {
        return {configurationUseCase().sqliteOfferUrl(), kRequestTagKey, kTrackingComponent};
    }
};

}  // namespace quorva
