/*
 * Lays out one onboarding page, a picture or an animation above a text, and runs the animation
 * only while the page is on screen. viewDidLoad() builds both visuals and shows the one that fits
 * the page's resource. The appearance callbacks then record in m_isPlayingAnimation whether the
 * page is visible, and refreshAnimation() brings the animation view in line with that flag.
 */
#include "app/Feature/Onboarding/Presentation/OnboardingPageViewController.h"

#include "app/Feature/Onboarding/Presentation/OnboardingPageResource.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/TextCase.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace quorva {

namespace {
constexpr int kPictureWidth = 260;
}  // namespace

void OnboardingPageViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    QWidget* root = view();
    root->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(32, 32, 32, 48);
    layout->setSpacing(28);
    // With the equal stretch after the text, this centres the content between the margins; the
    // bottom one is 16 points larger, so it sits 8 points above the middle.
    layout->addStretch(1);

    m_screenshotImageView = new QLabel(root);
    m_screenshotImageView->setObjectName(QStringLiteral("vod.evidavozide.onboarding.image"));
    m_screenshotImageView->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_screenshotImageView, 0, Qt::AlignHCenter);

    m_animationView = new LottieAnimationView(root);
    m_animationView->setObjectName(QStringLiteral("vod.evidavozide.onboarding.animation"));
    m_animationView->setFixedSize(kPictureWidth, kPictureWidth);
    m_animationView->loopsForever = true;
    layout->addWidget(m_animationView, 0, Qt::AlignHCenter);

    m_bodyLabel = new ZNTLabel(root);
    m_bodyLabel->setObjectName(QStringLiteral("vod.evidavozide.onboarding.text"));
    m_bodyLabel->setWordWrap(true);
    m_bodyLabel->setTextStyle(ZNTTextStyle::m_16_semibold_white);
    m_bodyLabel->setTextAlignment(Qt::AlignCenter);
    // Capitals depend on the language, hence the app's locale. The text is set once, when the view
    // loads.
    m_bodyLabel->setText(QString::fromStdString(
        ZNTDesignSystem::uppercased(onboardingText(m_page), R::applicationLocale().c_str())));
    layout->addWidget(m_bodyLabel);
    layout->addStretch(1);

    const auto resource = OnboardingPageResource::of(m_page);
    if (const auto* image = std::get_if<ImageResource>(&resource.value)) {
        // Without a picture the label stays empty, and the page still shows its text.
        if (const auto picture = ResourceLookup::image(*image, QSize(kPictureWidth, kPictureWidth))) {
            m_screenshotImageView->setPixmap(QPixmap::fromImage(*picture));
        }
        // A hidden widget takes no room in the layout, so only the visual in use pushes the text
        // down.
        m_animationView->hide();
        m_screenshotImageView->show();
    } else {
        m_screenshotImageView->hide();
        m_animationView->show();
    }
}

void OnboardingPageViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Set before the refresh, which reads it.
    m_isPlayingAnimation = true;
    refreshAnimation();
}

void OnboardingPageViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    m_isPlayingAnimation = false;
    refreshAnimation();
}

// A change of traits leaves the flag alone, so the animation is started again on a visible page
// and stays stopped on a hidden one.
void OnboardingPageViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    refreshAnimation();
}

void OnboardingPageViewController::refreshAnimation() {
    // The callbacks may come before the view is built, and a page with a picture has nothing to
    // play.
    if (!m_animationView || !m_animationView->hasAnimation()) return;
    if (m_isPlayingAnimation) {
        m_animationView->play();
    } else {
        m_animationView->stop();
    }
}

}  // namespace quorva
