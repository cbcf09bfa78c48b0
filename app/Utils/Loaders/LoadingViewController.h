#pragma once

#include "app/Utils/Loaders/AnimatedLoader.h"

#include <QtCore/QPointer>

class QWidget;

namespace quorva {

// Screens that show the looping loader over (part of) their content.
class LoadingViewController {
public:
    virtual ~LoadingViewController() = default;

    // The loader shown, if any; its container owns the widget.
    QPointer<AnimatedLoader> loadingView;

    // Pins a new looping loader to the container's edges; nothing when one is shown already.
    void showLoadingView(QWidget& container);
    // Stops the loader and takes it away; nothing when none is shown.
    void hideLoadingView();
};

}  // namespace quorva
