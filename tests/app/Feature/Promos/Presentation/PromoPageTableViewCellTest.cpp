/*
 * Tests the promotion banner cell: its tap, image loading, shadow, and the way lists create it.
 * The fixture gives the cell a real image loader over a fake transport that holds its answers, so
 * a test can look at the loading state before it lets the picture arrive. An image needs two steps
 * to appear, answerHeld on the transport and then a run of the manual queue. Appearance and
 * animations are shared by the whole process, so the fixture sets them and puts them back.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellsHelper.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCell.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCellDelegate.h"
#include "app/Utils/DesignSystem/AppearanceSwitch.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Images/RemoteImage.h"
#include "app/Utils/Loaders/ShimmerView.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/ImageBytes.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

struct Taps final : PromoPageTableViewCellDelegate {
    void didTapPromoPage(const PromoPageUIModel& model) override { tapped.push_back(model); }
    std::vector<PromoPageUIModel> tapped;
};

// The final 2 is the initial shimmer offset, which the image test reads back from the shimmer
// view.
const PromoPageUIModel kPromo{"42", "Cote boostée", "https://cdn.example/promo.png", "quorvasport://combibonus",
                              PromoActionType::deeplink, 2};

// Before the fixture's widgets.
struct WithApplication {
    WithApplication() { testsupport::ensureApplication(); }
};

// A base class is built before the members, so the application exists when the cell member is
// constructed; starting it in the fixture's constructor body would be too late.
class PromoPageTableViewCellTest : public ::testing::Test, private WithApplication {
protected:
    PromoPageTableViewCellTest() {
        platform::ui::Animations::setEnabled(false);
        switchAppearance(Appearance::light);
        transport->respond(200, test::pngBytes(QSize(700, 220), Qt::darkGreen));
        // Holds back the picture registered just above, leaving the cell in its loading state
        // until answerHeld is called.
        transport->holdAnswers();
        cell.imageLoader = loader;
        cell.delegate = &taps;
        cell.resize(390, cell.sizeHint().height());
        cell.show();
    }
    // Restores the global settings, since the shadow test ends in dark and later tests would
    // otherwise inherit that.
    ~PromoPageTableViewCellTest() override {
        switchAppearance(Appearance::light);
        platform::ui::Animations::setEnabled(true);
    }
    void tap() {
        auto* button = cell.findChild<QPushButton*>("vod.evidavozide.promos.compet.button");
        // A fatal assertion leaves only this helper, and needs it to return void.
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    test::TemporaryDirectory directory;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    // The queue and the disk cache share one clock, so both see the same time.
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>(clock);
    std::shared_ptr<test::FakeHttpTransport> transport = std::make_shared<test::FakeHttpTransport>();
    std::shared_ptr<RemoteImageLoader> loader = std::make_shared<RemoteImageLoader>(
        transport, std::make_shared<ImageDiskCache>(directory / "images", clock), queue);
    Taps taps;
    // Declared last and so destroyed first, while the loader and the delegate it was given still
    // exist.
    PromoPageTableViewCell cell;
};

TEST_F(PromoPageTableViewCellTest, TapHandsTheModelOn_OnlyOnceConfigured) {
    EXPECT_EQ(cell.objectName(), "vod.evidavozide.promos.compet.image");
    tap();
    EXPECT_TRUE(taps.tapped.empty()) << "a tap before the first configure does nothing";

    cell.configure(kPromo);
    tap();
    EXPECT_EQ(taps.tapped, std::vector<PromoPageUIModel>{kPromo});
    EXPECT_EQ(cell.accessibleName(), "Cote boostée");
    PromoPageUIModel untitled = kPromo;
    // Configured again without a title, the cell must clear its accessible name and not keep the
    // one from the previous model.
    untitled.title.clear();
    cell.configure(untitled);
    EXPECT_EQ(cell.accessibleName(), "");
}

TEST_F(PromoPageTableViewCellTest, ImageShimmersWhileLoading_ReuseShowsNoStaleImage_FailureShowsPlaceholder) {
    cell.configure(kPromo);
    EXPECT_FALSE(cell.shimmerView()->isHidden());
    EXPECT_EQ(cell.shimmerView()->initialOffset, 2);
    transport->answerHeld();
    queue->runUntilIdle();
    EXPECT_TRUE(cell.shimmerView()->isHidden());
    ASSERT_TRUE(cell.promoImage()->image());
    // Green comes from the test picture, so this is the download and not the placeholder.
    EXPECT_EQ(cell.promoImage()->image()->pixelColor(10, 10), QColor(Qt::darkGreen));

    cell.prepareForReuse();
    EXPECT_FALSE(cell.promoImage()->image());

    transport->respond(404, "");
    PromoPageUIModel broken = kPromo;
    // A different address, so the picture already loaded for kPromo cannot answer in place of the
    // 404.
    broken.imageUrl = "https://cdn.example/missing.png";
    cell.configure(broken);
    transport->answerHeld();
    queue->runUntilIdle();
    ASSERT_TRUE(cell.promoImage()->image());
    // Compares sizes only, against the placeholder resolved for the same image view size.
    EXPECT_EQ(cell.promoImage()->image()->size(),
              ResourceLookup::image(R::image::promosErrorPlaceholder(), cell.promoImage()->size())->size());
}

TEST_F(PromoPageTableViewCellTest, ShadowFollowsTheAppearance) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        switchAppearance(appearance);
        // Lets pending events run after the switch, before the shadow is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(cell.shadow().color, ResourceLookup::color(R::color::Shadow(), appearance));
        EXPECT_EQ(cell.shadow().offset, QPointF(0, 4));
        EXPECT_FLOAT_EQ(static_cast<float>(cell.shadow().opacity), 0.3F);
        EXPECT_EQ(cell.shadow().radius, 4);
        EXPECT_NE(cell.imageContainer()->graphicsEffect(), nullptr);
    }
}

TEST_F(PromoPageTableViewCellTest, ListsGiveBannerRowsThisCell_WithTheirDelegate) {
    platform::ui::TableView table;
    // The cell types are registered with the table before the helper is asked for one.
    OfferCellsHelper::registerCells(table, false);
    OfferCellDelegates delegates;
    delegates.promoPage = &taps;
    auto* banner = dynamic_cast<PromoPageTableViewCell*>(OfferCellsHelper::cell(kPromo, table, {0, 0}, delegates));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->promoModel(), kPromo);
    EXPECT_EQ(banner->delegate, &taps);

    // Same row for the list, different content: redrawn in place.
    PromoPageUIModel shifted = kPromo;
    // Only the offset changes, from 2 to 3. The identifier is built from the id and stays the
    // same, while the content comparison must notice the difference.
    shifted.initialShimmerOffset = 3;
    EXPECT_EQ(shifted.differenceIdentifier(), "PromoPageUIModel_42");
    EXPECT_FALSE(OfferListRow(shifted).isContentEqual(OfferListRow(kPromo)));
}

}  // namespace
}  // namespace quorva
