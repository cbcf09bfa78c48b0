// The forum's presenters: the tab's loads and screen views, the member profile's address and
// loads, and the menu's forum page keeping the push profile's user id in step.
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfilePresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabPresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumWebViewPresenter.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCase.h"

#include "tests/Support/Fakes/RecordingMatchTracking.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {
namespace {

// It ends with a slash because the event id is appended directly: event 4242 gives an address
// ending in metaProductId/4242.
const platform::Url kForumBase("https://forum.example/app/625/channel/1085/metaProducts/metaProductId/");

// A forum tab's event, there or gone.
class OneEvent final : public ForumTabUseCaseProtocol {
public:
    // The id is joined to the base as text, with a short query. Without an event there is no
    // address, which is what sends the presenter to its error view.
    std::optional<platform::Url> getForumUrl(std::int64_t eventId, ForumSourcePageType) override {
        if (!isThere) return std::nullopt;
        return platform::Url(kForumBase.absoluteString() + std::to_string(eventId) + "?headless=true");
    }
    std::optional<ForumEventLabels> eventLabels(std::int64_t, ForumSourcePageType) override {
        if (!isThere) return std::nullopt;
        return ForumEventLabels{"Lens - Lille", "Ligue 1", "Football"};
    }
    // Read at each call, so a test can take the event away after the presenter is built. The
    // address and the labels then disappear together.
    bool isThere = true;
};

// All calls go into one list, so a test checks their order across methods as well as their number.
// Completions are stored and not run, which leaves the moment of the answer to the test.
class RecordingForumTab final : public ForumTabViewProtocol {
public:
    void load(const platform::Url& url) override { calls.push_back("load " + url.absoluteString()); }
    void showErrorView() override { calls.push_back("error"); }
    void evaluate(const std::string& script) override { calls.push_back("evaluate " + script); }
    void evaluate(const std::string& script, ScriptCompletion completion) override {
        calls.push_back("evaluate " + script);
        completions.push_back(std::move(completion));
    }
    void addScriptMessageHandler(const std::string& name, const std::string&) override { calls.push_back("handler " + name); }
    std::vector<std::string> calls;
    std::vector<ScriptCompletion> completions;
};

class FixedScript final : public WebViewTrackingUseCaseProtocol {
public:
    // A short marker that is easy to recognise among the scripts a page was asked to run.
    std::string localStorageScripts() const override { return "ids"; }
};

class RecordingIdentity final : public ForumWebViewUseCaseProtocol {
public:
    // Each update becomes one line of text. An error takes precedence over the user information,
    // and "none" stands for neither being given.
    void updateUserIdentifierIfNeeded(const std::optional<platform::JsonValue>& userInfo,
                                      const std::optional<std::string>& error) override {
        updates.push_back(error ? "error " + *error : (userInfo ? userInfo->dump() : "none"));
    }
    std::vector<std::string> updates;
};

// Members are built in declaration order, so the event and the tracking exist before the presenter
// takes them. The view is built after the presenter and is therefore attached in the constructor's
// body.
struct ForumTabFixture {
    std::shared_ptr<OneEvent> event = std::make_shared<OneEvent>();
    std::shared_ptr<test::RecordingMatchTracking> tracking = std::make_shared<test::RecordingMatchTracking>();
    ForumTabPresenter presenter{event, tracking, std::make_shared<FixedScript>(), std::make_shared<RecordingIdentity>(),
                                kForumBase};
    RecordingForumTab view;
    ForumTabFixture() { presenter.setView(&view); }
};

// Only the first appearance loads the page and adds the listener, while each appearance counts as
// a view of the forum. Loading again would throw away where the reader was in the page.
TEST(ForumTabPresenter, ShownThreeTimes_OneLoadOneListenerAndThreeForumViews) {
    ForumTabFixture f;
    for (bool first : {true, false, false}) f.presenter.viewWillAppear(4242, ForumSourcePageType::match, first);
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"load " + kForumBase.absoluteString() + "4242?headless=true",
                                                       "handler onForumProfileClicked"}));
    ASSERT_EQ(f.tracking->forumPages.size(), 3u);
    for (const auto& page : f.tracking->forumPages) {
        EXPECT_EQ(page, (WidgetTrackingInfo{"", "Lens - Lille", "Ligue 1", "Football", std::nullopt}));
    }
}

// The listener is added even when there is no address. The second appearance neither repeats the
// error nor tries the load again, and with no labels to send, no forum view is tracked.
TEST(ForumTabPresenter, EventGone_TheErrorViewAndNoForumView) {
    ForumTabFixture f;
    f.event->isThere = false;
    f.presenter.viewWillAppear(4242, ForumSourcePageType::detailsLive, true);
    f.presenter.viewWillAppear(4242, ForumSourcePageType::detailsLive, false);
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"error", "handler onForumProfileClicked"}));
    EXPECT_TRUE(f.tracking->forumPages.empty());
}

// Runs the real address building over a base the test can change between two loads, without
// needing a configuration.
class FixedProfileBase final : public ForumProfileUseCaseProtocol {
public:
    std::optional<platform::Url> getForumProfileUrl(std::int64_t userId) const override {
        return ForumProfileUseCase::profileUrl(base, userId);
    }
    platform::Url base{"https://forum.example/app/625/user/"};
};

TEST(ForumProfileUseCase, ProfileAddress_TheWholeBaseThenTheIdThenOnlyTheHeadlessQuery) {
    // The base is treated as plain text and no slash is added, so a base ending in user gives
    // user77. With #top, the id lands in the fragment, making #top77, and the query is then placed
    // before that fragment.
    const struct {
        const char* base;
        const char* address;  // empty: none
    } cases[] = {
        {"https://forum.example/app/625/user/", "https://forum.example/app/625/user/77?headless=true"},
        // The id goes after the whole base text, into its query, which the headless one replaces.
        {"https://forum.example/app/625/user/?lang=fr", "https://forum.example/app/625/user/?headless=true"},
        {"https://forum.example/app/625/user/#top", "https://forum.example/app/625/user/?headless=true#top77"},
        {"https://forum.example/app/625/user", "https://forum.example/app/625/user77?headless=true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const auto address = ForumProfileUseCase::profileUrl(platform::Url(c.base), 77);
        ASSERT_TRUE(address);
        EXPECT_EQ(address->absoluteString(), c.address);
    }
}

class RecordingProfile final : public ForumProfileViewProtocol {
public:
    void load(const platform::Url& url) override { calls.push_back("load " + url.absoluteString()); }
    void showErrorView() override { calls.push_back("error"); }
    std::vector<std::string> calls;
};

// Unlike the tab, each ask loads again, even for the same member and after a failure. The list
// therefore reads load, error, load, error, where the last error comes from a base that gives no
// address.
TEST(ForumProfilePresenter, LoadsAtEachAskAndShowsTheErrorOnAFailureOrWithoutAddress) {
    auto addresses = std::make_shared<FixedProfileBase>();
    ForumProfilePresenter presenter(addresses);
    RecordingProfile view;
    // Asked before a view is attached: the request is dropped and not replayed later, since the
    // final list holds just the calls made after setView.
    presenter.load(77);
    EXPECT_TRUE(view.calls.empty()) << "no view, nothing";
    presenter.setView(&view);
    presenter.load(77);
    presenter.didFailLoading();
    presenter.load(77);
    addresses->base = platform::Url("not a url");
    presenter.load(77);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"load https://forum.example/app/625/user/77?headless=true", "error",
                                                    "load https://forum.example/app/625/user/77?headless=true", "error"}));
}

// Keeps the scripts and their completions; loads and errors are ignored because the test reports
// finished pages itself.
class RecordingWebPage final : public ZNTWebViewProtocol {
public:
    void load(const platform::Url&) override {}
    void evaluateJavaScript(const std::string& script) override { scripts.push_back(script); }
    void evaluateJavaScript(const std::string& script, ScriptCompletion completion) override {
        scripts.push_back(script);
        completions.push_back(std::move(completion));
    }
    void showError() override {}
    void showNotAllowedError() override {}
    std::vector<std::string> scripts;
    std::vector<ScriptCompletion> completions;
};

TEST(ForumWebViewPresenter, AfterEachLoadOfATrustedPage_TheMemberIsReadAndHandedOnWhileThePresenterLives) {
    test::InMemoryConfiguration configuration;
    configuration.setValue("webviewAllowlist", platform::JsonValue::array({"forum.example"}));
    auto identity = std::make_shared<RecordingIdentity>();
    // Held by a unique pointer so that the test can end the presenter's life while an answer is
    // still outstanding.
    auto presenter = std::make_unique<ForumWebViewPresenter>(
        std::make_shared<ZNTWebViewUseCase>(configuration.configuration, ZNTWebViewUseCase::Settings{false, {"forum.example"}}),
        std::make_shared<FixedScript>(), identity);
    RecordingWebPage page;
    presenter->attachView(&page);

    presenter->webViewDidFinishLoading(platform::Url("https://ailleurs.example/forum"));
    EXPECT_TRUE(page.scripts.empty()) << "another host's page is neither given the ids nor read";

    // The identifiers are stored first, then the forum's state is read. Only the second script
    // expects an answer, hence two scripts but one completion.
    presenter->webViewDidFinishLoading(platform::Url("https://forum.example/app/625"));
    EXPECT_EQ(page.scripts, (std::vector<std::string>{"ids", ForumWebViewUseCase::kStateScript}));
    ASSERT_EQ(page.completions.size(), 1u);
    // The test plays the web page and answers the same completion twice, first with a value and
    // then with an error. Both must be passed on unfiltered, since choosing what to do with them
    // belongs to the use case.
    page.completions[0](platform::JsonValue::parse(R"({"currentUser":{"account":{"id":5}}})"), std::nullopt);
    page.completions[0](std::nullopt, std::string("SyntaxError"));
    EXPECT_EQ(identity->updates,
              (std::vector<std::string>{R"({"currentUser":{"account":{"id":5}}})", "error SyntaxError"}));

    // A second load reads the member again and leaves a new completion. It is answered after the
    // presenter is destroyed, so the callback must notice that its owner has gone, and the updates
    // stay at two.
    presenter->webViewDidFinishLoading(platform::Url("https://forum.example/app/625"));
    ASSERT_EQ(page.completions.size(), 2u);
    presenter.reset();
    page.completions[1](platform::JsonValue::parse(R"({"currentUser":{}})"), std::nullopt);
    EXPECT_EQ(identity->updates.size(), 2u) << "a presenter gone hands nothing on";
}

}  // namespace
}  // namespace quorva
