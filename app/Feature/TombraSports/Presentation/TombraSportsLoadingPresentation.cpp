/*
 * Presents a loading screen over a controller and takes it away again; the caller keeps the
 * pointer from show and passes it to dismiss.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsLoadingPresentation.h"

#include "app/Utils/PopIn/ZNTLoadingAlertViewController.h"

namespace quorva::TombraSportsLoadingPresentation {

std::shared_ptr<platform::ui::ViewController> show(platform::ui::ViewController& presenter) {
    auto loading = ZNTLoadingAlertViewController::instantiate();
    if (!loading) return nullptr;
    loading->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    loading->setModalTransitionStyle(platform::ui::ModalTransitionStyle::crossDissolve);
    presenter.present(loading, true);
    return loading;
}

void dismiss(std::shared_ptr<platform::ui::ViewController>& loader, std::function<void()> completion) {
    if (!loader) return;
    // The caller's pointer is emptied before the dismissal starts, so a second dismiss returns at
    // once and the completion may store a new loader there.
    const auto gone = std::move(loader);
    loader.reset();
    gone->dismiss(true, std::move(completion));
}

}  // namespace quorva::TombraSportsLoadingPresentation
