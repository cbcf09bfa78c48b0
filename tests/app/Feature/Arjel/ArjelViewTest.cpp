// The regulator notice offscreen: its text, its colours in both appearances, and a tap.
#include "app/Feature/Arjel/Presentation/ArjelView.h"

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/QtEventLoop.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(ArjelViewTest, ShowsTheUpperCasedTextReadablyInBothAppearancesAndTakesATapOnTheWholeView) {
    // Qt requires an application object before the first widget is constructed.
    testsupport::ensureApplication();
    for (const auto appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::light ? "light" : "dark");
        // The appearance is global state, so it is set before the view is built, and each pass
        // makes a new view.
        setCurrentAppearance(appearance);
        ArjelView view;
        view.showMessage(message(ArjelState::second));
        // The height depends on the width, so it is asked for at the same 390 the view is given.
        view.resize(390, view.heightForWidth(390));
        view.show();
        EXPECT_EQ(view.objectName(), "vod.evidavozide.lists_arjel");
        EXPECT_EQ(view.arjelLabel()->text(), QString::fromStdString(R::string::arjel::message2()).toUpper());
        const QLabel& label = *view.arjelLabel();
        // The label is asked for the palette role it draws its text with, so the check holds
        // whichever role that is.
        EXPECT_EQ(label.palette().color(label.foregroundRole()), ResourceLookup::color(R::color::content_Arjel()));
        EXPECT_EQ(view.palette().color(QPalette::Window), ResourceLookup::color(R::color::background_Arjel()));
        EXPECT_EQ(view.ageImageView()->size(), QSize(24, 24));
        // The age pictogram of the appearance, as the image itself shows it.
        const auto age = ResourceLookup::image(R::image::commonIconsAge(), QSize(24, 24));
        // The lookup may yield no image, and the value is dereferenced below.
        ASSERT_TRUE(age);
        // Both images start transparent with the same size and format, so comparing them compares
        // pixels drawn on equal ground.
        QImage expected(QSize(24, 24), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is compared.
        QPainter(&expected).drawImage(0, 0, *age);
        QImage drawn(QSize(24, 24), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the widget's background out, which
        // would otherwise fill the transparent parts of the pictogram.
        view.ageImageView()->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(drawn, expected);

        int taps = 0;
        QObject::connect(&view, &QAbstractButton::clicked, [&taps] { ++taps; });
        // The click is sent to the view itself at a point near its top right, not to the label or
        // the image.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(300, 10));
        EXPECT_EQ(taps, 1);
    }
    // Puts the global appearance back to light for tests that run later in the same process.
    setCurrentAppearance(Appearance::light);
}

}  // namespace
}  // namespace quorva
