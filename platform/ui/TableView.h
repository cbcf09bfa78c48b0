#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QtCore/QPointer>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::ui {

enum class TableViewStyle { plain, grouped };
enum class TableViewScrollPosition { none, top, middle, bottom };
enum class TableViewRowAnimation { none, fade, automatic };

// A virtualised list of rows in sections: only rows and section headers and footers in
// view have widgets; the others are known by their heights (measured once seen, estimated
// before). Plain tables keep the current section's header pinned at the top.
//
// The row at the top of the view stays where it is when rows above it get measured, and,
// when the data source gives identities, across a full reload or a batch update too; rows
// found again keep their measured heights.
//
// Batch updates follow the toolkit's rules: deletions and reloads name positions
// before the batch, insertions and move destinations positions after it, and the
// data source already answers with the new content when the updates closure ends.
// Rows that survive keep their cells; reloaded rows get new ones.
class TableView : public ScrollView {
    Q_OBJECT
public:
    static constexpr double automaticDimension = -1.0;
    using CellFactory = std::function<TableViewCell*()>;
    using HeaderFooterFactory = std::function<TableViewHeaderFooterView*()>;

    explicit TableView(TableViewStyle style = TableViewStyle::plain, QWidget* parent = nullptr);
    ~TableView() override;

    TableViewStyle style() const { return m_style; }

    // Not owned.
    void setDataSource(TableViewDataSource* dataSource);
    TableViewDataSource* dataSource() const { return m_dataSource; }
    // Not owned; also receives the scroll callbacks.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* delegate() const { return m_delegate; }

    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    template <class Cell>
    void registerCell(const std::string& reuseIdentifier) {
        registerCell(reuseIdentifier, [] { return new Cell; });
    }
    // A cell from the reuse pool, or a new one from the registered factory. An
    // unregistered identifier logs a warning and gives a plain cell.
    TableViewCell* dequeueReusableCell(const std::string& reuseIdentifier, IndexPath indexPath);
    // Makes cells into the reuse pool ahead of their use, hidden and polished, until `count` wait
    // there: for a screen whose first showing would make them all at once.
    void prepareReusableCells(const std::string& reuseIdentifier, int count);
    // Hands a cell waiting in the reuse pool (made first if none waits) to `fill`, then lays it
    // out at the width and height a row's cell takes, still hidden: the first text layouts and
    // fonts of its kind are made then, not in the reload that takes it.
    void layOutReusableCell(const std::string& reuseIdentifier, const std::function<void(TableViewCell&)>& fill);
    void registerHeaderFooter(const std::string& reuseIdentifier, HeaderFooterFactory factory);
    TableViewHeaderFooterView* dequeueReusableHeaderFooterView(const std::string& reuseIdentifier);

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }
    double estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(double height) { m_estimatedRowHeight = height; }
    double sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(double height) { m_sectionHeaderHeight = height; }
    double sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(double height) { m_sectionFooterHeight = height; }
    double estimatedSectionHeaderHeight() const { return m_estimatedSectionHeaderHeight; }
    void setEstimatedSectionHeaderHeight(double height) { m_estimatedSectionHeaderHeight = height; }
    double estimatedSectionFooterHeight() const { return m_estimatedSectionFooterHeight; }
    void setEstimatedSectionFooterHeight(double height) { m_estimatedSectionFooterHeight = height; }

    // Views above the first and below the last section; the table owns them.
    void setTableHeaderView(QWidget* view);
    QWidget* tableHeaderView() const { return m_tableHeader; }
    void setTableFooterView(QWidget* view);
    QWidget* tableFooterView() const { return m_tableFooter; }

    void reloadData();
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion = {});
    void insertRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void deleteRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void reloadRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void moveRow(IndexPath from, IndexPath to);
    void insertSections(const std::vector<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void deleteSections(const std::vector<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void reloadSections(const std::vector<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::automatic);
    void moveSection(int from, int to);

    int numberOfSections();
    int numberOfRows(int section);
    // The cell of a row in view, else null.
    TableViewCell* cellForRow(IndexPath indexPath) const;
    std::vector<TableViewCell*> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    // The row at a point in content coordinates.
    std::optional<IndexPath> indexPathForRow(QPointF point);
    // Content coordinates.
    QRectF rectForRow(IndexPath indexPath);
    QRectF rectForHeader(int section);
    // The header or footer of a section in view, else null.
    QWidget* headerView(int section) const;
    QWidget* footerView(int section) const;

    void scrollToRow(IndexPath indexPath, TableViewScrollPosition position, bool animated);

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    std::optional<IndexPath> indexPathForSelectedRow() const { return m_selected; }
    void selectRow(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position);
    void deselectRow(IndexPath indexPath, bool animated);

    // Lays out the visible rows now (measuring rows that come into view).
    void layoutIfNeeded();

protected:
    void layoutContent() override;
    void contentTapped(QPointF point) override;

private:
    static constexpr char kEstimatedHeight = 0;
    static constexpr char kMeasuredHeight = 1;  // at m_measuredWidth
    static constexpr char kGivenHeight = 2;     // by the delegate
    struct Section {
        int rowCount = 0;
        std::string identifier;
        // Asked of the delegate while the section is in view only.
        bool viewsLoaded = false;
        QPointer<QWidget> header;
        QPointer<QWidget> footer;
        double headerHeight = 0;
        double footerHeight = 0;
        bool headerGiven = false;  // by the delegate, else measured when in view
        bool footerGiven = false;
        std::vector<double> heights;
        std::vector<char> exact;  // how a row's height is known: kEstimatedHeight, kMeasuredHeight, kGivenHeight
        std::vector<std::string> ids;
        std::vector<double> tops;
        double top = 0;
        double footerTop = 0;
        double bottom = 0;
    };
    struct PendingUpdates {
        std::set<int> deletedSections;
        std::set<int> insertedSections;
        std::set<int> reloadedSections;
        std::map<int, int> movedSections;
        std::set<IndexPath> deletedRows;
        std::set<IndexPath> insertedRows;
        std::set<IndexPath> reloadedRows;
        std::map<IndexPath, IndexPath> movedRows;
    };
    // A row in view by identity, and how far below the top of the view it starts.
    struct Anchor {
        std::string identifier;
        double fromTop = 0;
    };
    // Where a row after an update comes from: its old position when it survives unchanged.
    using Origin = std::optional<IndexPath>;

    void ensureLoaded();
    Section loadSection(int section, int rowCount, const Section* previous);
    void loadHeaderFooterHeights(Section& section, int index, const Section* previous);
    bool loadHeaderFooterViews(Section& section, int index, double width);
    void releaseHeaderFooterViews(Section& section);
    void retireView(QWidget* view);
    void deleteRetiredViews();
    double rowHeightFor(IndexPath indexPath, bool& exact);
    double newRowHeight(IndexPath indexPath, const std::string& identifier, bool& exact);
    double measure(QWidget* view, double width) const;
    double contentWidth() const;
    void recomputeOffsets();
    bool isAtRestAtTop() const;
    // The rows in view, top first; after a reload the first one found again stays where it was.
    std::vector<Anchor> anchorsInView();
    void restoreAnchor(const std::vector<Anchor>& anchors);
    std::optional<IndexPath> rowAtTop() const;
    void keepAnchor(const std::optional<IndexPath>& anchor, double& anchorTop);
    void layoutRows();
    TableViewCell* makeCell(IndexPath indexPath, double width);
    // A cell from the registered factory, in the content, hidden.
    TableViewCell* newCell(const std::string& reuseIdentifier);
    // Back to the pool; `hide` false leaves it shown until the end of the next layout pass, for a
    // row coming into view in it.
    void recycle(TableViewCell* cell, IndexPath indexPath, bool hide = true);
    void hideReleasedCells();
    void applyUpdates(const PendingUpdates& updates);
    bool mapUpdates(const PendingUpdates& updates, const std::vector<int>& newCounts,
                    std::vector<std::optional<int>>& sectionOrigins, std::vector<std::vector<Origin>>& rowOrigins) const;
    void beginImplicitBatch();
    void endImplicitBatch();

    TableViewStyle m_style;
    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    std::unordered_map<std::string, CellFactory> m_cellFactories;
    std::unordered_map<std::string, HeaderFooterFactory> m_headerFactories;
    std::unordered_map<std::string, std::vector<TableViewCell*>> m_cellPool;
    std::unordered_map<std::string, std::vector<TableViewHeaderFooterView*>> m_headerPool;

    double m_rowHeight = automaticDimension;
    double m_estimatedRowHeight = 44;
    double m_sectionHeaderHeight = automaticDimension;
    double m_sectionFooterHeight = automaticDimension;
    double m_estimatedSectionHeaderHeight = 0;
    double m_estimatedSectionFooterHeight = 0;
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_tableFooter;
    double m_tableHeaderHeight = 0;
    double m_tableFooterHeight = 0;
    double m_contentHeight = 0;

    std::vector<Section> m_sections;
    bool m_offsetsDirty = true;
    // Measured heights of rows by identity, the estimates of rows shown again.
    std::unordered_map<std::string, double> m_measuredHeights;
    // The width the measured rows were measured at.
    double m_measuredWidth = -1;
    // Views of no reuse pool, deleted once no section in view holds them.
    std::vector<QPointer<QWidget>> m_retired;
    std::map<IndexPath, TableViewCell*> m_visible;
    // Cells given back to the pool still shown, hidden at the end of the layout pass unless taken.
    std::vector<QPointer<TableViewCell>> m_released;
    bool m_loaded = false;
    bool m_inLayout = false;
    int m_batchDepth = 0;
    std::optional<PendingUpdates> m_pending;
    bool m_allowsSelection = true;
    std::optional<IndexPath> m_selected;
};

}  // namespace platform::ui
