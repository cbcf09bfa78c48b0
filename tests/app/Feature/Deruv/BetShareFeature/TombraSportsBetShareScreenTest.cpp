// The pool-game share screen with its presenter over a stored slip, by real clicks: the ticket
// of the best line, then its picture, the whole content, saved through the share panel.
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenter.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"

#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Window.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QDir>
#include <QtGui/QImageReader>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Holds one slip for its whole life and finds it by id alone; the type asked for plays no part.
// Any other id gives nothing, which would leave the screen empty.
class OnePoolSlip final : public BetShareUseCaseProtocol {
public:
    explicit OnePoolSlip(TombraSportsValidatedBetSlipDomainModel slip) : m_slip{std::move(slip)} {}
    std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string& id, const BetSlipType&) override {
        return id == m_slip.id() ? std::optional(m_slip) : std::nullopt;
    }
    bool getBetSlipValidationStatus(const std::string&, const BetSlipType&, ValidationCompletion) override { return false; }

private:
    BaseValidatedBetSlipDomainModel m_slip;
};

// The presenter still makes its tracking calls, so it needs an object to call; what it sends is of
// no interest to this test.
class NoTracking final : public BetShareTrackingUseCaseProtocol {
public:
    void trackBetShareScreen(const BetShareTrackingModel&) override {}
    void trackBetShareShare(const BetShareTrackingModel&) override {}
    void trackTombraSportsBetShareScreen(const TombraSportsBetShareTrackingModel&) override {}
    void trackTombraSportsBetShareShare(const TombraSportsBetShareTrackingModel&) override {}
};

// Three matches won by "1"; the second line has two of them right, the first one.
TombraSportsValidatedBetSlipDomainModel wonPoolSlip() {
    TombraSportsValidatedBetSlipDomainModel slip;
    // Must equal the id given to the view controller in the fixture, otherwise the lookup finds
    // nothing and the waits for the header run out.
    slip.id = "pool";
    slip.summary.totalStake = 2;
    slip.grid.type.id = 3;
    slip.grid.type.label = "Tombra Foot 3";
    slip.grid.type.deeplink = "tombrafoot3";
    // The lowest rank is 2, so two right picks are enough for the won look.
    slip.grid.pronostics = std::vector<std::int64_t>{3, 2};
    slip.grid.events.emplace();
    for (std::int64_t id = 1; id <= 3; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.team1 = "Home " + std::to_string(id);
        event.team2 = "Away " + std::to_string(id);
        event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {3, "2", std::nullopt}};
        event.result = TombraSportsMarketResult::outcome("1", "1 - 0");
        slip.grid.events->push_back(event);
    }
    // The value is both the number of right picks and the suffix of the id. The weaker line comes
    // first on purpose of the check: "line-1" scores 1/3 and "line-2" 2/3, so taking simply the
    // first line would show the wrong title.
    for (std::int64_t right : {1, 2}) {
        TombraSportsBetSlipBetDomainModel line;
        line.id = "line-" + std::to_string(right);
        for (std::int64_t id = 1; id <= 3; ++id) line.events[id] = TombraSportsEventBet::outcomes({id <= right ? "1" : "2"});
        slip.tombraBets.push_back(line);
    }
    return slip;
}

// The application comes from a base class because bases are built before members, and the
// controller and window below are members that need it.
struct TombraSportsBetShareScreen : ::testing::Test, testsupport::WithApplication {
    testsupport::ShortAnimations animations;
    // Declared before the screen, whose initializer takes a path in it. Members are destroyed in
    // reverse order, so the folder also outlives the screen that writes there.
    TemporaryDirectory folder;
    std::shared_ptr<TombraSportsBetShareViewController> screen = std::make_shared<TombraSportsBetShareViewController>(
        std::make_shared<TombraSportsBetSharePresenter>(std::make_shared<OnePoolSlip>(wonPoolSlip()), std::make_shared<NoTracking>(),
                                                        [] { return TombraSportsBetSharePresenter::Clock{{}, "UTC"}; }),
        "pool", BetSlipType::tombraSport("tombrafoot3"), QString::fromStdString((folder.path() / "pictures").string()));
    platform::ui::Window window;

    void SetUp() override {
        window.resize(390, 844);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        // The checks rely on visible widgets and on their laid-out sizes, so nothing may start
        // before the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Several widgets can carry one identifier while some of them are hidden; this gives the first
    // visible one, or null. A widget inside a hidden parent does not count as visible.
    QWidget* shown(const QString& identifier) {
        for (auto* widget : window.findChildren<QWidget*>(identifier)) {
            if (widget->isVisible()) return widget;
        }
        return nullptr;
    }
    // Waits for the widget to appear before clicking, so a click can follow directly on one that
    // opens a panel. It returns false when the wait runs out, and the caller has to assert on
    // that.
    bool click(const char* identifier) {
        QWidget* widget = nullptr;
        if (!testsupport::processEventsUntil([&] { return (widget = shown(QString::fromLatin1(identifier))) != nullptr; })) return false;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return true;
    }
};

TEST_F(TombraSportsBetShareScreen, TheBestLineIsDrawnWon_AndTheSavedPictureIsTheWholeContent) {
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return shown(QStringLiteral("vod.evidavozide.betShare.header.title")); }));
    auto* title = qobject_cast<QLabel*>(shown(QStringLiteral("vod.evidavozide.betShare.header.title")));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("2/3"));
    auto* phrase = dynamic_cast<ZNTLabel*>(shown(QStringLiteral("vod.evidavozide.betShare.header.catchPhrase")));
    ASSERT_NE(phrase, nullptr);
    // Upper-cased, as every catch phrase; the caption keeps its case.
    EXPECT_EQ(phrase->text(), QString::fromStdString(R::string::betShare::catchPhraseTombraSportsWin()).toUpper());
    auto* caption = dynamic_cast<ZNTLabel*>(shown(QStringLiteral("vod.evidavozide.betShare.header.title.caption")));
    ASSERT_NE(caption, nullptr);
    // The text is optional, and an absent or empty one would make the case comparison on the next
    // line meaningless, so it is ruled out first.
    EXPECT_FALSE(caption->text().value_or(QString()).isEmpty());
    EXPECT_NE(caption->text(), caption->text().value_or(QString()).toUpper());
    EXPECT_EQ(caption->font().letterSpacing(), BetShareHeaderView::kCaptionKerning);
    EXPECT_EQ(screen->headerView()->catchPhraseTopInset(), 16);
    EXPECT_TRUE(shown(QStringLiteral("vod.evidavozide.betShare.background.BetShare/backgroundWinMedium")));
    EXPECT_TRUE(shown(QStringLiteral("vod.evidavozide.betShare.header.image.BetShare/titleWin")));
    // The bundle has no white pictogram for the type: its label and identifier stay.
    auto* type = qobject_cast<QLabel*>(shown(QStringLiteral("vod.evidavozide.betShare.tombraSports.type.image.tombrafoot3")));
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->text().isEmpty()) << "no name in place of the missing pictogram";
    EXPECT_EQ(type->accessibleName(), QStringLiteral("Tombra Foot 3"));
    std::size_t rows = 0;
    // Hidden cells are left out of the count, which must match the three matches of the slip.
    for (auto* cell : screen->contentView()->findChildren<TombraSportsGridDefaultTableViewCell*>()) rows += cell->isVisible() ? 1 : 0;
    EXPECT_EQ(rows, 3u);

    // Size and scale are read before the share button is clicked, while the content is still laid
    // out as the user sees it.
    const QSize content = screen->contentView()->size();
    const qreal scale = screen->contentView()->devicePixelRatioF();
    ASSERT_TRUE(click("vod.evidavozide.betShare.header.shareButton"));
    ASSERT_TRUE(click("vod.evidavozide.betShare.panel.save"));
    const QDir pictures(QString::fromStdString((folder.path() / "pictures").string()));
    // The click returns before the saving is over, so both signs are awaited: the panel gone and
    // exactly one picture in the folder. The folder need not exist yet, since listing a missing
    // one gives an empty list.
    ASSERT_TRUE(testsupport::processEventsUntil([&] {
        return !shown(QStringLiteral("vod.evidavozide.betShare.panel")) && pictures.entryList({"*.jpg"}).size() == 1;
    }));
    QImageReader reader(pictures.filePath(pictures.entryList({"*.jpg"}).front()));
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    // The picture is in device pixels: content of 390 by 1000 at a ratio of 2 must give 780 by
    // 2000. The content may be taller than the window, so a picture of the visible part alone
    // would fail.
    EXPECT_EQ(picture.size(), content * scale);
    // The buttons are back once the picture is taken.
    EXPECT_TRUE(shown(QStringLiteral("vod.evidavozide.betShare.back.button")));
    EXPECT_TRUE(shown(QStringLiteral("vod.evidavozide.betShare.header.shareButton")));
}

}  // namespace
}  // namespace quorva::test
