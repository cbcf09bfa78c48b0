/*
 * Builds the small shared controls one at a time and checks what they show, which colours they
 * take and how they report taps. Expected colours are mostly looked up through the same resources
 * as the app's, under the light appearance that the fixture sets before each test. Some tests read
 * a control's state through its accessors; others grab the widget and examine pixels, or send it
 * mouse events. The circular progress redraws through a manual queue, which has to be run before
 * its picture is read.
 */
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Loaders/HorizontalLoadingView.h"
#include "app/Utils/Views/BadgeView.h"
#include "app/Utils/Views/CircularProgress.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Utils/Views/DashLine.h"
#include "app/Utils/Views/ErrorActionView.h"
#include "app/Utils/Views/InputAccessoryToolbar.h"
#include "app/Utils/Views/ItalicGreenShape.h"
#include "app/Utils/Views/OutcomeColors.h"
#include "app/Utils/Views/RadioButtonView.h"
#include "app/Utils/Views/SportIcon.h"

#include "tests/app/Utils/Components/PixelChecks.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace quorva {
namespace {

class SmallViewsTest : public ::testing::Test {
protected:
    // The appearance is shared by the process and this fixture has no destructor to reset it, so
    // each test sets its own starting point here.
    SmallViewsTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
    }
    // Dereferences the lookup without a check, so it may be used only for resources that exist.
    static QColor color(const ColorResource& resource) { return *ResourceLookup::color(resource); }
};

TEST_F(SmallViewsTest, ErrorActionView_ShowsWhatItIsGiven_TitleInCapitals) {
    // With no title, message or action, no label and no button are created at all, rather than
    // empty ones.
    ErrorActionView empty(QRect(0, 0, 390, 600), std::nullopt, std::nullopt, std::nullopt, 40, 48);
    EXPECT_TRUE(empty.findChildren<QLabel*>().isEmpty());
    EXPECT_EQ(empty.button(), nullptr);

    int taps = 0;
    ErrorActionView full(QRect(0, 0, 390, 600), QString("Oups"), QString("Le réseau ne répond pas."),
                         ErrorActionView::Action{"réessayer", [&] { ++taps; }}, 40, 48);
    auto* title = full.findChild<QLabel*>("vod.evidavozide.match.networkError.title");
    auto* message = full.findChild<QLabel*>("vod.evidavozide.match.networkError.message");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(title->text(), "OUPS");
    EXPECT_EQ(message->text(), "Le réseau ne répond pas.");
    ASSERT_NE(full.button(), nullptr);
    EXPECT_EQ(full.button()->objectName(), "vod.evidavozide.match.networkError.retry");
    EXPECT_EQ(full.button()->title(), "RÉESSAYER");
    // The width is what the 40-pixel margins leave, 390 - 2 × 40 = 310; the height is the 48
    // passed in.
    EXPECT_EQ(backgroundImage(*full.button(), ControlState::normal)->size(), QSize(310, 48));
    full.button()->click();
    EXPECT_EQ(taps, 1);
}

// Stands in for the owner of a picker field: it only records the cancel flag, so a test can tell
// which item was touched.
struct FakePickerField final : InputAccessoryToolbarDelegate {
    QLineEdit field;
    bool cancelTouched = false;
    // The interface asks for a mutable field from a const method, hence the cast; the fakes
    // themselves are not const.
    QLineEdit* textField() const override { return const_cast<QLineEdit*>(&field); }
    bool isCancelTouched() const override { return cancelTouched; }
    void setCancelTouched(bool touched) override { cancelTouched = touched; }
};

TEST_F(SmallViewsTest, InputAccessoryToolbar_CancelIsToldApartFromDone) {
    InputAccessoryToolbar toolbar;
    EXPECT_EQ(toolbar.cancelItem()->text().toStdString(), R::string::common::cancel());
    EXPECT_EQ(toolbar.doneItem()->text().toStdString(), R::string::common::done());
    toolbar.onCancelTouched();  // no delegate: nothing
    FakePickerField picker;
    toolbar.inputAccessoryToolbarDelegate = &picker;
    toolbar.onDoneTouched();
    EXPECT_FALSE(picker.cancelTouched);
    // Goes through the item itself and not the handler, so the connection between the two is
    // covered as well.
    toolbar.cancelItem()->trigger();
    EXPECT_TRUE(picker.cancelTouched);
}

TEST_F(SmallViewsTest, RadioButton_ImageAndAccessibilityFollowTheSelection) {
    RadioButtonView radio;
    EXPECT_EQ(radio.imageName(), "Sports/Filter/radioNormal");
    // The label is empty only until the selection first changes; deselecting later gives the
    // disabled text, not an empty one.
    EXPECT_TRUE(radio.imageAccessibilityLabel().isEmpty());
    radio.setSelected(true);
    // Repeating the same selection must change nothing: it sets a state and does not toggle it.
    radio.setSelected(true);
    EXPECT_EQ(radio.imageName(), "Sports/Filter/radioSelected");
    EXPECT_TRUE(radio.imageHasSelectedTrait());
    EXPECT_EQ(radio.imageAccessibilityLabel().toStdString(), R::string::atoms::radioButtonEnabledAccessibilityLabel());
    radio.setSelected(false);
    EXPECT_EQ(radio.imageName(), "Sports/Filter/radioNormal");
    EXPECT_FALSE(radio.imageHasSelectedTrait());
    EXPECT_EQ(radio.imageAccessibilityLabel().toStdString(), R::string::atoms::radioButtonDisabledAccessibilityLabel());
    radio.setAccessibilityIdentifiers("filter.row", "filter.row.title", "filter.row.radio");
    EXPECT_EQ(radio.radioImage()->objectName(), "filter.row.radio");
}

TEST_F(SmallViewsTest, CounterIcon_BadgeShowsPositiveCountsOnly_AndKeepsTheTintWhenNoneIsGiven) {
    CounterIconView counter;
    QImage star(24, 24, QImage::Format_ARGB32_Premultiplied);
    star.fill(Qt::black);
    counter.configure(star, QColor(Qt::red), 3, color(R::color::content_Secondary()), 24, 24, -6, 6, 14);
    counter.resize(counter.sizeHint());
    EXPECT_FALSE(counter.badge()->isHidden());
    // No count, zero and a negative count all hide the badge. The count of 1 that follows shows
    // that hiding is not permanent.
    for (std::optional<int> hidden : {std::optional<int>(), std::optional<int>(0), std::optional<int>(-3)}) {
        counter.setCount(hidden);
        EXPECT_TRUE(counter.badge()->isHidden());
    }
    counter.setCount(1);
    EXPECT_FALSE(counter.badge()->isHidden());
    EXPECT_EQ(counter.countLabel()->text(), "1");
    counter.setCount(125);
    EXPECT_EQ(counter.countLabel()->text(), "125");
    // Three digits neither shorten the text nor widen the badge, which keeps the 14 given to
    // configure.
    EXPECT_EQ(counter.badge()->size(), QSize(14, 14));
    // Configures again without a tint: the red of the first call has to survive.
    counter.configure(star, std::nullopt, 2, color(R::color::content_Secondary()), 24, 24, -6, 6, 14);
    EXPECT_EQ(counter.iconTint(), QColor(Qt::red));
}

TEST_F(SmallViewsTest, Shapes_DashAlongTheTopEdge_ItalicParallelogram_RoundBadge) {
    DashLine dash;
    dash.resize(120, 10);
    EXPECT_EQ(dash.dashPath().elementAt(0), QPointF(0, 0));
    EXPECT_EQ(dash.dashPath().elementAt(1), QPointF(120, 0));
    dash.resize(200, 40);
    // Still two elements after the resize: the line is built anew for the new width, not appended
    // to the old one.
    EXPECT_EQ(dash.dashPath().elementCount(), 2);
    EXPECT_EQ(dash.dashPath().elementAt(1), QPointF(200, 0));
    EXPECT_EQ(dash.dashColor(), color(R::color::content_Divider()));

    ItalicGreenShape shape;
    shape.resize(40, 20);
    const QPolygonF polygon = shape.shapePath().toFillPolygon();
    for (QPointF corner : {QPointF(20, 0), QPointF(40, 0), QPointF(20, 20), QPointF(0, 20)}) {
        // On a QPolygonF, contains looks for a point among the vertices and is no hit test, so
        // this checks the exact corners.
        EXPECT_TRUE(polygon.contains(corner)) << corner.x() << "," << corner.y();
    }
    // The left edge slants from (20, 0) to (0, 20), so at y = 2 the shape begins at x = 18 and
    // this point lies outside. A plain rectangle would contain it.
    EXPECT_FALSE(shape.shapePath().contains(QPointF(5, 2)));

    BadgeView badge(QRect(0, 0, 12, 12));
    EXPECT_EQ(badge.cornerRadius(), 6);
    EXPECT_EQ(badge.innerColor, color(R::color::content_Secondary()));
}

TEST_F(SmallViewsTest, CircularProgress_RedrawsOnTheMainQueue_WithoutPilingUpLayers) {
    auto queue = std::make_shared<platform::ManualQueue>();
    CircularProgress ring(queue);
    ring.resize(100, 100);
    ring.outlineColor = Qt::blue;
    ring.setProgress(42);
    // Setting the progress only queues a redraw, a single one; the ring changes when the queue
    // runs.
    EXPECT_EQ(queue->pendingCount(), 1u);
    queue->runUntilIdle();
    const QImage first = ring.grab().toImage();
    EXPECT_DOUBLE_EQ(ring.layers().strokeEnd, 0.42);
    EXPECT_DOUBLE_EQ(ring.layers().lineWidth, 12.5);
    // The stroke is centred on its track, so the track is inset by half the line width: 12.5 / 2 =
    // 6.25 on each side, leaving 100 - 12.5 = 87.5.
    EXPECT_EQ(ring.layers().track, QRectF(6.25, 6.25, 87.5, 87.5));
    // Many redraws at the same progress give the same picture: nothing accumulates.
    for (int i = 0; i < 20; ++i) {
        ring.setProgress(42);
        queue->runUntilIdle();
        (void)ring.grab();
    }
    EXPECT_EQ(ring.grab().toImage(), first);
}

TEST_F(SmallViewsTest, CircularProgress_ZeroThicknessDrawsTheInnerDiscOnly) {
    auto queue = std::make_shared<platform::ManualQueue>();
    CircularProgress ring(queue);
    ring.resize(60, 60);
    ring.innerColor = Qt::yellow;
    ring.borderColor = Qt::red;
    ring.outlineColor = Qt::blue;
    ring.thickness = 0;
    // Full progress with zero thickness: a ring drawn at any width would show blue or red, and
    // every pixel is searched for both.
    ring.setProgress(100);
    queue->runUntilIdle();
    const QImage shown = ring.grab().toImage();
    EXPECT_FALSE(test::shows(shown, Qt::red));
    EXPECT_FALSE(test::shows(shown, Qt::blue));
    EXPECT_EQ(shown.pixelColor(30, 30), QColor(Qt::yellow));
}

TEST_F(SmallViewsTest, HorizontalLoadingBar_PinnedToTheHostTop_SweepsThenShowsFull) {
    // With animations off, startAnimating below goes straight to its end state instead of sweeping
    // over time.
    platform::ui::Animations::setEnabled(false);
    QWidget host;
    host.resize(300, 200);
    host.show();
    auto* bar = new HorizontalLoadingView;
    bar->show(&host);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, 4));
    host.resize(180, 200);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 180, 4)) << "follows the host's width";
    EXPECT_EQ(bar->barColor(), ResourceLookup::color(R::color::background_Variant_500()));
    EXPECT_EQ(bar->strokeColor(), ResourceLookup::color(R::color::content_Secondary()));

    // The moments sit at the turning points. Halfway through its 1.1 s the end is at 0.5; at 1.1 s
    // the start has used 0.85 of its 1.75 s, about 0.49, eased to 0.472. Just before 2 s both
    // stand at 1 and the segment is empty; at 2 s the start drops to 0 and the bar is full.
    struct Moment {
        double seconds;
        double start;
        double end;
    };
    // The end runs from 0 s to 1.1 s, the start from 0.25 s to 2 s, both eased.
    for (const Moment& m : {Moment{0, 0, 0}, Moment{0.25, 0, 0.103}, Moment{0.55, 0.059, 0.5}, Moment{1.1, 0.472, 1},
                            Moment{1.99, 1, 1}, Moment{2.0, 0, 1}}) {
        SCOPED_TRACE(m.seconds);
        const auto [start, end] = HorizontalLoadingView::strokeAt(m.seconds);
        EXPECT_NEAR(start, m.start, 0.01);
        EXPECT_NEAR(end, m.end, 0.01);
        EXPECT_LE(start, end);
    }
    // At this moment the segment runs from 0.059 to 0.5 of the 180-pixel bar, about x = 11 to x =
    // 90. The three pixels read below lie inside it, before it and after it.
    bar->showSweepAt(0.55);
    const QImage mid = host.grab(bar->geometry()).toImage();
    EXPECT_EQ(mid.pixelColor(50, 2), bar->strokeColor()) << "the segment grown so far";
    EXPECT_EQ(mid.pixelColor(5, 2), bar->barColor()) << "already eaten from the left";
    EXPECT_EQ(mid.pixelColor(150, 2), bar->barColor()) << "not reached yet";
    bar->startAnimating();
    EXPECT_DOUBLE_EQ(bar->strokeStart(), 0);
    EXPECT_DOUBLE_EQ(bar->strokeEnd(), 1) << "after the sweep the bar is full";

    // A host without width is a valid case: the bar simply has no width either.
    QWidget empty;
    empty.resize(0, 50);
    empty.show();
    auto* nothing = new HorizontalLoadingView;
    nothing->show(&empty);
    EXPECT_EQ(nothing->width(), 0);
}

TEST_F(SmallViewsTest, ChipFilter_ColoursByStyle_TapAndAccessibility) {
    struct Case {
        ChipFilterStyle style;
        QColor background;
        QColor text;
        std::string value;
    };
    const Case cases[] = {
        {ChipFilterStyle::plain, color(R::color::background_Reverse()), color(R::color::content_Primary_ZNT()), R::string::common::deselected()},
        {ChipFilterStyle::selected, color(R::color::content_Primary_ZNT()), color(R::color::content_White()), R::string::common::selected()},
        {ChipFilterStyle::link, color(R::color::background_Ternary()), color(R::color::content_Primary_ZNT()), R::string::common::deselected()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        ChipFilterView chip({"Football", "1", c.style});
        EXPECT_EQ(chip.backgroundColor(), c.background);
        EXPECT_EQ(chip.textColor(), c.text);
        EXPECT_EQ(chip.accessibilityValue().toStdString(), c.value);
        EXPECT_EQ(chip.objectName(), "vod.evidavozide.chipFilter.label");
    }
    ChipFilterView empty({"", "none", ChipFilterStyle::plain});
    // Even with an empty text the chip keeps its minimum height and the padding on both sides, so
    // it can still be tapped.
    EXPECT_GE(empty.sizeHint().height() - 8, ChipFilterView::kMinimumHeight);
    EXPECT_GE(empty.sizeHint().width() - 8, 2 * ChipFilterView::kHorizontalPadding);

    std::vector<ChipFilterUIModel> taps;
    ChipFilterView chip({"Tennis", "5", ChipFilterStyle::plain}, [&](const ChipFilterUIModel& model) { taps.push_back(model); });
    chip.resize(chip.sizeHint());
    // A release without a press before it is enough for the chip to report a tap. sendEvent
    // delivers it synchronously, so the callback has run by the next line.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chip, &release);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps.front(), (ChipFilterUIModel{"Tennis", "5", ChipFilterStyle::plain}));
    // The style takes part in the comparison, so a chip that changes only its selection counts as
    // a different model.
    EXPECT_NE((ChipFilterUIModel{"Tennis", "5", ChipFilterStyle::plain}), (ChipFilterUIModel{"Tennis", "5", ChipFilterStyle::selected}));
}

TEST_F(SmallViewsTest, SportIconFallsBackToAllSports_AndOutcomeColoursFollowSelection) {
    // An identifier with no icon of its own still gets an image, the one for all sports, at the
    // default size.
    SportIcon unknown(987654321);
    EXPECT_EQ(unknown.imageName(), "Sport/ico_allfilter_128");
    EXPECT_EQ(unknown.size(), QSize(16, 16));
    // Outcome and odds labels share white when selected but take different colours when not, so
    // the two functions are not interchangeable.
    EXPECT_EQ(outcomeLabelColor(true), color(R::color::content_White()));
    EXPECT_EQ(outcomeLabelColor(false), color(R::color::content_Night()));
    EXPECT_EQ(oddsLabelColor(true), color(R::color::content_White()));
    EXPECT_EQ(oddsLabelColor(false), color(R::color::content_Reverse1()));
}

TEST_F(SmallViewsTest, CounterIconAndRadioRow_AreControlsThatReportTaps) {
    QWidget screen;
    screen.resize(320, 120);
    auto* counter = new CounterIconView(&screen);
    QImage star(24, 24, QImage::Format_ARGB32_Premultiplied);
    star.fill(Qt::black);
    counter->configure(star, std::nullopt, 3, color(R::color::content_Secondary()), 24, 24, -6, 6, 14);
    counter->setGeometry(QRect(QPoint(10, 10), counter->sizeHint()));
    auto* radio = new RadioButtonView(&screen);
    radio->titleLabel()->setText(QString("Football"));
    radio->setGeometry(0, 60, 320, 48);
    // The window has to be shown before the clicks, as windowHandle is null until the native
    // window exists.
    screen.show();
    int counterTaps = 0;
    int radioTaps = 0;
    QObject::connect(counter, &QAbstractButton::clicked, [&] { ++counterTaps; });
    QObject::connect(radio, &QAbstractButton::clicked, [&] { ++radioTaps; });

    // On the icon, on the badge, on the row's title and on its radio image.
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(14, 30));
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, counter->mapTo(&screen, counter->badge()->geometry().center()));
    EXPECT_EQ(counterTaps, 2);
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, radio->mapTo(&screen, radio->titleLabel()->geometry().center()));
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, radio->mapTo(&screen, radio->radioImage()->geometry().center()));
    EXPECT_EQ(radioTaps, 2);
    EXPECT_FALSE(radio->isSelected()) << "the owner decides the selection";

    // The labels inside the controls keep the colours of their text styles.
    const QImage shown = screen.grab().toImage();
    // The title's geometry is relative to the row, so the row's position is added to find it in
    // the picture of the whole screen.
    const QRect title = radio->titleLabel()->geometry().translated(radio->pos());
    EXPECT_TRUE(test::shows(shown.copy(title), color(R::color::content_Reverse1())));
    // A child of a button would by default take ButtonText, following the button's background
    // role; WindowText shows that the label keeps its own.
    EXPECT_EQ(counter->countLabel()->foregroundRole(), QPalette::WindowText);
}

TEST_F(SmallViewsTest, DashLine_TakesItsColourAgainOnAnAppearanceChange_AFixedColourStays) {
    // One line takes its colour from the resource, the other has one set by hand; both live
    // through the same two switches.
    DashLine named;
    DashLine fixed;
    fixed.setDashColor(QColor(Qt::magenta));
    switchAppearance(Appearance::dark);
    // Looks up the dark colour by name of the appearance, so the expectation does not depend on
    // the current one.
    EXPECT_EQ(named.dashColor(), *ResourceLookup::color(R::color::content_Divider(), Appearance::dark));
    EXPECT_EQ(fixed.dashColor(), QColor(Qt::magenta));
    // Switching back shows that the line follows every change and not just the first, and leaves
    // the process in the light appearance.
    switchAppearance(Appearance::light);
    EXPECT_EQ(named.dashColor(), *ResourceLookup::color(R::color::content_Divider(), Appearance::light));
}

}  // namespace
}  // namespace quorva
