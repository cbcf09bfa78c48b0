#include "tests/platform_qt/ui/UiTestSupport.h"

#include "tests/Support/Fakes/FakeTableViewDataSource.h"
#include "tests/Support/QtMessageLog.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/diff/ListDiff.h"
#include "platform/diff/SectionedListDiff.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDiffing.h"
#include "platform/ui/Window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

struct Row {
    std::string id;
    int version = 0;
    int height = 40;
    bool operator==(const Row&) const = default;
};

std::string textOf(const Row& row) { return row.id + "#" + std::to_string(row.version); }

// A cell whose label shows the row and whose layout gives its height.
class LabelCell : public TableViewCell {
public:
    LabelCell() {
        auto* layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(12, 0, 12, 0);
        m_label = new QLabel(contentView());
        layout->addWidget(m_label);
    }
    void configure(const Row& row) {
        m_label->setText(QString::fromStdString(textOf(row)));
        m_label->setFixedHeight(row.height);
    }
    std::string text() const { return m_label->text().toStdString(); }

private:
    QLabel* m_label = nullptr;
};

class SectionHeader : public TableViewHeaderFooterView {
public:
    SectionHeader() {
        auto* layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(12, 4, 12, 4);
        label = new QLabel(contentView());
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xE8, 0xEC, 0xF2));
        setPalette(p);
    }
    QLabel* label = nullptr;
};

// The data source and delegate of the tests: sections of rows, counting what the table asks.
class Rows : public quorva::test::FakeTableViewDataSource, public TableViewDelegate {
public:
    Rows() {
        sectionCount = [this] { return static_cast<int>(sections.size()); };
        rowCount = [this](int section) { return static_cast<int>(sections[static_cast<std::size_t>(section)].rows.size()); };
        configure = [this](TableViewCell& cell, IndexPath indexPath) {
            static_cast<LabelCell&>(cell).configure(
                sections[static_cast<std::size_t>(indexPath.section)].rows[static_cast<std::size_t>(indexPath.row)]);
        };
    }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    std::string identifierForRow(TableView& /*tableView*/, IndexPath indexPath) override {
        return sections[static_cast<std::size_t>(indexPath.section)].rows[static_cast<std::size_t>(indexPath.row)].id;
    }
    std::string identifierForSection(TableView& /*tableView*/, int section) override {
        return sections[static_cast<std::size_t>(section)].title;
    }
    QWidget* viewForHeader(TableView& tableView, int section) override {
        if (!withHeaders) return nullptr;
        ++headerRequests;
        auto* header = static_cast<SectionHeader*>(tableView.dequeueReusableHeaderFooterView("header"));
        header->label->setText(QString::fromStdString(sections[static_cast<std::size_t>(section)].title));
        return header;
    }
    void didSelectRow(TableView& /*tableView*/, IndexPath indexPath) override { selected.push_back(indexPath); }
    void scrollViewDidScroll(ScrollView& /*scrollView*/) override { ++scrolls; }
    void scrollViewDidEndScrollingAnimation(ScrollView& /*scrollView*/) override { ++scrollAnimationsEnded; }

    struct Section {
        std::string title;
        std::vector<Row> rows;
    };
    std::vector<Section> sections;
    bool withHeaders = false;
    int headerRequests = 0;
    int scrolls = 0;
    int scrollAnimationsEnded = 0;
    std::vector<IndexPath> selected;
};

// `count` rows "<prefix>0", "<prefix>1"... of one height.
std::vector<Row> numbered(const std::string& prefix, int count, int height) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back({prefix + std::to_string(i), 0, height});
    return rows;
}

std::vector<Row> rowsOf(const std::string& ids) {
    std::vector<Row> rows;
    for (char c : ids) rows.push_back({std::string(1, c)});
    return rows;
}

class TableViewTest : public testing::UiTest {
protected:
    TableViewTest() {
        table.registerCell<LabelCell>("row");
        table.registerHeaderFooter("header", [] { return new SectionHeader; });
        table.resize(320, 480);
    }
    void show() {
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.show();
        table.layoutIfNeeded();
    }
    // The texts of the cells on screen, top to bottom, for one section.
    std::vector<std::string> visibleTexts(int section) {
        std::vector<std::string> texts;
        for (const auto& path : table.indexPathsForVisibleRows()) {
            if (path.section != section) continue;
            texts.push_back(static_cast<LabelCell*>(table.cellForRow(path))->text());
        }
        return texts;
    }
    static std::vector<std::string> textsOf(const std::vector<Row>& list) {
        std::vector<std::string> texts;
        for (const auto& row : list) texts.push_back(textOf(row));
        return texts;
    }
    // Turns the mouse wheel over the rows: positive notches scroll up, negative down.
    void wheel(int notches) {
        const QPointF at(100, 100);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at, table.viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(table.viewport(), &event);
        }
    }
    // The first row in view, and how far below the top of the view it starts.
    std::pair<std::string, double> topRow() {
        const IndexPath path = table.indexPathsForVisibleRows().front();
        return {rows.sections[static_cast<std::size_t>(path.section)].rows[static_cast<std::size_t>(path.row)].id,
                table.rectForRow(path).top() - table.contentOffset().y()};
    }
    void expectTopRowKeptAcross(const std::function<void(const std::vector<Row>&)>& update);
    // Diffs the first section to `target` and applies it as one batch.
    void applyDiff(const std::vector<Row>& target) {
        const auto diff = ListDiff::diff(
            rows.sections[0].rows, target, [](const Row& r) { return r.id; },
            [](const Row& a, const Row& b) { return a == b; });
        performBatchUpdates(table, diff, 0, [&] { rows.sections[0].rows = target; });
    }

    Rows rows;
    TableView table;
};

TEST_F(TableViewTest, BuildsCellsOnlyForVisibleRows_OfLongList) {
    std::vector<Row> many(5000);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = {std::to_string(i)};
    rows.sections = {{"all", many}};
    show();
    EXPECT_LT(rows.cellRequests, 30);
    EXPECT_EQ(table.numberOfRows(0), 5000);
    EXPECT_EQ(visibleTexts(0).front(), "0#0");

    table.scrollToRow({0, 4000}, TableViewScrollPosition::top, false);
    ASSERT_NE(table.cellForRow({0, 4000}), nullptr);
    EXPECT_EQ(table.indexPathsForVisibleRows().front(), (IndexPath{0, 4000}));
    EXPECT_EQ(table.cellForRow({0, 0}), nullptr);
    EXPECT_LT(rows.cellRequests, 60);
    EXPECT_GT(rows.scrolls, 0);
}

// Cells made ahead wait in the reuse pool, hidden and polished; the first showing takes them
// and makes none.
TEST_F(TableViewTest, CellsPreparedAhead_AreTheOnesTheFirstShowingTakes) {
    int made = 0;
    std::vector<TableViewCell*> prepared;
    table.registerCell("row", [&] {
        ++made;
        auto* cell = new LabelCell;
        prepared.push_back(cell);
        return cell;
    });
    table.prepareReusableCells("row", 3);
    table.prepareReusableCells("row", 6);
    EXPECT_EQ(made, 6) << "up to the count asked";
    for (TableViewCell* cell : prepared) {
        EXPECT_TRUE(cell->isHidden());
        EXPECT_TRUE(cell->testAttribute(Qt::WA_WState_Polished));
    }

    rows.sections = {{"all", numbered("r", 5, 40)}};
    show();
    EXPECT_EQ(made, 6) << "none made at the first showing";
    EXPECT_EQ(visibleTexts(0), textsOf(rows.sections[0].rows));
    for (const auto& path : table.indexPathsForVisibleRows()) {
        EXPECT_NE(std::find(prepared.begin(), prepared.end(), table.cellForRow(path)), prepared.end());
    }
    // One left in the pool: topping it up makes the rest.
    table.prepareReusableCells("row", 3);
    EXPECT_EQ(made, 8);
}

// A cell laid out ahead with a row is filled, sized as the row's cell and laid out inside while
// still hidden; the first showing takes that cell at that size.
TEST_F(TableViewTest, CellLaidOutAhead_IsSizedAndLaidOutAsTheRowsCell) {
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.show();
    const Row row{"a", 1, 70};
    LabelCell* ahead = nullptr;
    table.layOutReusableCell("row", [&](TableViewCell& cell) {
        ahead = &dynamic_cast<LabelCell&>(cell);
        ahead->configure(row);
    });
    ASSERT_NE(ahead, nullptr);
    EXPECT_TRUE(ahead->isHidden());
    EXPECT_EQ(ahead->size(), QSize(320, 70));
    EXPECT_EQ(ahead->findChild<QLabel*>()->geometry(), QRect(12, 0, 320 - 24, 70)) << "its layout ran";

    rows.sections = {{"all", {row}}};
    table.reloadData();
    table.layoutIfNeeded();
    EXPECT_EQ(table.cellForRow({0, 0}), ahead);
    EXPECT_EQ(ahead->size(), QSize(320, 70));
    EXPECT_EQ(rows.cellRequests, 1);
}

TEST_F(TableViewTest, SizesRowsToTheirCells_ReplacingEstimates) {
    rows.sections = {{"s", rowsOf("abc")}};
    rows.sections[0].rows[1].height = 90;
    table.setEstimatedRowHeight(44);
    show();
    EXPECT_EQ(table.rectForRow({0, 0}).height(), 40);
    EXPECT_EQ(table.rectForRow({0, 1}).height(), 90);
    EXPECT_EQ(table.rectForRow({0, 2}).top(), 130);
}

// A row whose text wraps, measured at one width, is measured again when the table's width
// changes (a scroll bar comes): it takes the height its text needs at the new width.
TEST_F(TableViewTest, RowsOfWrappingText_AreMeasuredAgainAtANewWidth) {
    class WrappingCell : public TableViewCell {
    public:
        WrappingCell() {
            auto* layout = new QVBoxLayout(contentView());
            layout->setContentsMargins(12, 4, 12, 4);
            label = new QLabel(QStringLiteral("A sentence long enough to take one more line when the row narrows."), contentView());
            label->setWordWrap(true);
            layout->addWidget(label);
        }
        QLabel* label = nullptr;
    };
    TableView wrapping;
    quorva::test::FakeTableViewDataSource source;
    source.rowCount = [](int) { return 3; };
    wrapping.registerCell<WrappingCell>("row");
    wrapping.setEstimatedRowHeight(30);
    wrapping.setDataSource(&source);
    wrapping.resize(400, 480);
    wrapping.show();
    wrapping.layoutIfNeeded();
    const double wide = wrapping.rectForRow({0, 1}).height();

    wrapping.resize(200, 480);
    QCoreApplication::processEvents();
    wrapping.layoutIfNeeded();
    EXPECT_GT(wrapping.rectForRow({0, 1}).height(), wide);
    for (int row = 0; row < 3; ++row) {
        auto* cell = static_cast<WrappingCell*>(wrapping.cellForRow({0, row}));
        ASSERT_NE(cell, nullptr);
        EXPECT_GE(cell->label->height(), cell->label->heightForWidth(cell->label->width())) << row;
    }
}

// Rows whose measured height is far from the estimate: the first layout builds cells only for
// the rows that end up in view (and the strip kept just outside it), the view is filled, and
// scrolling down by the wheel still shows every row in order.
TEST_F(TableViewTest, RowsMeasuredAwayFromEstimate_GetCellsOnlyWhereTheyEndUp) {
    struct Case {
        int estimate;
        int height;
    };
    for (const Case c : {Case{44, 200}, Case{20, 90}, Case{200, 40}}) {
        SCOPED_TRACE(std::to_string(c.estimate) + " estimated, " + std::to_string(c.height) + " measured");
        Rows list;
        TableView view;
        view.registerCell<LabelCell>("row");
        view.resize(320, 480);
        view.setEstimatedRowHeight(c.estimate);
        list.sections = {{"s", numbered("r", 40, c.height)}};
        view.setDataSource(&list);
        view.setDelegate(&list);
        view.show();
        view.layoutIfNeeded();

        // In view, plus the strip of up to 60 points kept below it.
        const int reachable = (480 + 60) / c.height + 1;
        EXPECT_LE(list.cellRequests, reachable);
        EXPECT_EQ(view.cellForRow({0, reachable + 1}), nullptr);
        const auto inView = view.indexPathsForVisibleRows();
        ASSERT_FALSE(inView.empty());
        EXPECT_GE(view.rectForRow(inView.back()).bottom(), 480);

        std::vector<std::string> seen;
        for (int notch = 0; notch < 400; ++notch) {
            for (const auto& path : view.indexPathsForVisibleRows()) {
                const std::string text = static_cast<LabelCell*>(view.cellForRow(path))->text();
                if (std::find(seen.begin(), seen.end(), text) == seen.end()) seen.push_back(text);
            }
            const QPointF at(100, 100);
            QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view.viewport(), &event);
        }
        std::vector<std::string> expected;
        for (int i = 0; i < 40; ++i) expected.push_back("r" + std::to_string(i) + "#0");
        EXPECT_EQ(seen, expected);
    }
}

// Counts the hide events of the widgets it watches.
class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++hides;
        return QObject::eventFilter(watched, event);
    }
};

// A scroll step hands the cell of the row leaving the view to the row coming into it without
// hiding it (a hide and a show go through every widget of the cell); the cell shows the new
// row's text and its selection, not the old row's, and cells left over are hidden.
TEST_F(TableViewTest, ScrollStep_ReusesTheLeavingCell_ShowingTheArrivingRow) {
    rows.sections = {{"s", numbered("r", 100, 40)}};
    show();
    // Rows 0 to 15 have cells: those in view and in the strips of 60 points kept above and below.
    table.setContentOffset(QPointF(0, 80));
    table.layoutIfNeeded();
    table.selectRow(IndexPath{0, 0}, false, TableViewScrollPosition::none);
    ASSERT_NE(table.cellForRow({0, 0}), nullptr);
    ASSERT_TRUE(table.cellForRow({0, 0})->isSelected());
    HideCounter counter;
    for (TableViewCell* cell : table.findChildren<TableViewCell*>()) cell->installEventFilter(&counter);
    const int made = rows.cellRequests;

    // One row down: rows 1 to 16.
    const auto before = table.findChildren<TableViewCell*>().size();
    table.setContentOffset(QPointF(0, 120));
    table.layoutIfNeeded();
    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(table.findChildren<TableViewCell*>().size(), before) << "no cell made";
    EXPECT_EQ(rows.cellRequests, made + 1);
    EXPECT_EQ(table.cellForRow({0, 0}), nullptr);
    ASSERT_NE(table.cellForRow({0, 16}), nullptr);
    EXPECT_EQ(static_cast<LabelCell*>(table.cellForRow({0, 16}))->text(), "r16#0");
    EXPECT_FALSE(table.cellForRow({0, 16})->isSelected()) << "the selection stayed with row 0";
    EXPECT_TRUE(table.cellForRow({0, 16})->isVisible());

    // Back up: row 0 takes a cell again, selected.
    table.setContentOffset(QPointF(0, 80));
    table.layoutIfNeeded();
    ASSERT_NE(table.cellForRow({0, 0}), nullptr);
    EXPECT_EQ(static_cast<LabelCell*>(table.cellForRow({0, 0}))->text(), "r0#0");
    EXPECT_TRUE(table.cellForRow({0, 0})->isSelected());

    // A lower view holds fewer rows: the cells of no row are hidden, each row's cell shown.
    table.resize(320, 200);
    table.layoutIfNeeded();
    std::size_t shown = 0;
    for (TableViewCell* cell : table.findChildren<TableViewCell*>()) {
        if (!cell->isHidden()) ++shown;
    }
    std::size_t held = 0;
    for (int row = 0; row < 100; ++row) {
        if (TableViewCell* cell = table.cellForRow({0, row})) {
            ++held;
            EXPECT_FALSE(cell->isHidden()) << row;
            EXPECT_EQ(static_cast<LabelCell*>(cell)->text(), "r" + std::to_string(row) + "#0");
        }
    }
    EXPECT_EQ(shown, held);
    EXPECT_LE(held, 10U);
}

// Scrolls down a list of measured rows, gives it ten new rows above and taller rows in view by
// `update`, and checks that the row at the top stayed in place and the rows above kept their
// measured heights, then scrolls back up by the wheel.
void TableViewTest::expectTopRowKeptAcross(const std::function<void(const std::vector<Row>&)>& update) {
    table.setEstimatedRowHeight(44);
    rows.sections = {{"s", numbered("r", 200, 90)}};
    show();
    wheel(-40);
    const auto [topId, fromTop] = topRow();
    ASSERT_GT(table.contentOffset().y(), 1000);

    // Ten new rows above, a row above the view grew, the rows in view grew.
    auto updated = numbered("n", 10, 60);
    auto old = rows.sections[0].rows;
    old[3].height = 150;
    const auto topIndex = static_cast<std::size_t>(std::stoi(topId.substr(1)));
    for (std::size_t i = topIndex; i < old.size(); ++i) old[i].height = 120;
    updated.insert(updated.end(), old.begin(), old.end());
    update(updated);

    EXPECT_EQ(topRow(), std::make_pair(topId, fromTop));
    EXPECT_EQ(table.rectForRow({0, 10 + 5}).height(), 90) << "measured before the reload, off screen since";
    EXPECT_EQ(table.rectForRow({0, static_cast<int>(10 + topIndex)}).height(), 120);

    // Back to the top by the wheel: at each notch the row at the top moves down by the notch
    // and no more, though the rows above it get measured on the way.
    for (int notch = 0; notch < 300 && table.contentOffset().y() > 0; ++notch) {
        const auto [id, y] = topRow();
        const IndexPath path = table.indexPathsForVisibleRows().front();
        const double before = table.contentOffset().y();
        wheel(1);
        SCOPED_TRACE(id);
        EXPECT_EQ(table.rectForRow(path).top() - table.contentOffset().y(), y + std::min(60.0, before));
    }
    EXPECT_EQ(table.contentOffset().y(), 0);
    EXPECT_EQ(topRow(), std::make_pair(std::string("n0"), 0.0));
    EXPECT_EQ(table.rectForRow({0, 0}).height(), 60);
    EXPECT_EQ(table.rectForRow({0, 10 + 3}).height(), 150);
}

TEST_F(TableViewTest, FullReload_KeepsTopRowInPlace_AndMeasuredHeights) {
    expectTopRowKeptAcross([&](const std::vector<Row>& updated) {
        rows.sections[0].rows = updated;
        table.reloadData();
    });
}

TEST_F(TableViewTest, BatchUpdate_KeepsTopRowInPlace_AndMeasuredHeights) {
    expectTopRowKeptAcross([&](const std::vector<Row>& updated) { applyDiff(updated); });
}

TEST_F(TableViewTest, SectionHeaders_ExistOnlyForSectionsInView) {
    rows.withHeaders = true;
    for (int s = 0; s < 300; ++s) {
        rows.sections.push_back({"Compétition " + std::to_string(s), numbered("c" + std::to_string(s) + "r", 3, 40)});
    }
    // The sections whose header exists: each must reach into the view or just around it.
    auto sectionsWithHeaders = [&] {
        std::vector<int> sections;
        const double top = table.contentOffset().y() - 100;
        const double bottom = table.contentOffset().y() + table.boundsSize().height() + 100;
        for (int s = 0; s < table.numberOfSections(); ++s) {
            auto* header = static_cast<SectionHeader*>(table.headerView(s));
            if (header == nullptr) continue;
            sections.push_back(s);
            EXPECT_TRUE(header->isVisible());
            EXPECT_EQ(header->label->text().toStdString(), rows.sections[static_cast<std::size_t>(s)].title);
            const QRectF last = table.rectForRow({s, 2});
            EXPECT_TRUE(table.rectForHeader(s).top() < bottom && last.bottom() > top) << "section " << s;
        }
        return sections;
    };
    show();
    const auto first = sectionsWithHeaders();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    EXPECT_LE(first.size(), 6u);
    EXPECT_LT(rows.headerRequests, 10) << "headers asked for the sections in view, not for all 300";

    wheel(-100);
    const auto [topId, fromTop] = topRow();
    const int topSection = std::stoi(topId.substr(1, topId.find('r') - 1));
    const auto later = sectionsWithHeaders();
    EXPECT_NE(std::find(later.begin(), later.end(), topSection), later.end());
    EXPECT_LE(later.size(), 6u);
    // The current section's header is pinned at the top of the view.
    EXPECT_EQ(table.headerView(topSection)->geometry().top(), static_cast<int>(table.contentOffset().y()));
    // Scrolled-away headers went back to the pool: a handful of widgets serve 300 sections.
    EXPECT_LT(table.findChildren<SectionHeader*>().size(), 10);
}

TEST_F(TableViewTest, ScrollToRowTop_BringsTheRowJustBelowItsPinnedHeader) {
    rows.withHeaders = true;
    rows.sections = {{"Lundi", numbered("a", 30, 40)}, {"Mardi", numbered("b", 30, 40)}};
    table.setContentInset({48, 0, 120, 0});
    show();
    for (const IndexPath path : {IndexPath{1, 0}, IndexPath{1, 12}, IndexPath{0, 3}, IndexPath{0, 0}}) {
        SCOPED_TRACE(path.description());
        table.scrollToRow(path, TableViewScrollPosition::top, false);
        table.layoutIfNeeded();
        QWidget* header = table.headerView(path.section);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->geometry().top(), static_cast<int>(table.contentOffset().y() + 48)) << "pinned under the inset";
        EXPECT_EQ(static_cast<int>(table.rectForRow(path).top()), header->geometry().bottom() + 1);
    }
    EXPECT_EQ(table.contentOffset().y(), -48) << "the first row brings the list back to its top";
}

TEST_F(TableViewTest, ContentInset_ShiftsRestingOffsetAndScrollTargets) {
    std::vector<Row> many(100);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = {std::to_string(i)};
    rows.sections = {{"all", many}};
    table.setContentInset({50, 0, 120, 0});
    show();
    EXPECT_EQ(table.contentOffset().y(), -50);

    table.scrollToRow({0, 10}, TableViewScrollPosition::top, true);
    EXPECT_EQ(table.contentOffset().y(), 400 - 50);
    EXPECT_EQ(rows.scrollAnimationsEnded, 1);
    // The last row cannot reach the top: the list stops at its bottom inset.
    table.scrollToRow({0, 99}, TableViewScrollPosition::top, false);
    EXPECT_EQ(table.contentOffset().y(), table.maximumContentOffset().y());
    EXPECT_EQ(table.rectForRow({0, 99}).bottom() + 120, table.contentOffset().y() + table.boundsSize().height());
}

struct DiffCase {
    const char* name;
    std::vector<Row> before;
    std::vector<Row> after;
    int newCells;  // cells the data source must build: inserted and reloaded rows
};

TEST_F(TableViewTest, AppliesDiff_KeepingCellsOfUnchangedRows) {
    auto changed = [](std::vector<Row> list, std::size_t index) {
        ++list[index].version;
        return list;
    };
    const std::vector<DiffCase> cases = {
        {"insert", rowsOf("abc"), rowsOf("axbc"), 1},
        {"delete", rowsOf("abcd"), rowsOf("acd"), 0},
        {"move", rowsOf("abcd"), rowsOf("dabc"), 0},
        {"reload", rowsOf("abcd"), changed(rowsOf("abcd"), 2), 1},
        {"all at once", rowsOf("abcdefgh"), changed(rowsOf("xhacegf"), 3), 2},
        {"duplicates added", rowsOf("abc"), rowsOf("aabcc"), 2},
        {"duplicates removed and reordered", rowsOf("aabbc"), rowsOf("bacb"), 0},
        {"everything replaced", rowsOf("abc"), rowsOf("xyz"), 3},
        {"emptied", rowsOf("abc"), {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rows.sections = {{"s", c.before}};
        show();
        table.reloadData();
        std::vector<TableViewCell*> cellsBefore;
        for (std::size_t o = 0; o < c.before.size(); ++o) cellsBefore.push_back(table.cellForRow({0, static_cast<int>(o)}));
        rows.cellRequests = 0;

        applyDiff(c.after);

        EXPECT_EQ(visibleTexts(0), textsOf(c.after));
        EXPECT_EQ(rows.cellRequests, c.newCells);
        // A row that was neither inserted nor reloaded is shown by the cell it had.
        const auto diff = ListDiff::diff(
            c.before, c.after, [](const Row& r) { return r.id; }, [](const Row& a, const Row& b) { return a == b; });
        for (std::size_t n = 0; n < c.after.size(); ++n) {
            if (diff.newToOld[n] == ListDiffResult::npos) continue;
            const auto& old = c.before[diff.newToOld[n]];
            if (!(old == c.after[n])) continue;
            SCOPED_TRACE(textOf(old));
            EXPECT_EQ(table.cellForRow({0, static_cast<int>(n)}), cellsBefore[diff.newToOld[n]]);
        }
    }
}

TEST_F(TableViewTest, AppliesSectionedDiff_WithSectionAndRowChanges) {
    rows.withHeaders = true;
    rows.sections = {{"Lundi", rowsOf("abc")}, {"Mardi", rowsOf("de")}, {"Mercredi", rowsOf("f")}};
    show();
    QWidget* tuesdayHeader = table.headerView(1);
    ASSERT_NE(tuesdayHeader, nullptr);

    std::vector<Rows::Section> target = {{"Mardi", rowsOf("ed")}, {"Jeudi", rowsOf("g")}, {"Lundi", rowsOf("ac")}};
    using Section = DiffSection<std::string, std::string>;
    auto shape = [](const std::vector<Rows::Section>& sections) {
        std::vector<Section> result;
        for (const auto& s : sections) {
            Section section{s.title, {}};
            for (const auto& r : s.rows) section.rows.push_back(r.id);
            result.push_back(section);
        }
        return result;
    };
    const auto diff = SectionedListDiff::diff(shape(rows.sections), shape(target));
    rows.cellRequests = 0;
    performBatchUpdates(table, diff, [&] { rows.sections = target; });

    EXPECT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(visibleTexts(0), (std::vector<std::string>{"e#0", "d#0"}));
    EXPECT_EQ(visibleTexts(1), (std::vector<std::string>{"g#0"}));
    EXPECT_EQ(visibleTexts(2), (std::vector<std::string>{"a#0", "c#0"}));
    EXPECT_EQ(rows.cellRequests, 1);
    EXPECT_EQ(table.headerView(0), tuesdayHeader);
    EXPECT_EQ(static_cast<SectionHeader*>(table.headerView(1))->label->text(), "Jeudi");
}

// A section reloaded whole may come back with another number of rows (an expanded section);
// the other sections keep their cells.
TEST_F(TableViewTest, ReloadedSection_TakesItsNewRowCount_InTheBatch) {
    rows.sections = {{"s", rowsOf("abc")}, {"t", rowsOf("de")}};
    show();
    rows.cellRequests = 0;
    table.performBatchUpdates([&] {
        rows.sections[1].rows = rowsOf("defg");
        table.reloadSections({1});
    });
    EXPECT_EQ(visibleTexts(0), textsOf(rowsOf("abc")));
    EXPECT_EQ(visibleTexts(1), textsOf(rowsOf("defg")));
    EXPECT_EQ(rows.cellRequests, 4) << "only the reloaded section's rows are built again";
}

TEST_F(TableViewTest, BatchNotMatchingDataSource_FallsBackToFullReload) {
    rows.sections = {{"s", rowsOf("abc")}};
    show();
    table.performBatchUpdates([&] {
        rows.sections[0].rows = rowsOf("abcd");
        table.deleteRows({{0, 0}});
    });
    EXPECT_EQ(visibleTexts(0), textsOf(rowsOf("abcd")));
}

TEST_F(TableViewTest, Completion_RunsAfterBatch) {
    rows.sections = {{"s", rowsOf("ab")}};
    show();
    bool finished = false;
    table.performBatchUpdates([&] {
        rows.sections[0].rows = rowsOf("b");
        table.deleteRows({{0, 0}});
    }, [&](bool done) { finished = done; });
    EXPECT_TRUE(finished);
}

TEST_F(TableViewTest, AnimatedBatch_FadesNewRowsIn_AndCompletesInEventLoop) {
    Animations::setEnabled(true);
    Animations::setDurationScale(0.02);
    rows.sections = {{"s", rowsOf("abc")}};
    show();
    bool finished = false;
    table.performBatchUpdates([&] {
        rows.sections[0].rows = rowsOf("axbc");
        table.insertRows({{0, 1}});
    }, [&](bool done) { finished = done; });
    EXPECT_NE(table.cellForRow({0, 1})->graphicsEffect(), nullptr);
    EXPECT_EQ(table.cellForRow({0, 0})->graphicsEffect(), nullptr);
    testing::processEventsUntil([&] { return finished && table.cellForRow({0, 1})->graphicsEffect() == nullptr; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(table.cellForRow({0, 1})->graphicsEffect(), nullptr);
    EXPECT_EQ(visibleTexts(0), textsOf(rowsOf("axbc")));
}

// A cell with a part of its own under an opacity effect, as a dimmed button is: red, at half.
class DimmedPartCell : public LabelCell {
public:
    class Part : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
    };
    DimmedPartCell() {
        part = new Part(contentView());
        part->setGeometry(200, 4, 40, 20);
        auto* dimmed = new QGraphicsOpacityEffect(part);
        dimmed->setOpacity(0.5);
        part->setGraphicsEffect(dimmed);
    }
    QWidget* part = nullptr;
};

// A row fading in is drawn whole at each step of its fade, up to the opaque end, a part under an
// effect of its own too: Qt cannot draw an effect inside an opaque one that is still set.
TEST_F(TableViewTest, FadingRowWithAnEffectInside_IsDrawnWholeAtEachStep) {
    table.registerCell<DimmedPartCell>("row");
    Animations::setEnabled(true);
    Animations::setDurationScale(0.02);
    rows.sections = {{"s", rowsOf("ac")}};
    show();
    testsupport::QtMessageLog messages;
    table.performBatchUpdates([&] {
        rows.sections[0].rows = rowsOf("abc");
        table.insertRows({{0, 1}});
    });
    auto* cell = dynamic_cast<DimmedPartCell*>(table.cellForRow({0, 1}));
    ASSERT_NE(cell, nullptr);
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(cell->graphicsEffect());
    ASSERT_NE(fade, nullptr);
    // The part's middle as the table draws it, at each step and once the fade is over.
    const auto partDrawn = [&] {
        const QImage shot = table.grab().toImage();
        const QColor middle = shot.pixelColor(cell->part->mapTo(&table, cell->part->rect().center()));
        return middle.red() > middle.green() + 60;
    };
    std::vector<std::pair<double, bool>> steps;
    QObject::connect(fade, &QGraphicsOpacityEffect::opacityChanged, [&](qreal opacity) {
        if (opacity > 0.2) steps.emplace_back(opacity, partDrawn());
    });
    ASSERT_TRUE(testing::processEventsUntil([] { return Animations::running() == 0; }));
    for (const auto& [opacity, drawn] : steps) EXPECT_TRUE(drawn) << "at opacity " << opacity;
    EXPECT_EQ(cell->graphicsEffect(), nullptr);
    EXPECT_TRUE(partDrawn()) << "after the fade";
    EXPECT_EQ(messages.containing({"QPainter::", "QWidgetEffectSourcePrivate"}), std::vector<std::string>{});
}

TEST_F(TableViewTest, TapOnRow_SelectsItAndTellsDelegate) {
    rows.sections = {{"s", rowsOf("abc")}};
    show();
    const QPoint inSecondRow(20, 60);
    QMouseEvent press(QEvent::MouseButtonPress, inSecondRow, table.viewport()->mapToGlobal(inSecondRow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inSecondRow, table.viewport()->mapToGlobal(inSecondRow),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &press);
    QCoreApplication::sendEvent(table.viewport(), &release);
    EXPECT_EQ(rows.selected, (std::vector<IndexPath>{{0, 1}}));
    EXPECT_EQ(table.indexPathForSelectedRow(), (IndexPath{0, 1}));
    EXPECT_TRUE(table.cellForRow({0, 1})->isSelected());
    table.deselectRow({0, 1}, false);
    EXPECT_FALSE(table.cellForRow({0, 1})->isSelected());
}

TEST_F(TableViewTest, UnregisteredIdentifier_GivesPlainCell) {
    TableViewCell* cell = table.dequeueReusableCell("missing", {0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "missing");
}

// A sample screen for a person to look at: a navigation bar over a sectioned table.
class SampleScreen : public ViewController {
public:
    explicit SampleScreen(Rows& rows) : m_rows(rows) {}
    void viewDidLoad() override {
        auto* layout = new QVBoxLayout(view());
        layout->setContentsMargins(0, 0, 0, 0);
        table = new TableView(TableViewStyle::plain, view());
        setAccessibilityIdentifier(table, "sample.table");
        table->registerCell<LabelCell>("row");
        table->registerHeaderFooter("header", [] { return new SectionHeader; });
        table->setDataSource(&m_rows);
        table->setDelegate(&m_rows);
        layout->addWidget(table);
        navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>(std::string("Filtrer")));
    }
    TableView* table = nullptr;

private:
    Rows& m_rows;
};

TEST_F(TableViewTest, SampleScreen_RendersToPng) {
    rows.withHeaders = true;
    rows.sections = {{"Aujourd'hui", rowsOf("abcd")}, {"Demain", rowsOf("efghij")}};
    Window window;
    auto root = std::make_shared<ViewController>();
    root->setTitle("Sports");
    auto navigation = std::make_shared<NavigationController>(root);
    window.setRootViewController(navigation);
    window.resize(390, 600);
    window.makeKeyAndVisible();
    auto sample = std::make_shared<SampleScreen>(rows);
    sample->setTitle("Football");
    navigation->pushViewController(sample, false);
    sample->table->layoutIfNeeded();
    ASSERT_FALSE(sample->table->visibleCells().empty());

    QCoreApplication::processEvents();
    // Into a folder of its own: the run's working folder is not the test's to litter.
    const quorva::test::TemporaryDirectory folder;
    const QString path = QDir(QString::fromStdString(folder.path().string())).absoluteFilePath("ui-navigation-table.png");
    EXPECT_TRUE(window.grab().save(path));
    EXPECT_TRUE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace platform::ui
