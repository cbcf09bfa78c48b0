// Gallery entry: the feedback pop-in of a player who does not want to rate, empty and typed in.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Feature/AppRating/Presentation/AppRatingFeedbackAlertView.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

QWidget* feedback(const std::string& state) {
    auto* popIn = ZNTBaseAlertView::make<AppRatingFeedbackAlertView>();
    if (state == "typed") popIn->textView()->setPlainText("Les cotes en direct mettent trop de temps à s’afficher.");
    return popInWindow(popIn);
}

const GalleryRegistration registration{{"AppRating", "AppRatingFeedbackAlertView", {"empty", "typed"}, feedback}};

}  // namespace
}  // namespace quorva::gallery
