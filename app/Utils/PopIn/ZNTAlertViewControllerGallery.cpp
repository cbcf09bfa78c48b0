// Gallery entry: the pop-in card with its close button, and an empty card.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"

#include "platform/ui/Window.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva::gallery {
namespace {

// Content for the card. The labels are children of the root widget, so handing the root to setView
// passes on the whole tree.
class ToolTipSample final : public platform::ui::ViewController {
protected:
    void loadView() override {
        auto* root = new QWidget;
        auto* layout = new QVBoxLayout(root);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(12);
        auto* title = new ZNTLabel(root);
        title->setTextStyle(ZNTTextStyle::f_16_black_darkblue);
        title->setText(QString("COTE BOOSTÉE"));
        auto* body = new ZNTLabel(root);
        body->setTextStyle(ZNTTextStyle::m_14_medium_darkblue);
        // The sentence is far wider than the 390-wide sample window, so it has to wrap; otherwise
        // the label would ask for its full width on one line.
        body->setWordWrap(true);
        body->setText(QString("La cote affichée tient compte du boost. Elle est valable jusqu'au coup d'envoi du match."));
        layout->addWidget(title);
        layout->addWidget(body);
        setView(root);
    }
};

// Builds the window for one named state. The name "empty" presents a controller that is given no
// content. The other names go through presentAlert with the sample, where the last argument is
// true for "close-button-hidden" and false for "close-button" or an unlisted name.
QWidget* container(const std::string& state) {
    auto* window = sampleWindow(390, 640);
    auto& root = *window->rootViewController();
    if (state == "empty") {
        auto alert = std::make_shared<ZNTAlertViewController>(true, false);
        auto navigation = std::make_shared<platform::ui::NavigationController>(alert);
        navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
        root.present(navigation, false);
    } else {
        presentAlert(root, std::make_shared<ToolTipSample>(), true, state == "close-button-hidden");
    }
    return window;
}

const GalleryRegistration registration{
    {"DesignSystem", "AlertContainer", {"close-button", "close-button-hidden", "empty"}, container}};

}  // namespace
}  // namespace quorva::gallery
