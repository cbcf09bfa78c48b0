/*
 * Builds the screen shown while the scan has no camera access and passes its button to the
 * presenter. viewDidLoad lays out the widgets once, with the message and the button title left
 * blank. Each appearance then attaches the screen to the presenter, which can fill them in through
 * update(). Disappearing detaches it again, so the presenter has a view only between the two.
 */
#include "app/Feature/Scan/Presentation/CameraAuthorizationViewController.h"

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "app/Feature/Scan/Presentation/ScanBackground.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

CameraAuthorizationViewController::CameraAuthorizationViewController(std::shared_ptr<CameraAuthorizationPresenter> presenter)
    : m_presenter(std::move(presenter)) {}

void CameraAuthorizationViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(R::string::menuView::recuCheckerTitle());
    QWidget* root = view();
    root->setObjectName(QStringLiteral("vod.evidavozide.cameraAuthorization"));
    root->setAttribute(Qt::WA_StyledBackground);
    // White stands in when the colour lookup finds nothing.
    paintBackground(*root, ResourceLookup::color(R::color::background_Primary()).value_or(Qt::white));
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 48, 24, 32);
    layout->setSpacing(20);

    auto* icon = new QLabel(root);
    icon->setAlignment(Qt::AlignCenter);
    // Without the picture the label stays empty and the rest of the screen is still built.
    if (const auto picture = ResourceLookup::image(ImageResource{&R::hostingBundle(), "Scan/cameraIcon"}, QSize(72, 72))) {
        icon->setPixmap(QPixmap::fromImage(*picture));
    }
    layout->addWidget(icon);

    // Adds each label to the layout as it is made, so the order of the calls is the order on
    // screen: title, message, then the caption under the button.
    const auto label = [root, layout](const char* identifier, ZNTTextStyle style) {
        auto* made = new ZNTLabel(root);
        made->setObjectName(QString::fromLatin1(identifier));
        made->setWordWrap(true);
        made->setTextStyle(style);
        made->setTextAlignment(Qt::AlignCenter);
        layout->addWidget(made);
        return made;
    };
    m_titleLabel = label("vod.evidavozide.cameraAuthorization.title", ZNTTextStyle::m_16_bold_darkblue);
    m_titleLabel->setText(QString::fromStdString(R::string::scan::authorizationTitle()));
    m_messageLabel = label("vod.evidavozide.cameraAuthorization.message", ZNTTextStyle::m_14_medium_darkblue80);
    // Takes up the spare height, which keeps the button and the caption at the bottom.
    layout->addStretch(1);
    m_primaryButton = new PrimaryButton(root);
    m_primaryButton->setObjectName(QStringLiteral("vod.evidavozide.cameraAuthorization.button"));
    m_primaryButton->setFixedHeight(48);
    layout->addWidget(m_primaryButton);
    m_captionLabel = label("vod.evidavozide.cameraAuthorization.caption", ZNTTextStyle::m_14_medium_darkblue80);
    m_captionLabel->setText(QString::fromStdString(R::string::scan::authorizationCaption()));
    // The button is also the context object, so Qt drops the connection when the button is
    // destroyed.
    QObject::connect(m_primaryButton, &QAbstractButton::clicked, m_primaryButton, [this] {
        if (m_presenter) m_presenter->onAction();
    });
}

void CameraAuthorizationViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // Set before onViewWillAppear(), so that the presenter already has a view to update.
    // shared_from_this() needs this controller to be owned by a shared_ptr.
    m_presenter->setView(
        std::weak_ptr<CameraAuthorizationViewProtocol>(std::static_pointer_cast<CameraAuthorizationViewController>(shared_from_this())));
    m_presenter->onViewWillAppear();
}

void CameraAuthorizationViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

void CameraAuthorizationViewController::update(bool isRefused) {
    // Null until viewDidLoad has made the label, and again once the widget is destroyed; an update
    // that comes then is dropped, not kept for later.
    if (!m_messageLabel) return;
    namespace scan = R::string::scan;
    m_messageLabel->setText(
        QString::fromStdString(isRefused ? scan::authorizationMessageRefused() : scan::authorizationMessageNotDetermined()));
    m_primaryButton->setTitle(
        QString::fromStdString(isRefused ? scan::authorizationButtonRefused() : scan::authorizationButtonNotDetermined()));
}

}  // namespace quorva
