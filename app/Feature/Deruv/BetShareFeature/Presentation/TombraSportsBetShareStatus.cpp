/*
 * Maps the status of a shared slip to its background, its title picture and its phrase. Each
 * function tests for win alone, so a value added to the enum later would get the lost look.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareStatus.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

std::string_view backgroundImage(TombraSportsBetShareStatus status) {
    return status == TombraSportsBetShareStatus::win ? "BetShare/backgroundWinMedium" : "BetShare/backgroundLost";
}

std::string_view titleImage(TombraSportsBetShareStatus status) {
    return status == TombraSportsBetShareStatus::win ? "BetShare/titleWin" : "BetShare/titleLost";
}

std::string catchPhrase(TombraSportsBetShareStatus status) {
    return status == TombraSportsBetShareStatus::win ? R::string::betShare::catchPhraseTombraSportsWin()
                                                     : R::string::betShare::catchPhraseTombraSportsLost();
}

}  // namespace quorva
