// Gallery entry: the code list empty, with a slip of each game (collapsed and expanded), after
// a code expired, with the more-actions sheet of its first slip open, and once a code has been
// shared (its snackbar).
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesGallerySamples.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTabViewController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLayout>

#include <chrono>

namespace quorva::gallery {
namespace {

using namespace std::chrono_literals;

QWidget* codeList(const std::string& name) {
    platform::ui::Animations::setEnabled(false);
    using Samples = MyQRCodesGallerySamples;
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> slips;
    if (name != "empty") {
        slips = {Samples::combined(Samples::now() + 3h), Samples::boosted(Samples::now() + 2h), Samples::pool(Samples::now() + 26h)};
    }
    if (name == "expired") {
        // The boosted-odds code's validity has passed: the list no longer holds it.
        slips[1] = Samples::boosted(Samples::now() - 1min);
    }
    auto presenter = std::make_shared<MyQRCodesPresenter>(MyQRCodesPresenter::Dependencies{
        std::make_shared<GalleryCodesUseCase>(slips), nullptr, nullptr, nullptr, "Europe/Paris"});
    auto controller = std::make_shared<MyQRCodesTabViewController>(presenter);
    if (name == "more-actions" || name == "share-copied") {
        // Over a window, as in the app: the sheet is presented on it, the snackbar slides into the page.
        auto* window = new platform::ui::Window;
        window->setFixedSize(390, 844);
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        presenter->loadBetSlips();
        QCoreApplication::sendPostedEvents();
        controller->layoutIfNeeded();
        if (name == "more-actions") {
            if (auto* more = controller->view()->findChild<QAbstractButton*>("ror.ozerezuzora.ravaz.qrcodes.actions.morebutton")) {
                more->click();
            }
        } else {
            presenter->didShare();
        }
        QCoreApplication::sendPostedEvents();
        return window;
    }
    QWidget* page = controller->view();
    // A phone's page, where the list scrolls; expanded, tall enough for every section.
    page->setFixedSize(390, name == "one-of-each-expanded" ? 1500 : 844);
    presenter->loadBetSlips();
    if (name == "one-of-each-expanded") {
        for (const auto& slip : slips) controller->toggleSection(slip->id());
    }
    QCoreApplication::sendPostedEvents();
    page->layout()->activate();
    controller->layoutIfNeeded();
    QObject::connect(page, &QObject::destroyed, [controller] {});
    return page;
}

const GalleryRegistration registration{
    {"MyQRCodes", "MyQRCodesTab", {"empty", "one-of-each", "one-of-each-expanded", "expired", "more-actions", "share-copied"}, codeList}};

}  // namespace
}  // namespace quorva::gallery
