#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridColors.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPageViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPagesView.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quorva::test {

// What a person's hand does on the grid pages of a screen: swipes across the rows and reads
// the bullets of the lines' selector as painted.
struct GridPagesHand {
    QWidget& window;
    QWidget* screen;

    TombraSportsGridPagesView* pages() const { return screen ? screen->findChild<TombraSportsGridPagesView*>() : nullptr; }

    // A drag across the page on screen, `share` of its width, pressed on whatever lies under the
    // finger (a row's label, not one of its buttons), then the settling.
    ::testing::AssertionResult swipe(bool forward, double share) {
        auto* shown = pages();
        if (!shown) return ::testing::AssertionFailure() << "no grid pages";
        QWidget* viewport = shown->pages().pager().scrollView()->viewport();
        const int width = viewport->width();
        QWidget* target = nullptr;
        QPoint from;
        // Down the page until the press lands on something that is not a button.
        for (int y = viewport->height() / 2; y < viewport->height() - 10; y += 7) {
            from = QPoint(forward ? width * 3 / 4 : width / 4, y);
            QWidget* under = viewport->childAt(from);
            if (under && !qobject_cast<QAbstractButton*>(under)) {
                target = under;
                break;
            }
        }
        if (!target) return ::testing::AssertionFailure() << "nothing but buttons under the finger";
        const QPoint to(from.x() + static_cast<int>((forward ? -1 : 1) * share * width), from.y());
        const auto local = [&](QPoint point) { return target->mapFrom(viewport, point); };
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local(from));
        for (int step = 1; step <= 8; ++step) QTest::mouseMove(target, local(from + (to - from) * step / 8));
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local(to));
        if (!testsupport::animationsAtRest()) return ::testing::AssertionFailure() << "the pages did not settle";
        return ::testing::AssertionSuccess();
    }

    // The same swipe by a finger on a touch screen.
    ::testing::AssertionResult touchSwipe(bool forward, double share) {
        static QPointingDevice* const finger = QTest::createTouchDevice();
        auto* shown = pages();
        if (!shown) return ::testing::AssertionFailure() << "no grid pages";
        QWidget* viewport = shown->pages().pager().scrollView()->viewport();
        const QPoint from = viewport->mapTo(&window, QPoint(forward ? viewport->width() * 3 / 4 : viewport->width() / 4,
                                                            viewport->height() * 2 / 3));
        const QPoint to(from.x() + static_cast<int>((forward ? -1 : 1) * share * viewport->width()), from.y());
        QTest::touchEvent(&window, finger).press(0, from, &window);
        for (int step = 1; step <= 8; ++step) QTest::touchEvent(&window, finger).move(0, from + (to - from) * step / 8, &window);
        QTest::touchEvent(&window, finger).release(0, to, &window);
        if (!testsupport::animationsAtRest()) return ::testing::AssertionFailure() << "the pages did not settle";
        return ::testing::AssertionSuccess();
    }

    // The line bullets in line order, as shown.
    std::vector<QWidget*> bullets() const {
        std::vector<QWidget*> found;
        if (!screen) return found;
        for (auto* bullet : screen->findChildren<QWidget*>(QStringLiteral("vod.evidavozide.tombragrid.bet.button"))) {
            if (bullet->isVisible()) found.push_back(bullet);
        }
        std::sort(found.begin(), found.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        return found;
    }

    enum class Bullet { current, validable, unfulfilled, other };

    // Each bullet's look as flushed to the screen, read inside its disc below the number.
    std::vector<Bullet> paintedBullets() const {
        using TombraSportsGridColors::color;
        const QImage painted = onScreen(window);
        const auto close = [](const QColor& a, const QColor& b, int tolerance) {
            return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
                   std::abs(a.blue() - b.blue()) <= tolerance;
        };
        const QColor start = color(R::color::background_Gradient2_start());
        const QColor end = color(R::color::background_Gradient2_end());
        const QColor middle((start.red() + end.red()) / 2, (start.green() + end.green()) / 2, (start.blue() + end.blue()) / 2);
        std::vector<Bullet> looks;
        for (QWidget* bullet : bullets()) {
            const QPoint spot = bullet->mapTo(&window, QPoint(bullet->width() / 2, bullet->height() / 2 + 10));
            const QColor seen = painted.pixelColor(spot);
            if (close(seen, color(R::color::background_Variant_800()), 3)) {
                looks.push_back(Bullet::current);
            } else if (close(seen, color(R::color::background_Variant_500()), 3)) {
                looks.push_back(Bullet::unfulfilled);
            } else if (close(seen, middle, 6)) {
                looks.push_back(Bullet::validable);
            } else {
                looks.push_back(Bullet::other);
            }
        }
        return looks;
    }
};

}  // namespace quorva::test
