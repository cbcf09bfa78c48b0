#pragma once

#include "app/Feature/SplashScreen/Presentation/SplashScreenPresenter.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewProtocol.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Loaders/LottieAnimationView.h"
#include "app/Utils/Views/CircularProgress.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>


namespace quorva {

// The first screen of every start: gradient, animation, progress ring, version line, partner
// logos, and the error view with its retry button when the start-up fails.
class SplashScreenViewController final : public platform::ui::ViewController, public SplashScreenViewProtocol {
    Q_OBJECT

public:
    // What the screen asks of the desktop; every member may be left empty.
    struct Services {
        // Opens an address outside the app.
        std::function<void(const platform::Url&)> openUrl;
        // Ends the process with the status.
        std::function<void(int)> exitProcess;
        // Whether the backend's host can be reached; without it there is no automatic retry.
        std::function<bool()> isNetworkReachable;
        // Where the progress ring schedules its redraws.
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    static constexpr int kPartnerLogoWidth = 60;
    static constexpr int kPartnerLogoHeight = 72;

    SplashScreenViewController(std::shared_ptr<SplashScreenPresenterProtocol> presenter, Services services);
    ~SplashScreenViewController() override;

    // SplashScreenViewProtocol
    void setProgress(float percent) override;
    void setAppVersionText(const std::string& text) override;
    void setLoading(bool isLoading) override;
    void showPartners(const std::vector<SplashScreenPartnerUIModel>& partners) override;
    void openURL(const platform::Url& url) override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction) override;

    void retry();
    // Reads the network state; a change to reachable while the error view shows restarts the
    // start-up. The screen polls it while it is shown.
    void checkReachability();

    bool isLoading() const { return m_isLoading; }
    CircularProgress* progressView() const { return m_progressView; }
    LottieAnimationView* animationView() const { return m_animationView; }
    QWidget* partnersStackView() const { return m_partnersStackView; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void setUpGradient();

    std::shared_ptr<SplashScreenPresenterProtocol> m_presenter;
    Services m_services;
    bool m_isLoading = true;
    bool m_wasReachable = true;
    QPointer<GradientView> m_root;
    QPointer<LottieAnimationView> m_animationView;
    QPointer<QWidget> m_loadingView;
    QPointer<QWidget> m_errorView;
    QPointer<QPushButton> m_retryButton;
    QPointer<CircularProgress> m_progressView;
    QPointer<ZNTLabel> m_appVersionLabel;
    QPointer<ZNTLabel> m_partnersLabel;
    QPointer<QWidget> m_partnersStackView;
    QPointer<QHBoxLayout> m_partnersLayout;
    QPointer<QTimer> m_reachabilityTimer;
};

}  // namespace quorva
