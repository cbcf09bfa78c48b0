/*
 * Turns each download or installation failure into a fixed text equal to its enumerator's name.
 */
#include "app/Feature/SplashScreen/Data/FetchDBModels.h"

namespace quorva {

std::string_view description(FetchDBDataError error) {
    switch (error) {
        case FetchDBDataError::userDefaults: return "userDefaults";
        case FetchDBDataError::background: return "background";
        case FetchDBDataError::network: return "network";
        case FetchDBDataError::zipPath: return "zipPath";
        case FetchDBDataError::dbPath: return "dbPath";
        case FetchDBDataError::unzip: return "unzip";
        case FetchDBDataError::createIndexes: return "createIndexes";
        case FetchDBDataError::apiStatus: return "apiStatus";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new one is not handled.
    return "unknown";
}

}  // namespace quorva
