// Sharing a pool-game slip from my bets, against quorva-backend, all by real events: the
// seven-match grid played and validated, its code shown once (which keeps it in my bets), its
// draw settled by the backend with every match a home win; the remote cart service then reports
// the cart validated. From my bets the slip's share action opens its ticket, a winning grid,
// whose picture is saved through the share panel (and left for the tour); the ticket closes.
#include "tests/app/DependencyInjection/TombraSportsWalk.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "tests/app/DependencyInjection/BetShareWalk.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/app/DependencyInjection/LegibleTexts.h"
#include "tests/app/DependencyInjection/TourPictures.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <sstream>

namespace quorva::test {
namespace {

// The one share action shown on the my-bets page.
QWidget* theShareAction(AppRun& app) {
    QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
    if (!page) return nullptr;
    QWidget* found = nullptr;
    for (auto* widget : page->findChildren<QWidget*>(QStringLiteral("ror.ozerezuzora.ravaz.mybets.shareAction"))) {
        if (widget->isVisible()) found = widget;
    }
    return found;
}

// Each text of the ticket, and the pool type's pictogram, stand out from what lies behind them on
// `picture`, where the ticket's content shows at `origin`; each rank on one line.
::testing::AssertionResult ticketReads(QWidget* content, const QImage& picture, QPoint origin, QRgb mask = 0xFFF8F8F8u) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    std::ostringstream faults;
    int texts = 0;
    const auto area = [&](QWidget* widget) {
        return QRect(widget->mapTo(content, QPoint(0, 0)) + origin, widget->size()).intersected(pixels.rect());
    };
    for (auto* label : content->findChildren<QLabel*>()) {
        // A placeholder of dashes alone says nothing to read.
        if (!label->isVisibleTo(content) || !label->text().contains(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]")))) continue;
        const QRect shown = area(label);
        if (shown.width() < 4 || shown.height() < 4) continue;
        ++texts;
        const double ratio = legibility::contrastIn(pixels, shown, mask);
        const double needed = legibility::isLarge(label->font()) ? ColorContrast::kControl : ColorContrast::kText;
        if (ratio < needed) {
            faults << "\n  '" << label->objectName().toStdString() << "' \"" << label->text().toStdString() << "\": " << ratio
                   << ":1, needs " << needed;
        }
        if (label->objectName().endsWith(QStringLiteral("report.rank.value")) &&
            label->fontMetrics().horizontalAdvance(label->text()) > label->width()) {
            faults << "\n  the rank \"" << label->text().toStdString() << "\" does not fit one line";
        }
    }
    QLabel* type = nullptr;
    for (auto* label : content->findChildren<QLabel*>()) {
        if (label->objectName().startsWith(QStringLiteral("vod.evidavozide.betShare.tombraSports.type.image."))) type = label;
    }
    if (!type || type->pixmap().isNull()) {
        faults << "\n  no pool type pictogram";
    } else if (const double ratio = legibility::contrastIn(pixels, area(type), mask); ratio < ColorContrast::kControl) {
        faults << "\n  the pool type pictogram: " << ratio << ":1";
    }
    if (texts == 0) return ::testing::AssertionFailure() << "no text on the ticket";
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.str();
}

// In either look of the app: the ticket keeps the light one.
class TombraSportsBetShareLaunch : public ::testing::TestWithParam<Appearance> {};

TEST_P(TombraSportsBetShareLaunch, AResultedGridIsSharedFromMyBets_AndItsPictureIsSavedThroughTheSharePanel) {
    TemporaryDirectory data;
    TemporaryDirectory pictures;
    testsupport::ScopedEnvironment shareFolder("QUORVA_SHARE_FOLDER");
    shareFolder.set(pictures.path().string());
    testsupport::TestCertificates certificates;
    // The pool-game code is made with the deployment's client certificate.
    installClientCertificate(data.path(), certificates);
    testsupport::BackendProcess backend(
        {"--db-profile", "small", "--remote-config-entry", "splash_refreshSessionMinutes=0"});
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    if (GetParam() == Appearance::dark) {
        MenuWalk menu{app};
        ASSERT_TRUE(menu.openMenu());
        ASSERT_TRUE(app.click("vod.evidavozide.menu.settings.darkMode"));
        ASSERT_TRUE(menu.opened<DarkModeSettingsViewController>());
        ASSERT_TRUE(app.click("vod.evidavozide.darkmode.dark"));
        ASSERT_TRUE(app.runUntil([] { return currentAppearance() == Appearance::dark; }));
        ASSERT_TRUE(menu.back());
    }
    TombraSportsWalk pool{app};

    ASSERT_NE(pool.openTheTab(), nullptr);
    ASSERT_NO_FATAL_FAILURE(pool.playAndValidateTheSevenMatchGrid());
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));

    // The backend settles the draw; the app downloads it again after a stay in the background.
    const auto draw = TombraSportsWalk::validatedSlips().front().numtirInterne;
    const auto settled = testsupport::backendCall(
        backend.url() + "/_test/databases/pool-grid?draw=" + std::to_string(draw) + "&status=resulted",
        platform::HttpMethod::post);
    ASSERT_TRUE(settled && settled->statusCode == 204);
    ASSERT_NO_FATAL_FAILURE(pool.leaveAndComeBack());
    ASSERT_NO_FATAL_FAILURE(validateEveryCart(backend.url()));

    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.fabbutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown(TombraSportsWalk::kBetsTab) || app.shown(TombraSportsWalk::kBadgedBetsTab); }));
    ASSERT_TRUE(app.click(app.shown(TombraSportsWalk::kBadgedBetsTab) ? TombraSportsWalk::kBadgedBetsTab : TombraSportsWalk::kBetsTab));
    QWidget* share = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (share = theShareAction(app)) != nullptr; })) << "the slip's share action";
    QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());

    // The cart check asks the remote service, then the ticket opens: every pick won.
    TombraSportsBetShareViewController* ticket = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        ticket = app.screen<TombraSportsBetShareViewController>();
        auto* catchPhrase = ticket ? dynamic_cast<ZNTLabel*>(app.shown("vod.evidavozide.betShare.header.catchPhrase")) : nullptr;
        return ticket && ticket->contentView() && ticket->contentView()->isVisible() && catchPhrase &&
               catchPhrase->text().value_or(QString()) == QString::fromStdString(R::string::betShare::catchPhraseTombraSportsWin()).toUpper();
    })) << "the share screen with a winning grid";
    EXPECT_TRUE(app.shown("vod.evidavozide.betShare.tombraSports.rows"));
    ASSERT_TRUE(app.runUntil([] { return testsupport::animationsAtRest(); }));
    QWidget& window = app.launch->window();
    EXPECT_TRUE(ticketReads(ticket->contentView(), onScreen(window), ticket->contentView()->mapTo(&window, QPoint(0, 0))))
        << "on the screen";
    TourPictures tour(GetParam() == Appearance::dark ? "pool-share-dark-" : "pool-share-light-");
    tour.picture(app, "pool-share-ticket");

    ASSERT_NO_FATAL_FAILURE(saveThroughTheSharePanel(app, QString::fromStdString(pictures.path().string())));
    // The whole ticket, at the screen's scale.
    const QSize size = ticket->contentView()->size() * ticket->contentView()->devicePixelRatioF();
    const QImage saved = theSavedPicture(pictures.path());
    EXPECT_EQ(saved.size(), size);
    // A JPEG: its colours known to within 16 levels.
    EXPECT_TRUE(ticketReads(ticket->contentView(), saved.scaled(ticket->contentView()->size()), QPoint(0, 0), 0xFFF0F0F0u))
        << "in the saved picture";
    // The ticket is as wide as the window, not wider.
    EXPECT_LE(ticket->contentView()->width(), app.launch->window().width());

    ASSERT_TRUE(app.click("vod.evidavozide.betShare.back.button"));
    EXPECT_TRUE(app.runUntil([&] {
        return app.screen<TombraSportsBetShareViewController>() == nullptr && app.shown("ror.ozerezuzora.ravaz.mybets");
    }));
}

INSTANTIATE_TEST_SUITE_P(Looks, TombraSportsBetShareLaunch, ::testing::Values(Appearance::light, Appearance::dark),
                         [](const ::testing::TestParamInfo<Appearance>& info) {
                             return info.param == Appearance::dark ? std::string("Dark") : std::string("Light");
                         });

}  // namespace
}  // namespace quorva::test
