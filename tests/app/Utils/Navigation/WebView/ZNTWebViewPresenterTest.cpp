/*
 * Exercises a web view presenter against an in-memory allow list: which addresses load in place,
 * go to the browser, are handed to the app or are refused, and which finished pages receive a
 * script. The fixture builds each presenter over a real navigation use case and a script source
 * with constant text. A recording view keeps the calls it gets as plain values, so a test attaches
 * it, drives the presenter and compares the whole ordered list. The last two tests leave the
 * presenter out and check the script builder itself: its statements, their order and how values
 * are escaped.
 */
#include "app/Utils/Navigation/WebView/WebViewTrackingUseCase.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCase.h"

#include "tests/Support/InMemoryConfiguration.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorva {
namespace {

namespace call {
// Calls are kept as small values with memberwise equality, so one EXPECT_EQ covers which calls
// came, their arguments, their order and the absence of others.
struct Load {
    std::string url;
    bool operator==(const Load&) const = default;
};
struct Evaluate {
    std::string script;
    bool operator==(const Evaluate&) const = default;
};
struct ShowError {
    bool operator==(const ShowError&) const = default;
};
struct ShowNotAllowedError {
    bool operator==(const ShowNotAllowedError&) const = default;
};
// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the call types. Without them a failed comparison would show raw bytes instead of the address
// or script.
void PrintTo(const Load& c, std::ostream* os) { *os << "Load " << c.url; }
void PrintTo(const Evaluate& c, std::ostream* os) { *os << "Evaluate " << c.script; }
void PrintTo(const ShowError&, std::ostream* os) { *os << "ShowError"; }
void PrintTo(const ShowNotAllowedError&, std::ostream* os) { *os << "ShowNotAllowedError"; }
}  // namespace call

class RecordingWebView final
    : public ZNTWebViewProtocol,
      public test::RecordingView<call::Load, call::Evaluate, call::ShowError, call::ShowNotAllowedError> {
public:
    void load(const platform::Url& url) override { record(call::Load{url.absoluteString()}); }
    void evaluateJavaScript(const std::string& script) override { record(call::Evaluate{script}); }
    // Recorded like the overload without a completion, so a test can't tell the two apart. The
    // completion is dropped and never runs: code that waits for a script's result would get no
    // answer from this view.
    void evaluateJavaScript(const std::string& script, ScriptCompletion) override { record(call::Evaluate{script}); }
    void showError() override { record(call::ShowError{}); }
    void showNotAllowedError() override { record(call::ShowNotAllowedError{}); }
};
using Calls = std::vector<RecordingWebView::Record>;

// Constant text keeps the presenter tests independent of identifiers and escaping, which the
// WebViewTrackingUseCaseTest cases cover.
class FixedScript final : public WebViewTrackingUseCaseProtocol {
public:
    std::string localStorageScripts() const override { return "localStorage.setItem('sitename', 'QSZN_IOS_MOB')"; }
};

class ZNTWebViewPresenterTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may overwrite this list without
    // affecting the others.
    ZNTWebViewPresenterTest() {
        configuration.setValue("webviewAllowlist", platform::JsonValue::array({"quorva.fr", "aide.partenaire.com"}));
    }
    // The presenter comes back with no view attached; a test that expects recorded calls must call
    // attachView first. Settings are passed by position: the plain loopback flag, then the
    // operator's hosts.
    ZNTWebViewPresenter makePresenter(ZNTWebViewUseCase::Settings settings = {}) {
        return ZNTWebViewPresenter(std::make_shared<ZNTWebViewUseCase>(configuration.configuration, settings),
                                   std::make_shared<FixedScript>());
    }

    test::InMemoryConfiguration configuration;
    // The presenter gets this view as a bare pointer. As a fixture member it outlives the
    // presenter, which is local to the test body.
    RecordingWebView view;
};

TEST_F(ZNTWebViewPresenterTest, Addresses_OnlyHttpsPagesOfListedHostsLoad_OtherHttpsGoesToTheBrowser) {
    using Navigation = ZNTWebViewPresenterProtocol::Navigation;
    struct Case {
        const char* url;
        Navigation navigation;
    };
    configuration.setValue("webviewAllowlist",
                           platform::JsonValue::array({"quorva.fr", "aide.partenaire.com", "127.0.0.1"}));
    for (const Case& c : {
             Case{"https://quorva.fr/aide", Navigation::load},
             Case{"https://www.quorva.fr/", Navigation::load},
             Case{"https://aide.partenaire.com", Navigation::load},
             Case{"https://QUORVA.FR/", Navigation::load},
             Case{"HTTPS://Www.Quorva.Fr/", Navigation::load},
             // Letters in common are not a subdomain.
             Case{"https://fauxquorva.fr/", Navigation::openInBrowser},
             Case{"https://partenaire.com/", Navigation::openInBrowser},
             Case{"https://quorva.fr.evil.com/", Navigation::openInBrowser},
             Case{"http://quorva.fr/", Navigation::refuse},
             Case{"http://a.b.quorva.fr:8080/x", Navigation::refuse},
             Case{"ws://quorva.fr/socket", Navigation::refuse},
             Case{"wss://quorva.fr/socket", Navigation::refuse},
             Case{"file://127.0.0.1/etc/passwd", Navigation::refuse},
             Case{"data:text/html,<script>alert(1)</script>", Navigation::refuse},
             Case{"javascript://quorva.fr/%0Aalert(1)", Navigation::refuse},
             Case{"view-source:https://quorva.fr/", Navigation::refuse},
             Case{"mailto:aide@quorva.fr", Navigation::refuse},
             Case{"https://quorva.fr%00.evil.com/", Navigation::refuse},
             Case{"quorvasport://home", Navigation::handToApp},
         }) {
        SCOPED_TRACE(c.url);
        // A new view for each row, so the list compared below holds that row's calls alone.
        RecordingWebView screen;
        auto presenter = makePresenter();
        presenter.attachView(&screen);
        // As a link the person clicked in the main frame.
        EXPECT_EQ(presenter.navigation({platform::Url(c.url), true, true}), c.navigation);
        // The first load follows the same rule.
        presenter.load(platform::Url(c.url));
        EXPECT_EQ(screen.calls(), c.navigation == Navigation::load ? Calls{call::Load{c.url}}
                                                                   : Calls{call::ShowNotAllowedError{}});
    }
}

TEST_F(ZNTWebViewPresenterTest, Navigations_OnlyAClickedMainFrameLinkLeavesThePage) {
    using Navigation = ZNTWebViewPresenterProtocol::Navigation;
    struct Case {
        const char* url;
        bool isMainFrame;
        bool followsUserGesture;
        Navigation navigation;
    };
    // No view is needed, since navigation() gives its decision as a return value; one presenter
    // can therefore serve all rows.
    auto presenter = makePresenter();
    for (const Case& c : {
             // Listed pages load in place in any frame, clicked or not.
             Case{"https://quorva.fr/aide", true, false, Navigation::load},
             Case{"https://quorva.fr/aide", false, false, Navigation::load},
             // A page's own script or timer, or a subframe, never reaches the browser or the app.
             Case{"https://ailleurs.example/", true, false, Navigation::refuse},
             Case{"https://ailleurs.example/", false, false, Navigation::refuse},
             Case{"https://ailleurs.example/", false, true, Navigation::refuse},
             Case{"quorvasport://home", true, false, Navigation::refuse},
             Case{"quorvasport://home", false, true, Navigation::refuse},
             // Clicked in the main frame: leaves, to an https page only.
             Case{"https://ailleurs.example/", true, true, Navigation::openInBrowser},
             Case{"quorvasport://home", true, true, Navigation::handToApp},
             Case{"https://quorva.fr@ailleurs.example/", true, true, Navigation::refuse},
             Case{"file:///etc/hostname", true, true, Navigation::refuse},
             Case{"smb://partage.example/public", true, true, Navigation::refuse},
             Case{"http://ailleurs.example/", true, true, Navigation::refuse},
         }) {
        SCOPED_TRACE(std::string(c.url) + (c.isMainFrame ? " main frame" : " subframe") +
                     (c.followsUserGesture ? ", clicked" : ""));
        EXPECT_EQ(presenter.navigation({platform::Url(c.url), c.isMainFrame, c.followsUserGesture}), c.navigation);
    }
}

TEST_F(ZNTWebViewPresenterTest, EmptyAllowList_RefusesEveryFirstLoad_RetryBypassesIt) {
    // Replaces the fixture's list, so even quorva.fr is no longer accepted.
    configuration.setValue("webviewAllowlist", platform::JsonValue::array());
    auto presenter = makePresenter();
    presenter.attachView(&view);
    presenter.load(platform::Url("https://quorva.fr/"));
    presenter.webViewDidFailLoading();
    // Unlike load(), reload() does not consult the list: the unlisted ailleurs.com reaches the
    // view as a Load.
    presenter.reload(platform::Url("https://ailleurs.com/"));
    EXPECT_EQ(view.calls(), (Calls{call::ShowNotAllowedError{}, call::ShowError{}, call::Load{"https://ailleurs.com/"}}));
}

TEST_F(ZNTWebViewPresenterTest, Identifiers_OnlyToSecureOperatorPagesOfListedHosts_CheckedAtEveryNavigation) {
    struct Case {
        const char* mainFrameUrl;
        bool trustsPlainLoopback;
        bool injects;
    };
    // Social networks are listed, so their pages show, but they are no pages of the operator's.
    configuration.setValue("webviewAllowlist",
                           platform::JsonValue::array({"Quorva.fr", "127.0.0.1", "www.facebook.com", "twitter.com"}));
    for (const Case& c : {Case{"https://quorva.fr/page", false, true}, Case{"https://www.QUORVA.FR/page", false, true},
                          Case{"https://www.facebook.com/quorvasport", false, false},
                          Case{"https://twitter.com/quorvasport", false, false},
                          Case{"https://mobile.twitter.com/quorvasport", false, false},
                          Case{"http://quorva.fr/page", false, false}, Case{"https://ailleurs.com/", false, false},
                          Case{"http://127.0.0.1:8080/pages/bridge", false, false},
                          Case{"http://127.0.0.1:8080/pages/bridge", true, true},
                          Case{"file://127.0.0.1/pages/bridge", true, false},
                          Case{"javascript://quorva.fr/%0Aalert(1)", false, false},
                          Case{"http://localhost:8080/", true, false}, Case{"about:blank", false, false}}) {
        SCOPED_TRACE(std::string(c.mainFrameUrl) + (c.trustsPlainLoopback ? " (loopback trusted)" : ""));
        RecordingWebView screen;
        auto presenter = makePresenter({c.trustsPlainLoopback, {"QUORVA.fr", "127.0.0.1"}});
        presenter.attachView(&screen);
        presenter.webViewDidFinishLoading(platform::Url(c.mainFrameUrl));
        // An empty list asks for more than a missing script: a page that gets no identifiers must
        // not trigger an error on the view either.
        EXPECT_EQ(screen.calls(), c.injects ? Calls{call::Evaluate{FixedScript().localStorageScripts()}} : Calls{});
    }
}

TEST_F(ZNTWebViewPresenterTest, DetachedView_CallbacksAreDropped) {
    auto presenter = makePresenter();
    presenter.attachView(&view);
    // The view stays alive after this, so a call made through a kept pointer would be recorded and
    // fail the test. The address used below is listed, so the silence can only come from the
    // detachment.
    presenter.detachView();
    presenter.load(platform::Url("https://quorva.fr/"));
    presenter.reload(platform::Url("https://quorva.fr/"));
    presenter.webViewDidFinishLoading(platform::Url("https://quorva.fr/"));
    presenter.webViewDidFailLoading();
    EXPECT_EQ(view.calls(), Calls{});
}

// The sources are filled by position, but the statements follow another order: the token is the
// third source and the first statement. The last source returns an empty optional, so no
// batch_install_id appears.
TEST(WebViewTrackingUseCaseTest, Script_OneStatementPerAvailableIdentifier_ValuesEscaped) {
    WebViewTrackingSources sources{[] { return std::string("AAAA-1111"); },
                                   [] { return std::optional<std::string>("VVVV-2222"); },
                                   [] { return std::string("tok'en"); },
                                   [] { return std::string(R"({"1":true,"note":"a'b\c</script>"})"); },
                                   [] { return std::optional<std::string>(); }};
    const std::string script = WebViewTrackingUseCase(sources).localStorageScripts();
    // Two layers of escaping meet here. The C++ text tok\\'en is tok\'en in the script, which
    // JavaScript reads back as tok'en. In the JSON value the double quotes and the backslash are
    // escaped too, and < becomes \x3C.
    EXPECT_EQ(script,
              "localStorage.setItem('apptoken', 'tok\\'en');"
              "localStorage.setItem('idfa', 'AAAA-1111');"
              "localStorage.setItem('idfv', 'VVVV-2222');"
              "localStorage.setItem('optinCategories', '{\\\"1\\\":true,\\\"note\\\":\\\"a\\'b\\\\c\\x3C/script>\\\"}');"
              "localStorage.setItem('sitename', 'QSZN_IOS_MOB')");

    // Swaps which optional identifier is available: the batch one must now appear, and the vendor
    // one must vanish with its whole statement rather than be stored empty.
    sources.batchInstallationId = [] { return std::optional<std::string>("batch-9"); };
    sources.identifierForVendor = [] { return std::optional<std::string>(); };
    const std::string withBatch = WebViewTrackingUseCase(sources).localStorageScripts();
    EXPECT_NE(withBatch.find("localStorage.setItem('batch_install_id', 'batch-9')"), std::string::npos);
    EXPECT_EQ(withBatch.find("idfv"), std::string::npos);
    // Semicolons separate the statements and do not end the last one.
    EXPECT_NE(withBatch.back(), ';');
}

TEST(WebViewTrackingUseCaseTest, Escaping_LeavesNoWayOutOfTheStringLiteral) {
    struct Case {
        std::string raw;
        std::string escaped;
    };
    // The NUL row needs its explicit length of 5, since a plain literal would stop at the zero
    // byte. E2 80 A8 and E2 80 A9 are U+2028 and U+2029 in UTF-8, line separators that older
    // JavaScript does not accept inside a string literal. Other non-ASCII text, such as été,
    // passes unchanged.
    for (const Case& c : {Case{"simple", "simple"}, Case{"l'été", "l\\'été"}, Case{"a\\b", "a\\\\b"},
                          Case{"line\nbreak\r", "line\\nbreak\\r"}, Case{std::string("nul\0x", 5), "nul\\x00x"},
                          Case{"\xE2\x80\xA8sep\xE2\x80\xA9", "\\u2028sep\\u2029"}, Case{"</script>", "\\x3C/script>"},
                          Case{"'); alert(1); ('", "\\'); alert(1); (\\'"}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(WebViewTrackingUseCase::escapedForJavaScript(c.raw), c.escaped);
    }
}

}  // namespace
}  // namespace quorva
