/*
 * Completes the tab bar presenter's dependencies so that it can call each of these services
 * without a null test. One shared object stands in for all the empty ones, and lives as long as
 * any of them is held.
 */
#include "app/Navigation/QuietTabBarServices.h"

#include "app/Utils/Logging/DLog.h"

#include <memory>

namespace quorva {

namespace {

template <typename Service>
void orQuiet(std::shared_ptr<Service>& service, const std::shared_ptr<QuietTabBarServices>& quiet) {
    // A service already provided is kept; only a null pointer is replaced.
    if (!service) service = quiet;
}

}  // namespace

ZNTTabBarPresenter::Dependencies QuietTabBarServices::fillIn(ZNTTabBarPresenter::Dependencies dependencies) {
    const auto quiet = std::make_shared<QuietTabBarServices>();
    orQuiet(dependencies.appRatingUseCase, quiet);
    orQuiet(dependencies.appRatingTrackingUseCase, quiet);
    orQuiet(dependencies.emailService, quiet);
    orQuiet(dependencies.obsolescenceUseCase, quiet);
    orQuiet(dependencies.kowTrackingUseCase, quiet);
    orQuiet(dependencies.analytics, quiet);
    return dependencies;
}

void QuietTabBarServices::sendEmail(const std::string&, const std::string&) {
    // The text may be personal: it is not written to the log.
    DLog::info("No mail client to hand the feedback to on the desktop", QUORVA_LOG_SITE);
}

}  // namespace quorva
