/*
 * Turns start-up steps and states into short texts. The overload for states visits the variant,
 * calls the one for steps when a progress state carries a finished step, and visits the inner
 * status of a blocked state in turn.
 */
#include "app/Feature/SplashScreen/Domain/SplashScreenModels.h"

#include "app/Utils/Helpers/Overloaded.h"

#include <sstream>

namespace quorva {

std::string describe(SplashScreenStep step) {
    switch (step) {
        case SplashScreenStep::fetchConfig: return "fetchConfig";
        case SplashScreenStep::checkMaintenance: return "checkMaintenance";
        case SplashScreenStep::checkVersion: return "checkVersion";
        case SplashScreenStep::checkGeoRestriction: return "checkGeoRestriction";
        case SplashScreenStep::retrieveServerTime: return "retrieveServerTime";
        case SplashScreenStep::fetchAdverts: return "fetchAdverts";
        case SplashScreenStep::fetchOffer: return "fetchOffer";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers
    // that check enum switches can point out a step added without a text.
    return "unknown";
}

std::string describe(const SplashScreenState::State& state) {
    using namespace SplashScreenState;
    namespace Status = SplashScreenBlockedStatus;
    // std::visit needs a handler for every alternative, so a state type added to the variant does
    // not compile until it has a lambda here. All of them must return std::string.
    return std::visit(
        Overloaded{
            [](const Progressing& progressing) {
                std::ostringstream out;
                // A percent of 0.5 after fetchConfig reads progressing(0.5, fetchConfig); the
                // first report of a run has no step and shows nil.
                out << "progressing(" << progressing.percent << ", "
                    << (progressing.stepDone ? describe(*progressing.stepDone) : std::string("nil")) << ")";
                return out.str();
            },
            [](const Blocked& blocked) {
                return "blocked(" +
                       std::visit(Overloaded{
                                      [](const Status::CheckVersionMaintenance& status) {
                                          // The message goes between the quotes as it is, without
                                          // escaping.
                                          return "checkVersionMaintenance(\"" + status.message + "\")";
                                      },
                                      [](const Status::CheckVersionApp& status) {
                                          return "checkVersionApp(" + std::string(rawValue(status.model.action)) +
                                                 ", \"" + status.model.title + "\")";
                                      },
                                      [](const Status::GeoRestriction& status) {
                                          return "geoRestriction(\"" + status.message + "\")";
                                      },
                                  },
                                  blocked.status) +
                       ")";
            },
            [](const Initial&) { return std::string("initial"); },
            [](const Failed&) { return std::string("failed"); },
            [](const Completed&) { return std::string("completed"); },
        },
        state);
}

}  // namespace quorva
