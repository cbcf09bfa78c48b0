/*
 * Lays out a CollectionView at 320 by 200 with spacing 10 and checks item frames, which cells
 * exist, scrolling, taps and a change of the item count. One Items object is both data source and
 * delegate: the view asks it for cells, which it counts, and reports selections, which it records.
 * A test sets items.count before show(), because show() lays the view out at once.
 */
#include "tests/platform_qt/ui/UiTestSupport.h"

#include "platform/ui/CollectionView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>

#include <vector>

namespace platform::ui {
namespace {

class Items : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    int numberOfItems(CollectionView& /*collectionView*/, int /*section*/) override { return count; }
    CollectionViewCell* cellForItem(CollectionView& collectionView, IndexPath indexPath) override {
        ++cellRequests;
        // Relies on the "item" identifier that show() registers, and counts the request first, so
        // cellRequests tells how many cells the view asked for.
        return collectionView.dequeueReusableCell("item", indexPath);
    }
    void didSelectItem(CollectionView& /*collectionView*/, IndexPath indexPath) override { selected.push_back(indexPath); }

    int count = 0;
    int cellRequests = 0;
    std::vector<IndexPath> selected;
};

class CollectionViewTest : public testing::UiTest {
protected:
    void show(CollectionView& view) {
        // Registration comes before the data source and the layout, as the layout makes the view
        // ask for cells of this kind.
        view.registerCell<CollectionViewCell>("item");
        view.setMinimumInteritemSpacing(10);
        view.setMinimumLineSpacing(10);
        view.resize(320, 200);
        view.setDataSource(&items);
        view.setDelegate(&items);
        view.show();
        view.layoutIfNeeded();
    }
    // Belongs to the fixture, so it outlives the views, which are locals of the tests and refer to
    // it.
    Items items;
};

TEST_F(CollectionViewTest, Carousel_LaysItemsInOneRow_AndBuildsOnlyVisibleOnes) {
    items.count = 50;
    CollectionView carousel(CollectionViewScrollDirection::horizontal);
    carousel.setItemSize({100, 150});
    show(carousel);
    // Three steps of 100 + 10 put item 3 at x 330. That is past the 320 width, so only items 0, 1
    // and 2 (x 0, 110 and 220) are visible and requested.
    EXPECT_EQ(carousel.frameForItem({0, 3}), QRectF(330, 0, 100, 150));
    EXPECT_EQ(carousel.indexPathsForVisibleItems().size(), 3U);
    EXPECT_EQ(items.cellRequests, 3);

    carousel.scrollToItem({0, 40}, CollectionViewScrollPosition::center, false);
    // Item 40 starts at 4400 and its middle is at 4450; taking off half the view's width, 160,
    // gives an offset of 4290.
    EXPECT_EQ(carousel.contentOffset().x(), 40 * 110 + 50 - 160);
    EXPECT_NE(carousel.cellForItem({0, 40}), nullptr);
    // Item 0 is now far out of sight, and the view no longer gives a cell for it.
    EXPECT_EQ(carousel.cellForItem({0, 0}), nullptr);
}

TEST_F(CollectionViewTest, Grid_WrapsItemsOntoLines_AndReportsTaps) {
    items.count = 7;
    CollectionView grid(CollectionViewScrollDirection::vertical);
    grid.setItemSize({90, 40});
    show(grid);
    // Three items of 90 with spacing 10 fit in 320; the fourth starts the next line.
    EXPECT_EQ(grid.frameForItem({0, 2}), QRectF(200, 0, 90, 40));
    EXPECT_EQ(grid.frameForItem({0, 3}), QRectF(0, 50, 90, 40));
    // Seven items make lines of 3, 3 and 1, with spacing between the lines but none after the
    // last: 140 in all.
    EXPECT_EQ(grid.contentSize().height(), 3 * 40 + 2 * 10);

    // The second column covers x 100 to 190 and the second line y 50 to 90, so this point falls in
    // index 3 + 1 = 4, the fifth item.
    const QPoint inFifth(120, 60);
    QMouseEvent press(QEvent::MouseButtonPress, inFifth, grid.viewport()->mapToGlobal(inFifth), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inFifth, grid.viewport()->mapToGlobal(inFifth), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &press);
    QCoreApplication::sendEvent(grid.viewport(), &release);
    EXPECT_EQ(items.selected, (std::vector<IndexPath>{{0, 4}}));

    items.count = 2;
    bool finished = false;
    // The batch itself is empty; the new count comes from the data source, which the view must ask
    // again. finished is checked without processing events, so the completion has to run within
    // the call.
    grid.performBatchUpdates({}, [&](bool done) { finished = done; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(grid.numberOfItems(0), 2);
    EXPECT_EQ(grid.indexPathsForVisibleItems().size(), 2U);
}

}  // namespace
}  // namespace platform::ui
