// Gallery entry: the code details pager on one code among three, and its ticket in each state.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesGallerySamples.h"
#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;
using Samples = MyQRCodesGallerySamples;

// Lays the controller's view out at a fixed size and returns the bare widget. The view is sized
// first, then pending events are delivered and the layout activated, so that layoutIfNeeded works
// with final geometry.
QWidget* keep(const std::shared_ptr<platform::ui::ViewController>& controller, QSize size) {
    QWidget* page = controller->view();
    page->setFixedSize(size);
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    // The empty lambda exists for its capture: the connection holds a reference to the controller
    // for as long as the widget lives, and destroying the widget releases it. Without it the
    // controller could go when the caller's pointer does.
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

// Any name other than second-of-three gives one slip and no requested id. The validities of 2, 3
// and 26 hours all lie after the samples' fixed time, so no slip is filtered out.
QWidget* pager(const std::string& name) {
    platform::ui::Animations::setEnabled(false);
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> slips{Samples::combined(Samples::now() + 3h)};
    if (name == "second-of-three") {
        slips.push_back(Samples::boosted(Samples::now() + 2h));
        slips.push_back(Samples::pool(Samples::now() + 26h));
    }
    // One object fills both use case roles, so the two see the same slips.
    auto useCase = std::make_shared<GalleryCodesUseCase>(slips);
    auto presenter = std::make_shared<MyQRCodesDetailsPresenter>(
        MyQRCodesDetailsPresenter::Dependencies{useCase, useCase, nullptr, nullptr, nullptr, {}});
    // The id must equal the one given in Samples::boosted, otherwise the pager opens on the first
    // page.
    auto controller = std::make_shared<MyQRCodesDetailsViewController>(
        presenter, name == "second-of-three" ? std::optional<std::string>("BOOSTED") : std::nullopt, nullptr);
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    return keep(controller, QSize(390, 780));
}

// Starts from the combined slip and alters it by name; combined-combi-boost has no branch because
// it is that unaltered slip.
QWidget* ticket(const std::string& name) {
    platform::ui::Animations::setEnabled(false);
    std::shared_ptr<BaseBetSlipDomainModel> slip = Samples::combined(Samples::now() + 3h);
    std::optional<QRCodeStatus> status;
    if (name == "boosted-odds") slip = Samples::boosted(Samples::now() + 2h);
    if (name == "pool-game") slip = Samples::pool(Samples::now() + 26h);
    // These four states need a slip without an image. Pending is the one that also keeps an empty
    // status, so it is told apart from the failures by the status alone.
    if (name == "pending" || name == "network-error" || name == "server-error" || name == "secrets-error") {
        slip->setQrCodeImageData(std::nullopt);
    }
    if (name == "network-error") status = QRCodeStatus::networkFailure;
    if (name == "server-error") status = QRCodeStatus::serverFailure;
    if (name == "secrets-error") status = QRCodeStatus::secretsMissing;
    auto controller = std::make_shared<QRCodeTicketViewController>(MyQRCodesDetailsPresenter::makePage(*slip, status),
                                                                   QRCodeTicketViewController::Delegate{});
    controller->loadViewIfNeeded();
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    return keep(controller, QSize(390, 640));
}

const GalleryRegistration pagerRegistration{{"MyQRCodes", "MyQRCodesDetails", {"single", "second-of-three"}, pager}};
// The names must match the strings compared in ticket. A misspelt one would raise no error and
// simply show the combined slip.
const GalleryRegistration ticketRegistration{
    {"MyQRCodes", "QRCodeTicket",
     {"combined-combi-boost", "boosted-odds", "pool-game", "pending", "network-error", "server-error", "secrets-error"},
     ticket}};

}  // namespace
}  // namespace quorva::gallery
