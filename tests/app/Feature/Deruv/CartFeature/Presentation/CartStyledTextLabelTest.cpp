// Runs off the baseline, as painted: a score lowered beside its label, a chrono raised beside
// the score, by the points their runs say; the label's text stays the runs' characters.
#include "app/Feature/Deruv/CartFeature/Presentation/CartStyledTextLabel.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QFontMetricsF>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The lowest row where the painted ink of columns [from, to) is dark, -1 when none is.
int lowestInk(const QImage& image, int from, int to) {
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = from; x < to; ++x) {
            if (qGray(image.pixel(x, y)) < 160) return y;
        }
    }
    return -1;
}

QImage paint(const CartStyledText& text) {
    CartStyledTextLabel label;
    label.setStyledText(text);
    label.resize(240, 40);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(CartStyledTextLabel, ARunSitsOffTheBaselineByItsPoints) {
    testsupport::WithApplication application;
    ZNTDesignSystem::testing::ensureFonts();
    struct Case {
        const char* name;
        double offset;
    };
    for (const Case& c : {Case{"score lowered", -1}, Case{"chrono raised", 2}}) {
        SCOPED_TRACE(c.name);
        const CartTextRun first{"Résultat\u00a0", ZNTTextStyle::m_14_semibold_darkblue};
        CartTextRun second{"2-1", ZNTTextStyle::m_14_semibold_darkblue};
        const QImage onTheLine = paint(CartStyledText{{first, second}});
        second.baselineOffset = c.offset;
        const QImage off = paint(CartStyledText{{first, second}});

        // Where the second run starts: past the first one's characters.
        const auto firstFont = ResourceLookup::fontAndColor(first.style).first.value_or(QFont());
        const int start = static_cast<int>(QFontMetricsF(firstFont).horizontalAdvance(QString::fromStdString(first.text))) + 1;
        ASSERT_LT(start + 10, onTheLine.width());
        // Measured against the first run's line, which the label may move as its line grows.
        const auto gap = [&](const QImage& image) {
            return lowestInk(image, start, image.width()) - lowestInk(image, 0, start - 2);
        };
        ASSERT_GE(lowestInk(onTheLine, start, onTheLine.width()), 0);
        EXPECT_EQ(gap(off), gap(onTheLine) - static_cast<int>(c.offset));
    }
    CartStyledTextLabel label;
    label.setStyledText(CartStyledText{{{"Résultat\u00a0", ZNTTextStyle::m_10_semibold_textternary}, {"2-1", ZNTTextStyle::m_14_semibold_textternary, false, false, -1}}});
    EXPECT_TRUE(label.text().contains(QStringLiteral("2-1")));
}

}  // namespace
}  // namespace quorva::test
