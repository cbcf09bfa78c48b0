// The point-of-sale map of the launched app against quorva-backend, opened from the side menu:
// its pins, a drag that searches again and keeps them, a pin's details and its navigation
// choices, the pop-up of the refused position, and the way back.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleMapViewController.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace quorva::test {
namespace {

struct MapWalk {
    AppRun& app;

    PointOfSaleMapViewController* screen() const {
        auto* stack = app.tabStack(0);
        return stack ? dynamic_cast<PointOfSaleMapViewController*>(stack->topViewController()) : nullptr;
    }
    MapView* map() const { return qobject_cast<MapView*>(app.shown("vod.evidavozide.zntmap.map")); }
    bool searching() const {
        auto* bar = screen() ? screen()->horizontalLoadingIndicator() : nullptr;
        return bar && bar->isVisible();
    }
    std::vector<std::string> pinIds() const {
        std::vector<std::string> ids;
        for (const auto& pin : map()->pins()) ids.push_back(pin.id);
        return ids;
    }
    // A finger's drag from `from` to `to`, in a few moves.
    void drag(QPointF from, QPointF to) {
        QWidget* target = map();
        QTest::mousePress(target, Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 5; ++step) {
            const QPointF at = from + (to - from) * (step / 5.0);
            QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        QTest::mouseRelease(target, Qt::LeftButton, {}, to.toPoint());
    }
    void wheel(int notches) {
        QWidget* target = map();
        const QPointF centre = QRectF(target->rect()).center();
        QWheelEvent event(centre, target->mapToGlobal(centre), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
};

TEST(PointOfSaleMapLaunch, FromTheMenu_PinsDragDetailsAndBack) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    app.launch->window().resize(390, 844);
    MapWalk walk{app};

    // The menu's entry pushes the map on home's stack, the tab bar hidden; without a position
    // set, it shows mainland France and searches around its centre.
    ASSERT_TRUE(app.click("vod.evidavozide.menu.burgerbutton"));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.mapitem"));
    ASSERT_TRUE(app.runUntil([&] { return walk.screen() && walk.map() && walk.screen()->horizontalLoadingIndicator(); }));
    ASSERT_TRUE(app.runUntil([&] { return !walk.searching(); }));
    EXPECT_NEAR(walk.map()->centre().latitude, 46.9, 0.01);
    EXPECT_NEAR(walk.map()->centre().longitude, 1.8, 0.01);

    // Paris dragged to the middle: a search there, and its shops as pins.
    const GpsCoordinates paris{48.8566, 2.3522};
    const QPointF middle = QRectF(walk.map()->rect()).center();
    walk.drag(walk.map()->pointFor(paris), middle);
    EXPECT_TRUE(walk.searching()) << "the drag's end searches";
    ASSERT_TRUE(app.runUntil([&] { return !walk.searching() && !walk.map()->pins().empty(); }));
    EXPECT_NEAR(walk.map()->centre().latitude, paris.latitude, 0.05);

    // Closer in by the wheel, then a drag of a few kilometres: a second search whose shops join
    // the first ones, each once.
    walk.wheel(12);
    ASSERT_TRUE(app.runUntil([&] { return !walk.searching(); }));
    const auto before = walk.pinIds();
    const QPointF east = walk.map()->pointFor({paris.latitude, paris.longitude + 0.06});
    walk.drag(east, middle);
    EXPECT_TRUE(walk.searching());
    ASSERT_TRUE(app.runUntil([&] { return !walk.searching() && walk.pinIds().size() > before.size(); }));
    const auto after = walk.pinIds();
    EXPECT_EQ(std::set<std::string>(after.begin(), after.end()).size(), after.size()) << "no pin twice";
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "the first pins stay";

    // A pin standing clear of the others, picked by a tap on it: enlarged, and its shop's panel.
    const MapView::Pin* picked = nullptr;
    const QRectF inner = QRectF(walk.map()->rect()).adjusted(40, 80, -40, -200);
    const auto clear = [&](const MapView::Pin& pin) {
        const QPointF tip = walk.map()->pointFor(pin.coordinate);
        for (const auto& other : walk.map()->pins()) {
            const QPointF at = walk.map()->pointFor(other.coordinate);
            if (other.id != pin.id && std::abs(at.x() - tip.x()) < 40 && std::abs(at.y() - tip.y()) < 50) return false;
        }
        return inner.contains(tip);
    };
    // Closer still by the wheel until one stands apart.
    for (int notches = 0; !picked && notches <= 10; notches += 2) {
        if (notches > 0) {
            walk.wheel(2);
            ASSERT_TRUE(app.runUntil([&] { return !walk.searching(); }));
        }
        for (const auto& pin : walk.map()->pins()) {
            if (clear(pin)) {
                picked = &pin;
                break;
            }
        }
    }
    ASSERT_NE(picked, nullptr);
    const std::string pickedId = picked->id;
    QTest::mouseClick(walk.map(), Qt::LeftButton, {}, (walk.map()->pointFor(picked->coordinate) - QPointF(0, 12)).toPoint());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.zntmap.details") != nullptr; }));
    EXPECT_EQ(walk.map()->selectedPin(), pickedId);
    ASSERT_TRUE(app.runUntil([&] { return walk.map()->pinScale(pickedId) == 1.3; }));
    const RetailerUIModel& shop = walk.screen()->retailers().at(pickedId);
    EXPECT_EQ(walk.screen()->detailsPanel()->posTitleLabel()->text().value_or(QString()).toStdString(), shop.name);
    EXPECT_EQ(walk.screen()->detailsPanel()->posAdressLabel()->text().value_or(QString()).toStdString(), shop.addressLine1);

    // Its navigation choices: the two web services, no application handler here, and cancel.
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.details.navigate"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.zntmap.navigation.googleMaps") != nullptr; }));
    EXPECT_EQ(app.shown("vod.evidavozide.zntmap.navigation.waze"), nullptr);
    for (const auto& [identifier, title] : {std::pair{"appleMaps", "Apple Plans"}, std::pair{"googleMaps", "Google Maps"}}) {
        SCOPED_TRACE(identifier);
        auto* choice = qobject_cast<QAbstractButton*>(app.shown(std::string("vod.evidavozide.zntmap.navigation.") + identifier));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->text(), QString::fromUtf8(title)) << "the service's own name";
    }
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.navigation.cancel"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.zntmap.navigation.googleMaps") == nullptr; }));

    // The panel's cross deselects the pin and hides the panel.
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.details.close"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.zntmap.details") == nullptr; }));
    EXPECT_FALSE(walk.map()->selectedPin().has_value());
    ASSERT_TRUE(app.runUntil([&] { return walk.map()->pinScale(pickedId) == 1; }));

    // Centre-on-me without a position: the pop-up, drawn on the window once it has shown (its
    // card and title, not the screen behind), closed by its cancel button.
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.centerUserLocation"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.zntmap.settings.title") != nullptr; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    {
        QWidget* title = app.shown("vod.evidavozide.zntmap.settings.title");
        QWidget& window = app.launch->window();
        const QImage painted = onScreen(window);
        const QPoint cardCorner = title->parentWidget()->mapTo(&window, QPoint(title->parentWidget()->width() - 4, 4));
        EXPECT_TRUE(near(painted.pixelColor(cardCorner), *ResourceLookup::color(R::color::background_Primary())))
            << painted.pixelColor(cardCorner).name().toStdString();
        const QColor ink = ResourceLookup::fontAndColor(ZNTTextStyle::f_16_black_darkblue).second.value_or(Qt::black);
        EXPECT_TRUE(shows(painted.copy(QRect(title->mapTo(&window, QPoint(0, 0)), title->size())), ink));
    }
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.settings.cancel"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.zntmap.settings.title") == nullptr; }));

    // Again, and the pop-up's settings button: the app's position page. A text that is not a
    // position is refused; a position saved brings the map back around it, 1 km wide, with the
    // shops there.
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.centerUserLocation"));
    ASSERT_TRUE(app.click("vod.evidavozide.zntmap.settings.go"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.positionSetting.field") != nullptr; }));
    auto* field = qobject_cast<QLineEdit*>(app.shown("vod.evidavozide.positionSetting.field"));
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, "45,76 ; 4,83");
    ASSERT_TRUE(app.click("vod.evidavozide.positionSetting.save"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.positionSetting.invalid") != nullptr; }));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "45.764, 4.8357");
    ASSERT_TRUE(app.click("vod.evidavozide.positionSetting.save"));
    const GpsCoordinates lyon{45.764, 4.8357};
    ASSERT_TRUE(app.runUntil([&] {
        return walk.screen() && walk.map() && !walk.searching() &&
               std::abs(walk.map()->centre().latitude - lyon.latitude) < 0.001 &&
               std::abs(walk.map()->centre().longitude - lyon.longitude) < 0.001;
    }));
    EXPECT_NEAR(walk.map()->pixelsPerDegree() * 1000 / (111320 * std::cos(lyon.latitude * M_PI / 180)), 390, 40)
        << "a kilometre across";
    ASSERT_TRUE(app.runUntil([&] {
        for (const auto& pin : walk.map()->pins()) {
            if (std::abs(pin.coordinate.latitude - lyon.latitude) < 0.1) return true;
        }
        return false;
    }));

    // Back to home's root, the tab bar shown again.
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1 && !walk.screen(); }));
}

}  // namespace
}  // namespace quorva::test
