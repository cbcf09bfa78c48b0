// The banner of a local notification over the window, for one code and for a group.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/QuorvaSportAppDelegate/LocalNotificationBanner.h"
#include "app/Utils/Resources/R.h"

namespace quorva::gallery {
namespace {

// Builds one gallery sample: a fixed-size host takes the window's place and owns the banner as its
// child. The host itself has no parent, so it is the caller's to keep or delete.
QWidget* banner(const std::string& state) {
    auto* host = new QWidget;
    host->setFixedSize(390, 140);
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, GalleryPage::color(R::color::background_Primary()));
    host->setPalette(palette);
    platform::LocalNotificationRequest request;
    request.identifier = "com.krx.quorvasport.betslip.2024-05-01T15:30:00.000Z";
    request.contentCategoryIdentifier = "com.krx.quorvasport.betslip";
    // "group" asks for the message for 3 codes; another state, such as "one-code", asks for 1.
    const std::uint64_t count = state == "group" ? 3 : 1;
    request.contentBody = R::string::deruv::myQRCodesAlertMessage(count) + "18h30";
    // The host already has its size here, because present() reads the parent's width: 390 gives a
    // banner 374 wide.
    auto* shown = new LocalNotificationBanner(host);
    shown->present(request);
    return host;
}

const GalleryRegistration registrations[] = {
    GalleryRegistration{{"Notifications", "LocalNotificationBanner", {"one-code", "group"}, banner}},
};

}  // namespace
}  // namespace quorva::gallery
