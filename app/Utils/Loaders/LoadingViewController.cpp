/*
 * Keeps at most one loader over a container, using loadingView as the sign that one is shown.
 */
#include "app/Utils/Loaders/LoadingViewController.h"

#include "app/Utils/DesignSystem/ViewHelpers.h"

namespace quorva {

void LoadingViewController::showLoadingView(QWidget& container) {
    if (loadingView) {
        return;
    }
    auto* loader = new AnimatedLoader;
    addSubview(container, loader, 0, 0, 0, 0);
    loader->show();
    loadingView = loader;
    loader->start();
}

void LoadingViewController::hideLoadingView() {
    if (!loadingView) {
        return;
    }
    loadingView->stopAndRemove();
    // Cleared by hand because deletion is deferred: until then the QPointer would stay set and
    // block a new showLoadingView().
    loadingView = nullptr;
}

}  // namespace quorva
