// What reaches the desktop's handlers through the app's one door to them.
#include "platform/ui/DesktopOpener.h"

#include "tests/Support/DesktopHandlers.h"
#include "tests/Support/SourceDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

// Each case pairs an address with what the caller accepts and the loopback setting, then checks
// both the returned flag and what the handlers recorded.
TEST(DesktopOpener, OnlyAdmittedAddressesReachTheDesktop_PlainLoopbackOnlyWhenTrusted) {
    testsupport::DesktopHandlers desktop({"http", "https", "mailto", "tel", "file", "smb", "quorva-inconnu", "quorvasport"});
    DesktopOpener::setOwnScheme("quorvasport");
    const DesktopHandOffRule::Accepts pages{};
    // The two mailto cases differ only in this value: refused with `pages`, opened with the first
    // flag set.
    const DesktopHandOffRule::Accepts mail{true, false, false};
    const struct {
        const char* url;
        DesktopHandOffRule::Accepts accepts;
        bool trustsLoopback;
        bool opened;
    } cases[] = {
        {"https://www.quorva-sport.fr/aide", pages, false, true},
        {"file:///etc/hostname", pages, false, false},
        {"smb://partage.example/public", pages, false, false},
        {"quorva-inconnu://ouvrir", pages, false, false},
        {"mailto:contact@quorva-sport.fr", pages, false, false},
        {"mailto:contact@quorva-sport.fr", mail, false, true},
        {"http://127.0.0.1:8080/page", pages, false, false},
        {"http://127.0.0.1:8080/page", pages, true, true},
        {"http://quorva.example/page", pages, true, false},
        {"quorvasport://openbets", pages, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + (c.trustsLoopback ? " (loopback trusted)" : ""));
        // Emptied for each case, so the count and the first entry below speak of this address
        // alone.
        desktop.opened.clear();
        DesktopOpener::setTrustsPlainLoopback(c.trustsLoopback);
        EXPECT_EQ(DesktopOpener::open(Url(c.url), c.accepts), c.opened);
        EXPECT_EQ(desktop.opened.size(), c.opened ? 1u : 0u);
        // A failed EXPECT does not stop the test, so the emptiness check keeps `front()` off an
        // empty list.
        if (c.opened && !desktop.opened.empty()) {
            EXPECT_EQ(desktop.opened.front().toString().toStdString(), c.url);
        }
    }
    // Both settings are static and outlive this test, so they are cleared for whichever test runs
    // next in the process.
    DesktopOpener::setTrustsPlainLoopback(false);
    DesktopOpener::setOwnScheme("");
}

// A hand-off written straight to Qt would skip the rule: the app's and the platform's sources
// reach the desktop's opener through the one door only.
TEST(DesktopOpener, IsTheOnlyCallerOfTheDesktopsOpener) {
    const auto root = quorva::test::sourceDirectory();
    std::vector<std::string> callers;
    for (const char* folder : {"app", "platform", "designsystem", "widgetshared"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            // This is a plain text search, so a mention in a comment counts too, and a file is
            // listed once however many matches it has.
            if (text.str().find("QDesktopServices::openUrl") != std::string::npos) {
                // Relative to the root, so the comparison does not depend on where the sources
                // lie.
                callers.push_back(entry.path().lexically_relative(root).string());
            }
        }
    }
    // Exact equality also fails on an empty list, so the test notices if the search stops finding
    // the opener itself.
    EXPECT_EQ(callers, std::vector<std::string>{"platform/ui/DesktopOpener.cpp"});
}

}  // namespace
}  // namespace platform::ui
