// The gallery's dark pictures, read as a person would: text and controls stand out from what
// lies beneath them by the WCAG contrast ratios (4.5:1 for text, 3:1 for the parts of a
// control). Each element is drawn twice, as the picture shows it and without it; the pixels that
// differ are the element's, and the picture without it gives what lies beneath each of them.
#include "tools/gallery/GalleryRendering.h"

#include "app/Utils/Buttons/DeclarativeButton.h"
#include "app/Utils/Buttons/FilterButton.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/ZNTPrimaryButtonStyle.h"
#include "app/Utils/DesignSystem/ColorContrast.h"
#include "app/Utils/Resources/Appearance.h"

#include "platform/ui/TableView.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace quorva::gallery {
namespace {

double contrast(QRgb a, QRgb b) { return ColorContrast::ratio(QColor(a), QColor(b)); }

// The element's colour is its pixel that stands out most; the ratio is that colour's against
// the least contrasting of the backgrounds it is drawn on. Zero when the element draws nothing.
double elementContrast(const QImage& with, const QImage& without) {
    QRgb ink = 0;
    double best = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const double ratio = contrast(with.pixel(x, y), without.pixel(x, y));
            if (with.pixel(x, y) != without.pixel(x, y) && ratio > best) {
                best = ratio;
                ink = with.pixel(x, y);
            }
        }
    }
    if (best == 0) return 0;
    double worst = best;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) worst = std::min(worst, contrast(ink, without.pixel(x, y)));
        }
    }
    return worst;
}

QImage picture(QWidget& page, const QRect& area) {
    QApplication::processEvents();
    return page.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Draws `area` of the page, then again after `takeAway` removed the element, and puts back.
double contrastOf(QWidget& page, const QRect& area, const std::function<void()>& takeAway,
                  const std::function<void()>& putBack) {
    const QImage with = picture(page, area);
    takeAway();
    const QImage without = picture(page, area);
    putBack();
    return elementContrast(with, without);
}

QRect areaOf(QWidget& page, const QWidget& element) {
    return QRect(element.mapTo(&page, QPoint(0, 0)), element.size());
}

class GalleryContrastTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            pinEnvironment();
            static int argc = 1;
            static char name[] = "gallery_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
            pinApplication();
        }
    }
    ~GalleryContrastTest() override { setCurrentAppearance(Appearance::light); }

    std::unique_ptr<QWidget> darkPicture(const std::string& feature, const std::string& screen, const std::string& state) {
        const GalleryEntry* entry = findEntry(feature, screen);
        if (entry == nullptr) {
            ADD_FAILURE() << "no gallery entry " << feature << "/" << screen;
            return nullptr;
        }
        setCurrentAppearance(Appearance::dark);
        return renderState(*entry, state);
    }
};

TEST_F(GalleryContrastTest, PrimaryButtonTitles_StandOutFromTheirGradientByFourAndAHalf) {
    const auto page = darkPicture("DesignSystem", "Buttons", "all");
    ASSERT_NE(page, nullptr);
    int checked = 0;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        auto* button = dynamic_cast<PrimaryButton*>(widget);
        if (button == nullptr || !button->isEnabled()) continue;  // a disabled control is exempt
        SCOPED_TRACE(button->isDown() ? "pressed" : "normal");
        const QString title = *button->title();
        const double ratio = contrastOf(
            *page, areaOf(*page, *button), [&] { button->setTitle(QString()); }, [&] { button->setTitle(title); });
        EXPECT_GE(ratio, ColorContrast::kText);
        ++checked;
    }
    EXPECT_EQ(checked, 2);

    const auto styles = darkPicture("DesignSystem", "ButtonStyles", "all");
    ASSERT_NE(styles, nullptr);
    checked = 0;
    for (QWidget* widget : styles->findChildren<QWidget*>()) {
        auto* button = dynamic_cast<DeclarativeButton*>(widget);
        if (button == nullptr || dynamic_cast<const ZNTPrimaryButtonStyle*>(&button->buttonStyle()) == nullptr) continue;
        const QString title = button->text();
        const double ratio = contrastOf(
            *styles, areaOf(*styles, *button), [&] { button->setText(QString()); }, [&] { button->setText(title); });
        EXPECT_GE(ratio, ColorContrast::kText) << title.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(GalleryContrastTest, CodeList_CodeButtonsReminderSwitchAndScrollBar_StandOut) {
    const auto page = darkPicture("MyQRCodes", "MyQRCodesTab", "one-of-each");
    ASSERT_NE(page, nullptr);
    int buttons = 0;
    for (QPushButton* button : page->findChildren<QPushButton*>("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton")) {
        if (!button->isVisible() || !page->rect().contains(areaOf(*page, *button))) continue;  // below the page
        const QString title = button->text();
        const double ratio = contrastOf(
            *page, areaOf(*page, *button), [&] { button->setText(QString()); }, [&] { button->setText(title); });
        EXPECT_GE(ratio, ColorContrast::kText) << "the code button's title";
        ++buttons;
    }
    EXPECT_EQ(buttons, 2);

    auto* reminder = page->findChild<QWidget*>("ror.ozerezuzora.ravaz.qrcodes.alertheader.switch");
    ASSERT_NE(reminder, nullptr);
    ASSERT_TRUE(reminder->isVisible());
    // Its place kept while hidden, so that nothing else moves.
    QSizePolicy policy = reminder->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    reminder->setSizePolicy(policy);
    EXPECT_GE(contrastOf(*page, areaOf(*page, *reminder), [&] { reminder->hide(); }, [&] { reminder->show(); }),
              ColorContrast::kControl)
        << "the reminder switch";

    auto* list = page->findChild<platform::ui::TableView*>("ror.ozerezuzora.ravaz.qrcodes.table");
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "the picture's list is longer than the page";
    // Down the middle of the bar, through its handle; without the bar, the list's own
    // background would show there.
    const QRect bounds = areaOf(*page, *bar);
    const QRect area(bounds.center().x(), bounds.top(), 1, bounds.height());
    const QImage with = picture(*page, area);
    QImage without = with;
    without.fill(picture(*page, QRect(bounds.left() - 1, bounds.top(), 1, 1)).pixel(0, 0));
    EXPECT_GE(elementContrast(with, without), ColorContrast::kControl) << "the list's scroll bar";
}

TEST_F(GalleryContrastTest, SelectedFilterButtons_IconsStandOutByThree) {
    const auto page = darkPicture("DesignSystem", "FilterButton", "selected");
    ASSERT_NE(page, nullptr);
    int checked = 0;
    for (FilterButton* button : page->findChildren<FilterButton*>()) {
        if (!button->isSelected()) continue;
        SCOPED_TRACE(button->title()->toStdString());
        const auto icon = button->image(ControlState::selected);
        ASSERT_TRUE(icon.has_value());
        // A clear image of the same size: the title stays where it is.
        QImage clear(icon->size(), QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        const double ratio = contrastOf(
            *page, areaOf(*page, *button), [&] { button->setImage(clear, ControlState::selected); },
            [&] { button->setImage(icon, ControlState::selected); });
        EXPECT_GE(ratio, ColorContrast::kControl);
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace quorva::gallery
