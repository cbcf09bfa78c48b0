/*
 * Declares the web screen that a presenter drives through ForumTabViewProtocol, while
 * BaseWebViewController supplies the web view and the hooks overridden here. The event id and
 * source type are fixed at construction and go to the presenter both on appearing and on a retry.
 * A shared_ptr must own the screen before an error view or script handler is set up, since their
 * callbacks find it again through weak_from_this().
 */
#pragma once

#include "app/Feature/Match/ForumFeature/Presentation/ForumTabPresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabViewProtocol.h"
#include "app/Utils/Navigation/WebView/BaseWebViewController.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

// The forum's page of one event inside the match or live-details screen.
class ForumTabViewController : public BaseWebViewController, public ForumTabViewProtocol {
    Q_OBJECT
public:
    ForumTabViewController(std::int64_t eventId, ForumSourcePageType sourcePageType,
                           std::shared_ptr<ForumTabPresenter> presenter,
                           std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
    ~ForumTabViewController() override;

    const std::shared_ptr<ForumTabPresenter>& presenter() const { return m_presenter; }

    // ForumTabViewProtocol
    void load(const platform::Url& url) override { BaseWebViewController::load(url); }
    void showErrorView() override;
    void evaluate(const std::string& script) override;
    void evaluate(const std::string& script, ScriptCompletion completion) override;
    void addScriptMessageHandler(const std::string& name, const std::string& script) override;

    void handleLoadingError() override;
    // The forum keeps to its own origin, in every frame.
    bool shouldNavigate(const WebNavigationRequest& request) override;

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didMove(platform::ui::ViewController* parent) override;
    void didFinishNavigation() override;

private:
    const std::int64_t m_eventId;
    const ForumSourcePageType m_sourcePageType;
    // May be null: the methods test it first, and without it nothing is reported and no navigation
    // is allowed.
    std::shared_ptr<ForumTabPresenter> m_presenter;
    // True until the first viewWillAppear has run, with or without a presenter.
    bool m_isFirstViewWillAppear = true;
};

}  // namespace quorva
