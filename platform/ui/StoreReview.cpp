/*
 * Counts a review request, then presents a thank-you dialog with a single closing button over the
 * asking screen. The counter is raised first and is independent of the dialog, so it says nothing
 * about what the user did.
 */
#include "platform/ui/StoreReview.h"

#include <atomic>
#include <memory>

namespace platform::ui {

namespace {
// Atomic, so counting and reading need no lock.
std::atomic<std::size_t> g_requests{0};
}  // namespace

void StoreReview::requestReview(ViewController& from, const std::string& appName, std::optional<AlertAppearance> appearance) {
    ++g_requests;
    // The system speaks the desktop's language here: French, as the app.
    auto dialog = std::make_shared<AlertController>("Vous aimez " + appName + " ?",
                                                    "Merci pour votre avis !");
    if (appearance) dialog->setAppearance(*appearance);
    dialog->addAction({"Fermer", AlertActionStyle::cancel, {}, true, kCloseIdentifier});
    from.present(dialog, true);
}

std::size_t StoreReview::requestCount() { return g_requests.load(); }

}  // namespace platform::ui
