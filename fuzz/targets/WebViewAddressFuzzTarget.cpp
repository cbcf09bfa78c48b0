// The addresses a web screen is asked to show, as the first load and as every navigation after
// it, in the main frame or a subframe, clicked or not; the addresses handed to the desktop; and
// the forum's origin written into its page's script.
#include "ConfigurationChain.h"
#include "FuzzDriver.h"

#include "app/Utils/Navigation/WebView/WebViewTrackingUseCase.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewPresenter.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCase.h"
#include "app/Utils/Extensions/UrlHelpers.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Url.h"
#include "platform/net/DesktopHandOffRule.h"

#include <memory>

namespace {

using Navigation = quorva::ZNTWebViewPresenterProtocol::Navigation;

// Stands in for the tracking scripts the presenter needs to be built; the navigation checks here
// make no use of them.
class NoScript final : public quorva::WebViewTrackingUseCaseProtocol {
public:
    std::string localStorageScripts() const override { return {}; }
};

bool isHostOrBelow(const std::string& host, const std::string& name) {
    return host == name || (host.size() > name.size() && host.compare(host.size() - name.size(), name.size(), name) == 0 &&
                            host[host.size() - name.size() - 1] == '.');
}

// The desktop gets an https page of a host name without user name, or, where asked for, a
// mail address or a number; plain http only to this machine and only when allowed.
void checkHandOff(const platform::Url& url) {
    using Accepts = platform::DesktopHandOffRule::Accepts;
    // The same URL is judged under three sets of permissions, as it may be admitted under one and
    // refused under another. An empty scheme is a refusal and needs no further check.
    for (const Accepts accepts : {Accepts{}, Accepts{true, true, false}, Accepts{false, false, true}}) {
        const std::string scheme = platform::DesktopHandOffRule::admittedScheme(url, accepts);
        if (scheme.empty()) continue;
        // A missing host becomes an empty text, which the page check below reports.
        const std::string host = platform::asciiLowercased(url.host().value_or(""));
        if (scheme == "https" || scheme == "http") {
            // Colons and brackets are let through for IPv6 addresses such as "[::1]".
            if (host.empty() || host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._:[]") != std::string::npos) {
                fuzz::fail("a page of a host with bytes outside a host name goes to the desktop");
            }
            const std::string& text = url.absoluteString();
            const auto authority = text.find("//");
            if (authority == std::string::npos ||
                text.substr(authority + 2, text.find_first_of("/?#", authority + 2) - authority - 2).find('@') !=
                    std::string::npos) {
                fuzz::fail("a page with a user name goes to the desktop");
            }
            // Plain http needs both the permission and a host that is localhost, starts with
            // "127." or is "::1".
            if (scheme == "http" && (!accepts.plainLoopback || (host != "localhost" && host.rfind("127.", 0) != 0 &&
                                                                host != "::1"))) {
                fuzz::fail("plain http off this machine goes to the desktop");
            }
        } else if (scheme == "mailto") {
            if (!accepts.mail) fuzz::fail("a mail address goes to the desktop unasked");
        } else if (scheme == "tel") {
            if (!accepts.phone) fuzz::fail("a number goes to the desktop unasked");
        } else {
            fuzz::fail("a scheme other than a page's, mail's or phone's goes to the desktop");
        }
    }
}

void run(const std::string& input) {
    // Built once from a fixed document, so the input only ever plays the address and never the
    // configuration. The three statics are set up in this order because the use case takes the
    // chain's configuration and the presenter takes the use case.
    static fuzz::ConfigurationChain chain = [] {
        fuzz::ConfigurationChain made;
        made.fetch(R"({"entries": {"webviewAllowlist": ["quorva.fr", "Aide.Partenaire.com", "127.0.0.1", "twitter.com"]}})");
        return made;
    }();
    static const auto useCase = std::make_shared<quorva::ZNTWebViewUseCase>(
        chain.configuration, quorva::ZNTWebViewUseCase::Settings{false, {"quorva.fr"}});
    static const quorva::ZNTWebViewPresenter presenter(useCase, std::make_shared<NoScript>());

    const platform::Url url(input);
    // Scheme and host are lowered once here, as the checks below compare them with lower-case
    // texts; a missing one becomes empty.
    const std::string scheme = platform::asciiLowercased(url.scheme().value_or(""));
    const std::string host = platform::asciiLowercased(url.host().value_or(""));
    // All four pairings of frame and click are tried, since the answer for one address may depend
    // on both.
    for (const bool isMainFrame : {true, false}) {
        for (const bool clicked : {true, false}) {
            const Navigation navigation = presenter.navigation({url, isMainFrame, clicked});
            // Leaving the web screen, for the browser or the app, takes a click and the main frame
            // together; either one alone is not enough.
            if ((navigation == Navigation::openInBrowser || navigation == Navigation::handToApp) &&
                (!isMainFrame || !clicked)) {
                fuzz::fail("a page leaves without the person's click in the main frame");
            }
            // handToApp is left out, as an address meant for the app may have another scheme.
            if ((navigation == Navigation::load || navigation == Navigation::openInBrowser) && scheme != "https") {
                fuzz::fail("a page that is not https was let through");
            }
            // The presenter and the hand-off rule must agree; checkHandOff below tests the rule
            // itself.
            if (navigation == Navigation::openInBrowser && !platform::DesktopHandOffRule::admits(url)) {
                fuzz::fail("the browser is handed a page its rule refuses");
            }
            if (navigation == Navigation::load) {
                bool listed = false;
                // The configured list, in lower case.
                for (const std::string name : {"quorva.fr", "aide.partenaire.com", "127.0.0.1", "twitter.com"}) {
                    listed = listed || isHostOrBelow(host, name);
                }
                if (!listed) fuzz::fail("a page of a host off the list loads");
                // Narrower than the hand-off check: without colon or brackets, an IPv6 address
                // never loads inside the app.
                if (host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._") != std::string::npos) {
                    fuzz::fail("a host with bytes outside a host name loads");
                }
            }
        }
    }
    // Identifiers go to no page that may not load, nor to a listed page of another party.
    if (useCase->mayReceiveIdentifiers(url)) {
        // Judged as a first load, in the main frame without a click. Loading is not sufficient:
        // "twitter.com" is on the list, yet the next check keeps identifiers from it.
        if (presenter.navigation({url, true, false}) != Navigation::load) fuzz::fail("identifiers for a refused page");
        if (!isHostOrBelow(host, "quorva.fr")) fuzz::fail("identifiers for a page that is not the operator's");
    }
    // Runs for every input, whatever the presenter answered, so the rule is also tried on
    // addresses the web screen refuses.
    checkHandOff(url);
    // The forum's origin goes into a script between quotes, unescaped.
    if (const auto origin = quorva::webOrigin(url)) {
        // The permitted bytes include no quote, backslash, angle bracket or space, so the origin
        // cannot close the string it is placed in. Capitals are refused as well.
        if (origin->find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._:/[]") != std::string::npos) {
            fuzz::fail("an origin with bytes that could end its quotes");
        }
        // rfind from position 0 tests only the beginning of the text.
        if (origin->rfind("https://", 0) != 0 && origin->rfind("http://", 0) != 0) fuzz::fail("an origin of another scheme");
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("webviewaddress", fuzz::InputKind::text, 2048, run)
