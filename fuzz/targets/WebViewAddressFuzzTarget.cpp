// The addresses a web screen is asked to show: the first one and every navigation after it.
#include "ConfigurationChain.h"
#include "FuzzDriver.h"

#include "app/Navigation/WebView/WebViewTrackingUseCase.h"
#include "app/Navigation/WebView/ZNTWebViewPresenter.h"
#include "app/Navigation/WebView/ZNTWebViewUseCase.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Url.h"

#include <memory>

namespace {

using Navigation = quorva::ZNTWebViewPresenterProtocol::Navigation;

class NoScript final : public quorva::WebViewTrackingUseCaseProtocol {
public:
    std::string localStorageScripts() const override { return {}; }
};

void run(const std::string& input) {
    static fuzz::ConfigurationChain chain = [] {
        fuzz::ConfigurationChain made;
        made.fetch(R"({"entries": {"webviewAllowlist": ["quorva.fr", "Aide.Partenaire.com", "127.0.0.1"]}})");
        return made;
    }();
    static const auto useCase = std::make_shared<quorva::ZNTWebViewUseCase>(chain.configuration);
    static const quorva::ZNTWebViewPresenter presenter(useCase, std::make_shared<NoScript>());

    const platform::Url url(input);
    const Navigation navigation = presenter.navigation(url);
    const std::string scheme = platform::asciiLowercased(url.scheme().value_or(""));
    if ((navigation == Navigation::load || navigation == Navigation::openInBrowser) && scheme != "https") {
        fuzz::fail("a page that is not https was let through");
    }
    if (navigation == Navigation::load) {
        const std::string host = platform::asciiLowercased(url.host().value_or(""));
        bool listed = false;
        // The configured list, in lower case.
        for (const std::string name : {"quorva.fr", "aide.partenaire.com", "127.0.0.1"}) {
            listed = listed || host == name ||
                     (host.size() > name.size() && host.compare(host.size() - name.size(), name.size(), name) == 0 &&
                      host[host.size() - name.size() - 1] == '.');
        }
        if (!listed) fuzz::fail("a page of a host off the list loads");
        if (host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._") != std::string::npos) {
            fuzz::fail("a host with bytes outside a host name loads");
        }
    }
    // Identifiers go to no page that may not load.
    if (useCase->mayReceiveIdentifiers(url) && navigation != Navigation::load) fuzz::fail("identifiers for a refused page");
}

}  // namespace

int main(int argc, char** argv) {
    return fuzz::runFuzzer(argc, argv, {"webviewaddress", fuzz::InputKind::text, 2048, run});
}
