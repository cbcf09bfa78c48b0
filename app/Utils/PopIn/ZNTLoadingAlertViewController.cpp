/*
 * Builds a full-screen waiting view in two steps. loadView() creates the widget tree and hands its
 * root to the base class; viewDidLoad() then colours it, fills or hides the message and starts the
 * loader. The second step uses the container and label made by the first, so loadView() has to
 * come first.
 */
#include "app/Utils/PopIn/ZNTLoadingAlertViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {
namespace {

constexpr int kLoaderSide = 256;

}  // namespace

std::shared_ptr<ZNTLoadingAlertViewController> ZNTLoadingAlertViewController::instantiate() {
    return std::make_shared<ZNTLoadingAlertViewController>();
}

// The interface file's layout, built in code: the loader's area centred, the message below.
void ZNTLoadingAlertViewController::loadView() {
    auto* root = new QWidget;
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    // This stretch and its twin at the end take equal shares of the spare height, which keeps the
    // loader and message vertically centred.
    layout->addStretch(1);
    m_loaderContainerView = new QWidget(root);
    m_loaderContainerView->setObjectName("loadingAlert.loaderContainer");
    m_loaderContainerView->setFixedSize(kLoaderSide, kLoaderSide);
    layout->addWidget(m_loaderContainerView, 0, Qt::AlignHCenter);
    m_messageLabel = new ZNTLabel(root);
    m_messageLabel->setObjectName("loadingAlert.message");
    m_messageLabel->setTextStyle(ZNTTextStyle::m_14_semibold_white);
    m_messageLabel->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_messageLabel->setWordWrap(true);
    layout->addWidget(m_messageLabel);
    layout->addStretch(1);
    setView(root);
}

void ZNTLoadingAlertViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QPalette palette = view()->palette();
    // The root fills its own background from this palette role; without the named colour it falls
    // back to half-transparent black.
    palette.setColor(QPalette::Window,
                     ResourceLookup::color(R::color::background_Overlay()).value_or(QColor(0, 0, 0, 128)));
    view()->setPalette(palette);
    // The message is read only here, so a later change to it has no effect. An empty but present
    // text still leaves the label visible.
    if (message) {
        m_messageLabel->setText(*message);
    } else {
        m_messageLabel->setHidden(true);
    }
    showLoadingView(*m_loaderContainerView);
}

}  // namespace quorva
