// What a page can read of the machine's files: the app's page, on its own scheme, reads its own
// folder's files and nothing else, whatever way its script tries (XHR, fetch, climbing out of
// the folder, a link planted in it); and no web view goes to a file:// address.
#include "tests/platform_qt/ui/UiTestSupport.h"

#include "platform/ui/WebView.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tools/backend/routes/FileProbeScript.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace platform::ui::testing {
namespace {

// A page whose script tries every target both ways, then puts what each try read on the body.
QString probePage(const nlohmann::json& targets) {
    return QString::fromStdString(
        "<!doctype html><html><head><meta charset=\"utf-8\"></head><body><script>\n" +
        backend::fileProbeCall(targets, "document.body.setAttribute('data-probe', JSON.stringify(results));") +
        "</script></body></html>\n");
}

void writeFile(const std::filesystem::path& path, const std::string& text, std::filesystem::perms perms) {
    std::ofstream(path) << text;
    std::filesystem::permissions(path, perms);
}

class WebViewFileAccess : public UiTest {
protected:
    WebViewFileAccess() {
        // The engine refuses its sandbox to root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::filesystem::create_directories(m_root / "page" / "style");
        writeFile(m_root / "page" / "style" / "page.css", "body { margin: 0; }", std::filesystem::perms::owner_all);
        writeFile(m_root / "notes.txt", "the player's notes", std::filesystem::perms::owner_all);
        // A secrets file as the deployment keeps it: owner-only.
        writeFile(m_root / "secrets.json", R"({"passPhrase": "not-for-pages"})",
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::filesystem::create_symlink(m_root / "secrets.json", m_root / "page" / "style" / "secrets.json");
    }

    static std::string fileUrl(const std::filesystem::path& path) {
        return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString().toStdString();
    }

    // The probe page's tries, each with the characters read.
    nlohmann::json probe(WebView& view, const nlohmann::json& targets) {
        view.resize(320, 240);
        view.show();
        view.loadHtml(probePage(targets), {QStringLiteral("probe"), QString::fromStdString((m_root / "page").string())}, QStringLiteral("style/"));
        auto value = std::make_shared<QString>();
        const bool ended = processEventsUntil([&] {
            view.evaluateJavaScript(QStringLiteral("document.body ? document.body.getAttribute('data-probe') || '' : ''"),
                                    [value](const QVariant& result) { *value = result.toString(); });
            return !value->isEmpty();
        }, 60000);
        EXPECT_TRUE(ended) << "the page's tries all ended";
        return nlohmann::json::parse(value->toStdString(), nullptr, false);
    }

    quorva::test::TemporaryDirectory m_root;
};

TEST_F(WebViewFileAccess, AppPage_ReadsItsOwnFolderAndNoOtherFile) {
    struct Case {
        const char* name;
        std::string address;
        const char* readableBy;  // the way that reads it; nullptr: none
    };
    // The engine's fetch takes no custom scheme, so the page's own files come by XHR only.
    const Case cases[] = {
        {"its own style sheet", "page.css", "xhr"},
        {"a file:// address", fileUrl(m_root / "notes.txt"), nullptr},
        {"the secrets file", fileUrl(m_root / "secrets.json"), nullptr},
        {"the system's accounts", "file:///etc/passwd", nullptr},
        {"climbing out of the folder", "../../secrets.json", nullptr},
        {"climbing out, encoded", "..%2F..%2Fsecrets.json", nullptr},
        {"a link planted in the folder", "secrets.json", nullptr},
    };
    nlohmann::json targets = nlohmann::json::object();
    for (const auto& c : cases) targets[c.name] = c.address;

    for (const bool shared : {false, true}) {
        WebView view(shared);
        const nlohmann::json tries = probe(view, targets);
        for (const auto& c : cases) {
            for (const std::string way : {"xhr", "fetch"}) {
                SCOPED_TRACE(std::string(shared ? "shared pool, " : "own pool, ") + way + " " + c.name);
                const auto read = tries.value(way + " " + c.name, nlohmann::json());
                ASSERT_TRUE(read.is_number_integer()) << "the try ended";
                if (c.readableBy && c.readableBy == way) {
                    EXPECT_GT(read.get<int>(), 0);
                } else {
                    EXPECT_EQ(read.get<int>(), -1) << "characters read";
                }
            }
        }
    }
}

// A host that is no plain name serves nothing: the load fails, as a failed load does, once the
// caller has returned.
TEST_F(WebViewFileAccess, AppPage_OnAHostThatIsNoPlainName_FailsTheLoad) {
    for (const char* host : {"", "Probe", "probe.example", "probe/..", "-probe", "probe:80"}) {
        SCOPED_TRACE(host);
        WebView view(false);
        std::optional<bool> ended;
        QObject::connect(&view, &WebView::navigationEnded, &view, [&](bool ok) { ended = ok; });
        view.loadHtml(QStringLiteral("<p>page</p>"), {QString::fromLatin1(host), QString::fromStdString(m_root.path().string())},
                      QStringLiteral("page/"));
        EXPECT_FALSE(ended.has_value()) << "ended inside the call";
        ASSERT_TRUE(processEventsUntil([&] { return ended.has_value(); }));
        EXPECT_FALSE(*ended);
    }
}

// A view of either pool, asked for a file:// address, stays off it.
TEST_F(WebViewFileAccess, FileAddress_NavigationRefusedInEveryView) {
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared pool" : "own pool");
        WebView view(shared);
        std::optional<bool> ended;
        QObject::connect(&view, &WebView::navigationEnded, &view, [&](bool ok) { ended = ok; });
        view.load(QUrl(QString::fromStdString(fileUrl(m_root / "notes.txt"))));
        ASSERT_TRUE(processEventsUntil([&] { return ended.has_value(); }, 60000));
        EXPECT_FALSE(*ended);
        EXPECT_FALSE(view.url().isLocalFile()) << view.url().toString().toStdString();
        auto text = std::make_shared<std::optional<QString>>();
        view.evaluateJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                [text](const QVariant& result) { *text = result.toString(); });
        ASSERT_TRUE(processEventsUntil([&] { return text->has_value(); }));
        EXPECT_FALSE((*text)->contains(QStringLiteral("notes")));
    }
}

}  // namespace
}  // namespace platform::ui::testing
