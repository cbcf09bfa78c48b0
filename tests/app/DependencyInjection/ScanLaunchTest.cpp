// The ticket scanner of the launched app against quorva-backend, reached from the side menu as a
// player does: the camera question answered by clicks, then ticket pictures the backend drew held
// before the camera (the test picture setting), each answer shown in the result pop-in.
#include "tests/app/DependencyInjection/ScanWalk.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Scan/Presentation/ScanPopinUIModel.h"
#include "app/Utils/Buttons/BasePrimarySecondaryButton.h"
#include "app/Utils/Views/SettingsSwitch.h"
#include "tests/app/DependencyInjection/ConsoleLog.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ChildProcess.h"
#include "tests/Support/QtMessageLog.h"
#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/SourceDirectory.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include "tests/Support/BackendCall.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quorva::test {
namespace {

constexpr const char* kKey = "ticket-signing-key";
constexpr const char* kWin = "QS;01;20261212;0412;1250;1200;A1";
constexpr const char* kLose = "QS;01;20261212;0412;0;1300;A1";
constexpr const char* kServerError = "QS;01;20261212;0412;0;9500;A1";
constexpr const char* kNotATicket = ScanWalk::kNotATicket;

void writePrivate(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

class ScanLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<TemporaryDirectory>();
        const auto secrets = folder->path() / "backend-secrets.json";
        writePrivate(secrets, nlohmann::json{{"welr-nuhj", kKey}}.dump());
        testsupport::SuiteBackend::start({"--db-profile", "small", "--secrets-file", secrets.string()});
    }
    static void TearDownTestSuite() {
        testsupport::SuiteBackend::stop();
        folder.reset();
    }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
    void TearDown() override { qunsetenv("QUORVA_SCAN_TEST_IMAGE"); }

    static std::string picture(const std::string& text) {
        return ticketPicture(testsupport::SuiteBackend::url(), text, folder->path());
    }
    // A sheet with no code on it: the scanner shows its frames and finds nothing to read.
    static std::string blankSheet() {
        const auto file = folder->path() / "blank-sheet.png";
        QImage sheet(720, 1280, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        return sheet.save(QString::fromStdString(file.string()), "PNG") ? file.string() : std::string();
    }
    static int checks() {
        const auto body = backendBody(testsupport::SuiteBackend::url() + "/_test/tickets");
        return body ? nlohmann::json::parse(*body).at("checks").get<int>() : -1;
    }

    static inline std::unique_ptr<TemporaryDirectory> folder;
};

// Paint events of a widget: the preview repaints for each camera frame.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};


TEST_F(ScanLaunch, EachTicketPictureEndsInItsResultPopin_AndAHeldTicketIsCheckedOnce) {
    TemporaryDirectory data;
    writePrivate(data.path() / "secrets.json", nlohmann::json{{"welr-nuhj", kKey}}.dump());
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ScanWalk scan{app};

    struct Case {
        const char* text;
        ScanPopinStyle style;
        std::string body;
        int requests;
    };
    const std::vector<Case> cases = {
        {kWin, ScanPopinStyle::win, R::string::scan::popinBodyWinWithGain() + ScanPopinUIModel::amountText(1250), 1},
        {kLose, ScanPopinStyle::lose, R::string::scan::popinBodyLose(), 1},
        {kServerError, ScanPopinStyle::error, R::string::scan::popinBodyError(), 1},
        {kNotATicket, ScanPopinStyle::warning, R::string::scan::popinBodyWrongTicket(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = picture(c.text);
        ASSERT_FALSE(file.empty()) << "the backend draws the ticket";
        const int before = checks();
        ASSERT_TRUE(scan.openScanner(file));
        ASSERT_TRUE(scan.showsResult(c.style));
        EXPECT_EQ(scan.text("vod.evidavozide.scan.popin.body").toStdString(), c.body);
        EXPECT_EQ(checks() - before, c.requests);
        ASSERT_TRUE(scan.back());
    }

    // Held in frame: the camera runs again after the answer, reads the same ticket for several
    // frames, and asks nothing more while the result stays up.
    const int before = checks();
    ASSERT_TRUE(scan.openScanner(picture(kWin)));
    ASSERT_TRUE(scan.showsResult(ScanPopinStyle::win));
    PaintCounter frames;
    QWidget* preview = app.shown("vod.evidavozide.scan.preview");
    ASSERT_NE(preview, nullptr);
    preview->installEventFilter(&frames);
    ASSERT_TRUE(app.runUntil([&] { return frames.paints >= 8; })) << "the camera runs again";
    EXPECT_EQ(checks() - before, 1);
    EXPECT_FALSE(app.shown("loadingAlert.loaderContainer"));

    // The close button fades the result out; the centre message comes back.
    ASSERT_TRUE(app.click("vod.evidavozide.scan.popin.button"));
    EXPECT_TRUE(app.runUntil([&] {
        return !app.shown("vod.evidavozide.scan.popin") && app.shown("vod.evidavozide.scan.centerCode.message");
    }));
    preview->removeEventFilter(&frames);
    ASSERT_TRUE(scan.back());
}

TEST_F(ScanLaunch, WithoutTheSigningKeyTheCheckEndsInTheErrorPopinAndSendsNothing) {
    TemporaryDirectory data;
    writePrivate(data.path() / "secrets.json", nlohmann::json::object().dump());
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ScanWalk scan{app};

    const std::string file = picture(kWin);
    ASSERT_FALSE(file.empty());
    const int before = checks();
    ASSERT_TRUE(scan.openScanner(file));
    ASSERT_TRUE(scan.showsResult(ScanPopinStyle::error));
    EXPECT_EQ(scan.text("vod.evidavozide.scan.popin.body").toStdString(), R::string::scan::popinBodyError());
    EXPECT_EQ(checks(), before);
}

// The local run: scripts/dev-secrets makes the secrets, the backend reads their signing key
// from the file scripts/run hands it, and the app, on an empty data folder, takes the same file.
// A winning ticket then shows its real result, not the error.
TEST_F(ScanLaunch, WithTheLocalRunsSecretsATicketShowsItsRealResult) {
    TemporaryDirectory home;
    testsupport::ChildProcess::Options options;
    options.arguments = {(sourceDirectory() / "scripts" / "dev-secrets").string(), (home.path() / "dev-secrets").string()};
    options.captureErrors = true;
    testsupport::ChildProcess script("/bin/bash", options);
    const auto made = script.waitForExit(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    ASSERT_EQ(made.status, 0) << made.errors;
    const std::string secretsFile = made.output.substr(0, made.output.find('\n'));
    testsupport::ScopedEnvironment secrets("QUORVA_SECRETS_FILE");
    secrets.set(secretsFile);
    testsupport::BackendProcess backend({"--db-profile", "small", "--secrets-file", secretsFile, "--cart-validation-seconds", "30"});

    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ScanWalk scan{app};
    const std::string file = picture(kWin);
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(scan.openScanner(file));
    ASSERT_TRUE(scan.showsResult(ScanPopinStyle::win));
    EXPECT_EQ(scan.text("vod.evidavozide.scan.popin.body").toStdString(),
              R::string::scan::popinBodyWinWithGain() + ScanPopinUIModel::amountText(1250));
    const auto checked = testsupport::backendCall(backend.url() + "/_test/tickets");
    ASSERT_TRUE(checked);
    EXPECT_EQ(nlohmann::json::parse(checked->body).at("checks").get<int>(), 1);
}

// A camera refused at the question: the permission screen's button then opens the app's camera
// setting, where the switch allows it; the scan then opens the scanner at once.
TEST_F(ScanLaunch, ARefusedCameraIsAllowedFromTheAppsCameraSetting) {
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ScanWalk scan{app};
    // The camera films a blank sheet, so that the scanner's own screen stays, however soon it reads.
    qputenv("QUORVA_SCAN_TEST_IMAGE", QByteArray::fromStdString(blankSheet()));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.burgerbutton"));
    ASSERT_TRUE(app.runUntil([&] { return scan.tabs() && scan.tabs()->menuOriginX() == 0; }));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.scanitem"));
    ASSERT_TRUE(app.click("vod.evidavozide.cameraAuthorization.button"));
    ASSERT_TRUE(app.click("errorAlert.secondaryButton"));
    const auto buttonText = [&] {
        auto* button = dynamic_cast<StyledButton*>(app.shown("vod.evidavozide.cameraAuthorization.button"));
        return button ? button->title().value_or(QString()) : QString();
    };
    ASSERT_TRUE(app.runUntil([&] {
        // The button shows its title upper-cased.
        return buttonText().compare(QString::fromStdString(R::string::scan::authorizationButtonRefused()), Qt::CaseInsensitive) == 0 &&
               !app.shown("errorAlert.title");
    })) << buttonText().toStdString();

    // No question again: the setting, its switch off.
    ASSERT_TRUE(app.click("vod.evidavozide.cameraAuthorization.button"));
    SettingsSwitch* toggle = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        return (toggle = dynamic_cast<SettingsSwitch*>(app.shown("vod.evidavozide.cameraSettings.toggle.switch"))) != nullptr;
    }));
    EXPECT_FALSE(app.shown("errorAlert.title"));
    EXPECT_FALSE(toggle->isOn());
    ASSERT_TRUE(app.click("vod.evidavozide.cameraSettings.toggle.switch"));
    ASSERT_TRUE(app.runUntil([&] { return toggle->isOn(); }));

    // Allowed now: back from the setting, the permission screen gives way to the scanner, which
    // is what stays on screen once the animations end; the road it was made for logs no error.
    testsupport::QtMessageLog messages;
    ConsoleLog log;
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] {
        return !app.shown("vod.evidavozide.cameraSettings") && app.shown("vod.evidavozide.scan.preview") &&
               testsupport::animationsAtRest();
    })) << "the scanner after the setting";
    EXPECT_FALSE(app.shown("vod.evidavozide.cameraAuthorization"));
    EXPECT_EQ(app.tabStack(0)->viewControllers().size(), 2u) << "the scanner over the tab's first screen";
    EXPECT_EQ(messages.containing({"QStackedWidget"}), std::vector<std::string>{});
    EXPECT_EQ(log.records("ERROR"), std::vector<std::string>{});
    EXPECT_TRUE(showsWholeText(app.launch->window(), app.shown("vod.evidavozide.scan.centerCode.message"),
                               QString::fromStdString(R::string::scan::centerCodeMessage())));

    // The scanner closes by its back button, to the tab's first screen.
    ASSERT_TRUE(app.click("navigation.back"));
    EXPECT_TRUE(app.runUntil([&] {
        return !app.shown("vod.evidavozide.scan.preview") && app.tabStack(0)->viewControllers().size() == 1 &&
               testsupport::animationsAtRest();
    }));
}

}  // namespace
}  // namespace quorva::test
