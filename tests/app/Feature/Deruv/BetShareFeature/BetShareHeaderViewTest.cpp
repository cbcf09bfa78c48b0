// The share tickets' own views: the header's parts in their order, case and spacing; the info
// row's upper-cased figure over its dark blue line; the paper drawn from its textures.
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareHeaderView.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareSummaryInfoView.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareTicketBackground.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/QtEventLoop.h"

#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

int top(QWidget* widget, QWidget* in) { return widget->mapTo(in, QPoint()).y(); }

TEST(BetShareHeaderView, PartsStackImageCaptionTitleBoostCatchPhrase_EachInItsCase) {
    testsupport::WithApplication application;
    BetShareHeaderView header;
    header.resize(360, 700);
    header.setImage(QImage(40, 20, QImage::Format_ARGB32), "BetShare/titleWin");
    header.setCaption("Mon combiné");
    header.setTitle("630,50 €", std::string("GradientGold1"), std::optional<std::string>("GradientGold2"));
    header.setCombiBoost(std::string("Combi boosté +10 %"));
    header.setCatchPhrase("Énorme ! Quel pari !");
    header.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QWidget* order[] = {header.imageView(), header.titleCaptionLabel(), header.titleLabel(), header.combiBoostLabel(),
                        header.catchPhraseLabel(), header.shareButton()};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        SCOPED_TRACE(order[i + 1]->objectName().toStdString());
        EXPECT_TRUE(order[i]->isVisible());
        EXPECT_LT(top(order[i], &header), top(order[i + 1], &header));
    }
    EXPECT_FALSE(header.subtitleLabel()->isVisible());
    EXPECT_EQ(header.imageView()->objectName(), QStringLiteral("vod.evidavozide.betShare.header.image.BetShare/titleWin"));
    // Title and catch phrase upper-cased; the caption and the boost line as given, spaced out.
    EXPECT_EQ(header.titleLabel()->text(), QStringLiteral("630,50 €"));
    EXPECT_EQ(header.catchPhraseLabel()->text(), QStringLiteral("ÉNORME ! QUEL PARI !"));
    EXPECT_EQ(header.titleCaptionLabel()->text(), QStringLiteral("Mon combiné"));
    EXPECT_EQ(header.titleCaptionLabel()->font().letterSpacing(), 6);
    EXPECT_EQ(header.combiBoostLabel()->text(), QStringLiteral("Combi boosté +10 %"));
    EXPECT_EQ(header.combiBoostLabel()->font().letterSpacing(), 4);
    // A title from colour resources brings the catch phrase up to it; the gold runs top to bottom.
    EXPECT_EQ(header.catchPhraseTopInset(), 0);
    EXPECT_EQ(header.titleLabel()->palette().brush(QPalette::WindowText).style(), Qt::LinearGradientPattern);
    // The title's one line fits the header, its blue shadow to the left of the text.
    EXPECT_LE(header.titleLabel()->fontMetrics().horizontalAdvance(header.titleLabel()->text()), header.width());
    const QImage drawn = header.titleLabel()->grab().toImage();
    bool blue = false;
    for (int y = 0; y < drawn.height() && !blue; ++y) {
        for (int x = 0; x < drawn.width() / 4 && !blue; ++x) blue = drawn.pixelColor(x, y) == QColor(QStringLiteral("#1553D6"));
    }
    EXPECT_TRUE(blue) << "the title's shadow";

    header.setCombiBoost(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_FALSE(header.combiBoostLabel()->isVisible());
}

TEST(BetShareHeaderView, ATitleInPlainColours_KeepsTheCatchPhrasesRoom) {
    testsupport::WithApplication application;
    BetShareHeaderView header;
    header.setTitle("7/7", QColor(Qt::white), std::nullopt);
    EXPECT_EQ(header.catchPhraseTopInset(), 16);
    EXPECT_EQ(header.titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(BetShareSummaryInfoView, TitleAndValueAreUpperCased_OverTheTicketsDarkBlueLine) {
    testsupport::WithApplication application;
    BetShareSummaryInfoView row;
    row.setTitle("Cote totale", Qt::white);
    row.setValue("12,61 pts", QColor(Qt::yellow));
    row.setAccessibilityIdentifiers("odds");
    row.setSeparatorHeight(1);
    EXPECT_EQ(row.titleLabel()->text(), QStringLiteral("COTE TOTALE"));
    EXPECT_EQ(row.valueLabel()->text(), QStringLiteral("12,61 PTS"));
    EXPECT_EQ(row.valueLabel()->objectName(), QStringLiteral("vod.evidavozide.betShare.summary.value.odds"));
    EXPECT_EQ(row.bottomSeparatorView()->height(), 1);
    EXPECT_EQ(row.bottomSeparatorView()->palette().color(QPalette::Window), QColor(QStringLiteral("#0A2A6B")));
}

TEST(BetSharePaper, IsDrawnFromItsGrainBetweenItsTwoPerforatedEdges) {
    testsupport::WithApplication application;
    BetSharePaper paper;
    paper.resize(200, 60);
    QImage drawn(paper.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    paper.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // The middle is paper all the way down; each edge alternates paper and notches.
    for (int y = 0; y < drawn.height(); ++y) EXPECT_GT(qAlpha(drawn.pixel(100, y)), 200) << y;
    for (const int x : {2, drawn.width() - 3}) {
        SCOPED_TRACE(x);
        int paperRows = 0;
        for (int y = 0; y < drawn.height(); ++y) paperRows += qAlpha(drawn.pixel(x, y)) > 200 ? 1 : 0;
        EXPECT_GT(paperRows, 0);
        EXPECT_LT(paperRows, drawn.height());
    }
}

}  // namespace
}  // namespace quorva::test
