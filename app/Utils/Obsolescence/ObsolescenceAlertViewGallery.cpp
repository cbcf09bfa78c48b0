// Gallery entry: the notice of an unsupported system, over a screen.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Obsolescence/ObsolescenceAlertView.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

QWidget* notice(const std::string&) { return popInWindow(ZNTBaseAlertView::make<ObsolescenceAlertView>()); }

const GalleryRegistration registration{{"Obsolescence", "ObsolescenceAlertView", {"shown"}, notice}};

}  // namespace
}  // namespace quorva::gallery
