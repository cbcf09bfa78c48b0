// The share screen with its presenter over a stored slip, by real clicks: the ticket shown, the
// share button's panel, the saved JPEG (it decodes, at the size of the ticket), the copied
// picture (without text), and a snackbar each time.
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenter.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareImageItemSource.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTextItemSource.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"

#include "app/Utils/Snackbar/Snackbar.h"
#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <set>

namespace quorva::test {
namespace {

// Knows one slip and answers nullopt for any other id, so the id given to the view controller must
// equal the slip's own. The validation check returns false without calling its completion; nothing
// that waits for that answer can be tested with this stub.
class OneSlip final : public BetShareUseCaseProtocol {
public:
    explicit OneSlip(BaseValidatedBetSlipDomainModel slip) : m_slip(std::move(slip)) {}
    std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string& id, const BetSlipType&) override {
        return id == m_slip.id() ? std::optional(m_slip) : std::nullopt;
    }
    bool getBetSlipValidationStatus(const std::string&, const BetSlipType&, ValidationCompletion) override { return false; }

private:
    BaseValidatedBetSlipDomainModel m_slip;
};

// Both families of hits feed the same two counters, so a count of 1 means one hit in total,
// whichever kind of slip it was sent for.
class CountingTracking final : public BetShareTrackingUseCaseProtocol {
public:
    int screens = 0;
    int shares = 0;
    void trackBetShareScreen(const BetShareTrackingModel&) override { ++screens; }
    void trackBetShareShare(const BetShareTrackingModel&) override { ++shares; }
    void trackTombraSportsBetShareScreen(const TombraSportsBetShareTrackingModel&) override { ++screens; }
    void trackTombraSportsBetShareShare(const TombraSportsBetShareTrackingModel&) override { ++shares; }
};

BaseValidatedBetSlipDomainModel wonCombined() {
    auto first = oddsBet("a", 1, OutcomeResult::won);
    auto second = oddsBet("b", 2, OutcomeResult::won);
    auto slip = oddsSlipModel("won-slip", {first, second}, BetListType::combined);
    // The three figures agree: a stake of 10 at odds of 3.61 pays 36.1, the amount the footer is
    // expected to show.
    slip.combinedStake = 10;
    slip.combinedTotalOdds = 3.61;
    slip.totalWinnings = 36.1;
    return {slip};
}

// The order of the members matters. The application base is built before them, since widgets need
// it; folder and tracking come before the screen, whose initializer uses them; the window comes
// last, so it is destroyed while the screen is still held.
struct BetShareScreen : ::testing::Test, testsupport::WithApplication {
    testsupport::ShortAnimations animations;
    TemporaryDirectory folder;
    std::shared_ptr<CountingTracking> tracking = std::make_shared<CountingTracking>();
    std::shared_ptr<BetShareViewController> screen = std::make_shared<BetShareViewController>(
        std::make_shared<BetSharePresenter>(std::make_shared<OneSlip>(wonCombined()), tracking, "UTC"), "won-slip",
        BetSlipType::oddsBetting(BetListType::combined), QString::fromStdString((folder.path() / "pictures").string()));
    platform::ui::Window window;

    void SetUp() override {
        window.resize(390, 844);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        // The helpers below accept only visible widgets and the picture's size is read from the
        // layout, so no test may start before the window is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Several widgets may carry the same object name, so the first visible one is taken. A widget
    // inside a hidden parent doesn't count as visible, and nullptr stands for "not on screen",
    // which lets the tests use the result as a condition.
    QWidget* shown(const char* identifier) {
        for (auto* widget : window.findChildren<QWidget*>(QString::fromLatin1(identifier))) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    bool click(const char* identifier) {
        QWidget* widget = nullptr;
        // The lambda leaves in widget the one that ended the wait, so the click goes to a widget
        // known to be visible. On a timeout the method returns false instead of clicking on a null
        // pointer.
        if (!testsupport::processEventsUntil([&] { return (widget = shown(identifier)) != nullptr; })) return false;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return true;
    }
    // No snackbar, a hidden one, one without a label and a label without text all give an empty
    // string, so a non-empty result means that a message is showing.
    QString snackbarText() {
        Snackbar* snackbar = Snackbar::shared();
        return snackbar && snackbar->isVisible() && snackbar->textLabel() ? snackbar->textLabel()->text().value_or(QString()) : QString();
    }
    // Gives bare file names, which need the folder's path again before they can be opened. A
    // folder that doesn't exist yet gives an empty list.
    QStringList saved() { return QDir(QString::fromStdString((folder.path() / "pictures").string())).entryList({"*.jpg"}); }
};

TEST_F(BetShareScreen, TheSavedPictureIsAJpegOfTheTicket_AndTheCopyCarriesNoText) {
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return shown("vod.evidavozide.betShare.footer.winnings.value"); }));
    EXPECT_EQ(tracking->screens, 1);
    auto* value = qobject_cast<QLabel*>(shown("vod.evidavozide.betShare.footer.winnings.value"));
    ASSERT_NE(value, nullptr);
    // 36.1 is shown with two decimals, a comma and a no-break space before the euro sign; an
    // ordinary space would fail the comparison.
    EXPECT_EQ(value->text(), QStringLiteral("36,10\u00a0€"));
    // The score of a combined slip is odds times winnings: 3.61 × 36.1 is about 130, under the 200
    // where the medium look starts, hence the low background.
    EXPECT_TRUE(shown("vod.evidavozide.betShare.background.BetShare/backgroundWinLow"));

    // Share, then save: the panel goes, the snackbar says so, the file is the ticket as laid out
    // at the window's width.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get a height: a
    // footer at 700 that is 100 high has its bottom at 799, for a ticket of 800. The geometry is
    // only right because pending layout requests were delivered just before.
    const QSize ticket(screen->contentView()->width(), screen->footerView()->geometry().bottom() + 1);
    // The picture is counted in physical pixels while widgets are measured in logical ones: a
    // width of 390 at a ratio of 2 gives 780.
    const qreal scale = screen->contentView()->devicePixelRatioF();
    ASSERT_TRUE(click("vod.evidavozide.betShare.header.shareButton"));
    EXPECT_EQ(tracking->shares, 1);
    ASSERT_TRUE(click("vod.evidavozide.betShare.panel.save"));
    // Both conditions are awaited together, because the panel closing alone wouldn't show that the
    // save has reported its result.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !shown("vod.evidavozide.betShare.panel") && !snackbarText().isEmpty(); }));
    const QStringList files = saved();
    ASSERT_EQ(files.size(), 1);
    QImageReader reader(QDir(QString::fromStdString((folder.path() / "pictures").string())).filePath(files.front()));
    EXPECT_EQ(reader.format(), "jpeg");
    // Decoding the whole file matters, as a truncated one could still be recognised as JPEG by its
    // header. A failure gives a null image, and the reader then holds the reason.
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(picture.size(), ticket * scale);
    // The buttons are back once the picture is taken.
    EXPECT_TRUE(shown("vod.evidavozide.betShare.back.button"));
    EXPECT_TRUE(shown("vod.evidavozide.betShare.header.shareButton"));

    // Copy: the picture, as an image and as JPEG, and no text.
    ASSERT_TRUE(click("vod.evidavozide.betShare.header.shareButton"));
    ASSERT_TRUE(click("vod.evidavozide.betShare.panel.copy"));
    // Only the panel is awaited here: a snackbar left over from the save could still be visible,
    // so its text would prove nothing about the copy.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return !shown("vod.evidavozide.betShare.panel"); }));
    // The clipboard owns this object, so it must not be deleted or kept past the next change of
    // the clipboard.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasImage());
    // The JPEG bytes are a separate format beside the image, for programs that ask for encoded
    // data rather than a decoded picture.
    EXPECT_FALSE(copied->data(QStringLiteral("image/jpeg")).isEmpty());
    EXPECT_FALSE(copied->hasText());
    // Still the one file of the save: copying writes nothing to the folder.
    EXPECT_EQ(saved().size(), 1);
}

TEST(BetShareItemSources, ThePictureGoesEverywhereAsJpeg_AndTheTextOnlyToSocialPosts) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const BetShareImageItemSource picture(image);
    const BetShareTextItemSource text;
    struct Case {
        std::optional<ShareActivityType> type;
        bool withText;
    };
    // An absent type stands for a request made without any chosen activity; it gets the picture
    // but no text, like saving and copying.
    const std::vector<Case> cases = {{std::nullopt, false},
                                     {ShareActivityType::saveToFile, false},
                                     {ShareActivityType::copyToClipboard, false},
                                     {ShareActivityType::postToTwitter, true},
                                     {ShareActivityType::postToFacebook, true}};
    for (const auto& c : cases) {
        // The trace prints -1 for the absent type, so that a failure names its case.
        SCOPED_TRACE(c.type ? static_cast<int>(*c.type) : -1);
        const auto jpeg = picture.item(c.type);
        ASSERT_TRUE(jpeg);
        // The format is imposed on the decoder, so bytes of another kind would give a null image
        // of size 0 × 0 and fail. Only the size is compared, since JPEG doesn't keep pixels
        // exactly.
        EXPECT_EQ(QImage::fromData(*jpeg, "JPEG").size(), image.size());
        EXPECT_EQ(text.item(c.type).has_value(), c.withText);
    }
    // A null image gives no item at all, rather than an empty block of bytes.
    EXPECT_FALSE(BetShareImageItemSource(QImage()).item(ShareActivityType::saveToFile));
}

// A big win on a narrow ticket: the title is painted in gold from top to bottom, and the three
// values shrink together to the size the widest needs, never under half their own.
TEST(BetShareFigures, ABigWinIsGold_AndTheValuesShareTheSmallestSize) {
    // Declared first so that it outlives the screen and the window, which are destroyed before it
    // at the end of the test.
    testsupport::WithApplication application;
    // A copy of the slip held in the variant; it keeps the id "won-slip", without which the stub
    // would not find it.
    auto slip = std::get<OddsBettingValidatedBetSlipDomainModel>(wonCombined().slip);
    slip.combinedStake = 1000;
    slip.combinedTotalOdds = 123.45;
    // Twelve digits can't fit at full size in a third of a 260-wide window, which forces the
    // shrinking. With odds of 123.45 the score is also far beyond the 600 of a high win.
    slip.totalWinnings = 123456789012.0;
    auto screen = std::make_shared<BetShareViewController>(
        std::make_shared<BetSharePresenter>(std::make_shared<OneSlip>(BaseValidatedBetSlipDomainModel{slip}),
                                            std::make_shared<CountingTracking>(), "UTC"),
        "won-slip", BetSlipType::oddsBetting(BetListType::combined), QString());
    platform::ui::Window window;
    window.resize(260, 700);
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Unlike the fixture's shown(), this also finds hidden labels, so it tells that a label
    // exists, not that it can be seen.
    const auto label = [&](const char* identifier) { return window.findChild<QLabel*>(QString::fromLatin1(identifier)); };
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return label("vod.evidavozide.betShare.summary.value.winnings"); }));

    auto* title = label("vod.evidavozide.betShare.header.title");
    ASSERT_NE(title, nullptr);
    // The brush is kept in a local because gradient() returns a pointer into it. That pointer is
    // null for a plain colour, so the style has to be asserted before the stops are read.
    const QBrush gold = title->palette().brush(QPalette::WindowText);
    ASSERT_EQ(gold.style(), Qt::LinearGradientPattern);
    const QGradientStops stops = gold.gradient()->stops();
    EXPECT_EQ(stops.front().second, QColor(QStringLiteral("#F7D774")));
    EXPECT_EQ(stops.back().second, QColor(QStringLiteral("#C9971C")));

    // A set drops equal sizes, so a single element means that the labels found share one size.
    // Missing labels are skipped, and with none at all the set is empty.
    const auto sizes = [&] {
        std::set<int> found;
        for (const char* name : {"winnings", "odds", "stake"}) {
            auto* value = label((std::string("vod.evidavozide.betShare.summary.value.") + name).c_str());
            if (value) found.insert(value->font().pixelSize());
        }
        return found;
    };
    // Once laid out at the window's width.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return screen->contentView()->width() <= window.width() && sizes().size() == 1; }))
        << screen->contentView()->width();
    // Dereferencing begin() needs a non-empty set, which the previous wait has established. A size
    // below 20 shows that the values did shrink, and 10, checked last, is the floor at half of
    // that.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return *sizes().begin() < 20; })) << *sizes().begin();
    EXPECT_EQ(sizes().size(), 1u);
    EXPECT_GE(*sizes().begin(), 10);
}

}  // namespace
}  // namespace quorva::test
