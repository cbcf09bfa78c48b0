/*
 * Shows a data source's rows as recycled cells in a scroll view, using cells for rows in or near
 * the visible area. reloadData and applyUpdates fill m_sections with given or estimated heights;
 * recomputeOffsets turns heights into positions; layoutRows takes cells for the rows in view,
 * measures them and repeats while heights change. Cells travel between m_visible and pools kept by
 * reuse identifier. When rows or heights change away from the top, an anchor row keeps the content
 * from jumping. Batch updates map old rows to new ones, so that surviving rows keep their cells.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/Animations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtWidgets/QLayout>

#include <algorithm>
#include <cmath>

namespace platform::ui {

// The defaults hand on the table's own settings, so a delegate overrides only what it wants to
// vary. A negative height means not given: the row is then estimated first and measured when it
// comes into view.
double TableViewDelegate::heightForRow(TableView& tableView, IndexPath /*indexPath*/) { return tableView.rowHeight(); }

double TableViewDelegate::estimatedHeightForRow(TableView& tableView, IndexPath /*indexPath*/) {
    return tableView.estimatedRowHeight();
}

double TableViewDelegate::heightForHeader(TableView& tableView, int /*section*/) {
    return tableView.sectionHeaderHeight();
}

double TableViewDelegate::heightForFooter(TableView& tableView, int /*section*/) {
    return tableView.sectionFooterHeight();
}

double TableViewDelegate::estimatedHeightForHeader(TableView& tableView, int /*section*/) {
    return tableView.estimatedSectionHeaderHeight();
}

double TableViewDelegate::estimatedHeightForFooter(TableView& tableView, int /*section*/) {
    return tableView.estimatedSectionFooterHeight();
}

namespace {
// Lays out now what a cell's new content asked to lay out again, innermost first, as showing
// the cell would: a cell handed on while shown is measured and drawn at once.
void settleLayouts(QWidget* cell) {
    const auto widgets = cell->findChildren<QWidget*>();
    // findChildren lists a parent ahead of its children, so the backward walk lets an outer layout
    // see the new size hints of the inner ones. Only requests already pending are delivered;
    // widgets that asked for nothing are left alone.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        QCoreApplication::sendPostedEvents(*widget, QEvent::LayoutRequest);
    }
    QCoreApplication::sendPostedEvents(cell, QEvent::LayoutRequest);
}

// Rows just outside the visible area get cells too, so short scrolls show no gap.
constexpr double kOverscan = 60;
// Rows whose height is neither given nor estimated.
constexpr double kFallbackRowHeight = 44;
// Rows of the view looked for again after a full reload, when the top one is gone.
constexpr std::size_t kMaxAnchors = 64;
// Passes of measuring rows coming into view, which moves the rows below them.
constexpr int kLayoutPasses = 6;
}  // namespace

// The content is made as wide as the view less its insets, so there is nothing to scroll sideways.
TableView::TableView(TableViewStyle style, QWidget* parent) : ScrollView(parent), m_style(style) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TableView::~TableView() {
    // Cells and headers are children of the content view and go with it.
    m_visible.clear();
}

void TableView::setDataSource(TableViewDataSource* dataSource) {
    m_dataSource = dataSource;
    // Clearing the flag makes the layout below reload through ensureLoaded, unless a layout is
    // already under way.
    m_loaded = false;
    layoutContent();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    m_delegate = delegate;
    // The same object also serves as the scroll delegate, so both change together.
    setScrollDelegate(delegate);
    m_loaded = false;
    layoutContent();
}

void TableView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    // Replaces an earlier factory. Cells already pooled under the identifier stay in use.
    m_cellFactories[reuseIdentifier] = std::move(factory);
}

void TableView::registerHeaderFooter(const std::string& reuseIdentifier, HeaderFooterFactory factory) {
    m_headerFactories[reuseIdentifier] = std::move(factory);
}

// Hands out the cell pooled last, or makes one. Either way the cell is a child of the content
// view, but no list holds it until layoutRows enters it in m_visible, so the data source should
// return it from cellForRow. A pooled cell may still be shown, see recycle.
TableViewCell* TableView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath /*indexPath*/) {
    auto& pool = m_cellPool[reuseIdentifier];
    if (!pool.empty()) {
        TableViewCell* cell = pool.back();
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    return newCell(reuseIdentifier);
}

void TableView::prepareReusableCells(const std::string& reuseIdentifier, int count) {
    // Counts the cells already pooled: asking twice for 5 makes 5 cells, not 10.
    while (static_cast<int>(m_cellPool[reuseIdentifier].size()) < count) {
        TableViewCell* cell = newCell(reuseIdentifier);
        // Resolves style and fonts now, work that the first showing would otherwise have to do.
        cell->ensurePolished();
        m_cellPool[reuseIdentifier].push_back(cell);
    }
}

void TableView::layOutReusableCell(const std::string& reuseIdentifier, const std::function<void(TableViewCell&)>& fill) {
    prepareReusableCells(reuseIdentifier, 1);
    // The cell stays at the end of the pool, so the next dequeue under this identifier hands out
    // the one laid out here.
    TableViewCell* cell = m_cellPool[reuseIdentifier].back();
    if (fill) fill(*cell);
    const double width = contentWidth();
    // Measured after the filling, as the height depends on the content.
    cell->resize(static_cast<int>(width), static_cast<int>(measure(cell, width)));
    // Hidden, nothing lays it out by itself: each layout, outer ones first, as showing it would.
    if (cell->layout()) cell->layout()->activate();
    for (QWidget* child : cell->findChildren<QWidget*>()) {
        if (child->layout()) child->layout()->activate();
    }
}

// Does not return null: an unregistered identifier, or a factory that gives null, ends in a plain
// TableViewCell, so the layout can go on. The cell carries the requested identifier in each case
// and later returns to that pool. It starts hidden; makeCell shows it once it has its width.
TableViewCell* TableView::newCell(const std::string& reuseIdentifier) {
    TableViewCell* cell = nullptr;
    auto factory = m_cellFactories.find(reuseIdentifier);
    if (factory != m_cellFactories.end() && factory->second) {
        cell = factory->second();
    } else {
        qWarning("TableView: no cell registered for reuse identifier \"%s\"", reuseIdentifier.c_str());
    }
    if (cell == nullptr) cell = new TableViewCell;
    cell->m_reuseIdentifier = reuseIdentifier;
    cell->setParent(contentView());
    cell->hide();
    return cell;
}

// Works like the cell version, but gives null when nothing is registered: a section can do without
// a header, while a row needs a cell.
TableViewHeaderFooterView* TableView::dequeueReusableHeaderFooterView(const std::string& reuseIdentifier) {
    auto& pool = m_headerPool[reuseIdentifier];
    if (!pool.empty()) {
        TableViewHeaderFooterView* view = pool.back();
        pool.pop_back();
        view->prepareForReuse();
        return view;
    }
    auto factory = m_headerFactories.find(reuseIdentifier);
    if (factory == m_headerFactories.end() || !factory->second) {
        qWarning("TableView: no header or footer registered for reuse identifier \"%s\"", reuseIdentifier.c_str());
        return nullptr;
    }
    TableViewHeaderFooterView* view = factory->second();
    if (view == nullptr) return nullptr;
    view->m_reuseIdentifier = reuseIdentifier;
    view->setParent(contentView());
    view->hide();
    return view;
}

void TableView::setTableHeaderView(QWidget* view) {
    // The same view given again may have new content, so it is measured anew and must not be
    // deleted.
    if (m_tableHeader == view) {
        layoutContent();
        return;
    }
    // The table owns the view it was given, so a replacement, null included, frees the old one.
    delete m_tableHeader.data();
    m_tableHeader = view;
    if (view != nullptr) {
        view->setParent(contentView());
        view->show();
    }
    layoutContent();
}

void TableView::setTableFooterView(QWidget* view) {
    if (m_tableFooter == view) {
        layoutContent();
        return;
    }
    delete m_tableFooter.data();
    m_tableFooter = view;
    if (view != nullptr) {
        view->setParent(contentView());
        view->show();
    }
    layoutContent();
}

double TableView::contentWidth() const {
    // Zero rather than negative when the insets are wider than the view.
    return std::max(0.0, boundsSize().width() - contentInset().left - contentInset().right);
}

// Asks in a fixed order: a fixed height, meaning minimum equals maximum, then the height for this
// width, then the size hint raised to the minimum, and last the minimum alone. A view fixed at 50
// thus measures 50 even with a hint of 80. Null measures 0, so a missing header takes no room.
double TableView::measure(QWidget* view, double width) const {
    if (view == nullptr) return 0;
    if (view->minimumHeight() == view->maximumHeight()) return view->minimumHeight();
    // Cut to whole pixels as in makeCell, so the height is asked for the width the cell really
    // has.
    const int w = static_cast<int>(width);
    if (view->hasHeightForWidth()) {
        const int h = view->heightForWidth(w);
        if (h >= 0) return h;
    }
    const QSize hint = view->sizeHint();
    if (hint.height() >= 0) return std::max(hint.height(), view->minimumHeight());
    return view->minimumHeight();
}

// `exact` tells whether the height is final. A height of 0 or more counts as given, and such a row
// is not measured. A negative one calls for the estimate, or for 44 when the estimate is not above
// zero.
double TableView::rowHeightFor(IndexPath indexPath, bool& exact) {
    const double given = m_delegate != nullptr ? m_delegate->heightForRow(*this, indexPath) : m_rowHeight;
    if (given >= 0) {
        exact = true;
        return given;
    }
    exact = false;
    const double estimate =
        m_delegate != nullptr ? m_delegate->estimatedHeightForRow(*this, indexPath) : m_estimatedRowHeight;
    return estimate > 0 ? estimate : kFallbackRowHeight;
}

double TableView::newRowHeight(IndexPath indexPath, const std::string& identifier, bool& exact) {
    const double height = rowHeightFor(indexPath, exact);
    // A row without an identifier can't be looked up, so it starts from the estimate.
    if (exact || identifier.empty()) return height;
    // Measured before: a better guess than the estimate, checked again when the row comes into view.
    const auto known = m_measuredHeights.find(identifier);
    return known == m_measuredHeights.end() ? height : known->second;
}

void TableView::loadHeaderFooterHeights(Section& section, int index, const Section* previous) {
    // Given by the delegate, else the height the section had, else the estimate.
    const auto settle = [&](double given, double previousHeight, double estimate, bool& isGiven, double& height) {
        isGiven = given >= 0;
        // Keeping the earlier height spares a jump at a reload: a header estimated at 20 but
        // measured at 32 starts again at 32.
        height = isGiven ? given : previous != nullptr ? previousHeight : std::max(0.0, estimate);
    };
    if (m_delegate != nullptr) {
        settle(m_delegate->heightForHeader(*this, index), previous ? previous->headerHeight : 0,
               m_delegate->estimatedHeightForHeader(*this, index), section.headerGiven, section.headerHeight);
        settle(m_delegate->heightForFooter(*this, index), previous ? previous->footerHeight : 0,
               m_delegate->estimatedHeightForFooter(*this, index), section.footerGiven, section.footerHeight);
    } else {
        settle(m_sectionHeaderHeight, previous ? previous->headerHeight : 0, m_estimatedSectionHeaderHeight,
               section.headerGiven, section.headerHeight);
        settle(m_sectionFooterHeight, previous ? previous->footerHeight : 0, m_estimatedSectionFooterHeight,
               section.footerGiven, section.footerHeight);
    }
}

// Asks the delegate for the section's views once per stay in view and corrects the heights that
// were not given. Returns true when one of them moved by more than half a pixel, which tells
// layoutRows to make another pass. Without a view, a height that was not given becomes 0.
bool TableView::loadHeaderFooterViews(Section& section, int index, double width) {
    if (section.viewsLoaded) return false;
    section.viewsLoaded = true;
    QWidget* header = m_delegate != nullptr ? m_delegate->viewForHeader(*this, index) : nullptr;
    QWidget* footer = m_delegate != nullptr ? m_delegate->viewForFooter(*this, index) : nullptr;
    for (QWidget* view : {header, footer}) {
        if (view == nullptr) continue;
        // The delegate may hand over a new view or one taken from the pool; the latter is already
        // a child of the content view.
        if (view->parentWidget() != contentView()) view->setParent(contentView());
        view->show();
    }
    section.header = header;
    section.footer = footer;
    bool changed = false;
    auto settle = [&](bool given, QWidget* view, double& height) {
        if (given) return;
        const double measured = measure(view, width);
        if (std::abs(measured - height) > 0.5) changed = true;
        height = measured;
    };
    settle(section.headerGiven, header, section.headerHeight);
    settle(section.footerGiven, footer, section.footerHeight);
    if (changed) m_offsetsDirty = true;
    return changed;
}

// The heights stay, so the section keeps its room while its views are gone. Clearing viewsLoaded
// makes the delegate be asked again when the section comes back into view.
void TableView::releaseHeaderFooterViews(Section& section) {
    section.viewsLoaded = false;
    retireView(section.header);
    retireView(section.footer);
    section.header = nullptr;
    section.footer = nullptr;
}

// A header or footer with a reuse identifier goes to its pool. Another view waits in m_retired
// until deleteRetiredViews can tell whether the delegate handed it back.
void TableView::retireView(QWidget* view) {
    if (view == nullptr) return;
    view->hide();
    if (auto* reusable = qobject_cast<TableViewHeaderFooterView*>(view); reusable && !reusable->reuseIdentifier().empty()) {
        auto& pool = m_headerPool[reusable->reuseIdentifier()];
        // A view pooled twice would be handed to two sections at once.
        if (std::find(pool.begin(), pool.end(), reusable) == pool.end()) pool.push_back(reusable);
        return;
    }
    m_retired.emplace_back(view);
}

void TableView::deleteRetiredViews() {
    for (const auto& view : m_retired) {
        if (view.isNull()) continue;
        // A view handed back again by the delegate is still in use.
        const bool held = std::any_of(m_sections.begin(), m_sections.end(), [&](const Section& section) {
            return section.viewsLoaded && (section.header == view || section.footer == view);
        });
        // Freed from the event loop, since a layout may run inside one of the view's own event
        // handlers.
        if (!held) view->deleteLater();
    }
    m_retired.clear();
}

// Asks for the identifier and height of each row but builds no cell, so the cost grows with the
// row count. A negative count is taken as none. `previous` lends its header and footer heights
// only.
TableView::Section TableView::loadSection(int index, int rowCount, const Section* previous) {
    Section section;
    section.rowCount = std::max(0, rowCount);
    const auto count = static_cast<std::size_t>(section.rowCount);
    section.heights.resize(count);
    section.exact.resize(count);
    section.ids.resize(count);
    for (int row = 0; row < section.rowCount; ++row) {
        const IndexPath path{index, row};
        const auto r = static_cast<std::size_t>(row);
        section.ids[r] = m_dataSource != nullptr ? m_dataSource->identifierForRow(*this, path) : std::string();
        bool exact = false;
        section.heights[r] = newRowHeight(path, section.ids[r], exact);
        // A row starts as given or estimated. layoutRows turns estimated into measured, and a
        // change of width turns measured back into estimated.
        section.exact[r] = exact ? kGivenHeight : kEstimatedHeight;
    }
    loadHeaderFooterHeights(section, index, previous);
    return section;
}

void TableView::ensureLoaded() {
    if (!m_loaded) reloadData();
}

int TableView::numberOfSections() {
    ensureLoaded();
    return static_cast<int>(m_sections.size());
}

int TableView::numberOfRows(int section) {
    ensureLoaded();
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return 0;
    return m_sections[static_cast<std::size_t>(section)].rowCount;
}

// Notes the rows in view from the top one down, with their distance from the view's top edge, so
// that restoreAnchor can put one of them back in the same place. A table resting at its top notes
// none, so rows inserted there become visible. Rows without an identifier could not be found again
// and are skipped.
std::vector<TableView::Anchor> TableView::anchorsInView() {
    std::vector<Anchor> anchors;
    if (!m_loaded || isAtRestAtTop()) return anchors;
    recomputeOffsets();
    const double viewTop = contentOffset().y() + contentInset().top;
    const double viewBottom = contentOffset().y() + boundsSize().height();
    const auto path = rowAtTop();
    if (!path) return anchors;
    for (auto s = static_cast<std::size_t>(path->section); s < m_sections.size() && anchors.size() < kMaxAnchors; ++s) {
        const Section& section = m_sections[s];
        if (section.top >= viewBottom) break;
        for (auto r = s == static_cast<std::size_t>(path->section) ? static_cast<std::size_t>(path->row) : 0;
             r < section.ids.size() && section.tops[r] < viewBottom && anchors.size() < kMaxAnchors; ++r) {
            // Negative for a row partly scrolled out: one at 480 under a view top of 500 gives
            // -20.
            if (!section.ids[r].empty()) anchors.push_back({section.ids[r], section.tops[r] - viewTop});
        }
    }
    return anchors;
}

void TableView::restoreAnchor(const std::vector<Anchor>& anchors) {
    if (anchors.empty()) return;
    std::unordered_map<std::string, std::size_t> rank;
    // Filled from last to first, so that of two rows with the same identifier the upper one's rank
    // remains.
    for (std::size_t i = anchors.size(); i-- > 0;) rank[anchors[i].identifier] = i;
    std::optional<IndexPath> found;
    std::size_t best = anchors.size();
    // Looks for the surviving anchor that was nearest the top and stops early at rank 0. If A, B
    // and C were in view and A is gone, B decides.
    for (std::size_t s = 0; s < m_sections.size() && best > 0; ++s) {
        const auto& ids = m_sections[s].ids;
        for (std::size_t r = 0; r < ids.size() && best > 0; ++r) {
            if (ids[r].empty()) continue;
            if (auto hit = rank.find(ids[r]); hit != rank.end() && hit->second < best) {
                best = hit->second;
                found = IndexPath{static_cast<int>(s), static_cast<int>(r)};
            }
        }
    }
    if (!found) return;
    recomputeOffsets();
    const EdgeInsets inset = contentInset();
    const double rowTop = m_sections[static_cast<std::size_t>(found->section)].tops[static_cast<std::size_t>(found->row)];
    // Not below the resting offset at the top, so clamp's bounds stay in order when the content is
    // shorter than the view.
    const double maximum = std::max(-inset.top, m_contentHeight + inset.bottom - boundsSize().height());
    // Example with a top inset of 10: a row now at 900 that began 20 above the edge gives 900 + 20
    // - 10 = 910, so the edge lies at 920 and the row again begins 20 above it.
    const double y = std::clamp(rowTop - anchors[best].fromTop - inset.top, -inset.top, maximum);
    // A scroll animation under way goes on, moved as much.
    if (y != contentOffset().y()) shiftContentOffset(QPointF(0, y - contentOffset().y()));
}

void TableView::reloadData() {
    const std::vector<Anchor> anchors = anchorsInView();
    // Set before the delegate and the data source are called: they may query the table, and
    // ensureLoaded would then start a second reload. anchorsInView had to run first, as it needs
    // the old value and the old rows.
    m_loaded = true;

    // Shown still: the rows in view after the reload take them back without a hide and a show.
    // Last row first, so that the pool hands each row of an unchanged top its own cell again,
    // whose texts then need no new layout.
    const std::map<IndexPath, TableViewCell*> shown(m_visible);
    // Inside a layout, the layoutContent at the end returns at once, so the cells are hidden here
    // instead of waiting for its clean-up.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) recycle(it->second, it->first, m_inLayout);
    m_visible.clear();
    std::vector<Section> old = std::move(m_sections);
    std::unordered_map<std::string, std::size_t> oldByIdentifier;
    for (std::size_t s = 0; s < old.size(); ++s) {
        // Of two sections with the same identifier, emplace keeps the first.
        if (!old[s].identifier.empty()) oldByIdentifier.emplace(old[s].identifier, s);
    }
    m_sections.clear();
    // A full reload drops the selection, while applyUpdates carries it over to the row's new
    // place.
    m_selected.reset();
    if (m_dataSource != nullptr) {
        const int sections = m_dataSource->numberOfSections(*this);
        // Without the lower bound, a negative count would turn into a huge size.
        m_sections.reserve(static_cast<std::size_t>(std::max(0, sections)));
        for (int s = 0; s < sections; ++s) {
            std::string identifier = m_dataSource->identifierForSection(*this, s);
            const auto previous = identifier.empty() ? oldByIdentifier.end() : oldByIdentifier.find(identifier);
            m_sections.push_back(loadSection(s, m_dataSource->numberOfRows(*this, s),
                                             previous == oldByIdentifier.end() ? nullptr : &old[previous->second]));
            m_sections.back().identifier = std::move(identifier);
        }
    }
    // Heights of rows no longer in the table are dropped once they outnumber the rows: sifting
    // them at every reload took a third of a large list's reload.
    std::size_t rowCount = 0;
    for (const auto& section : m_sections) rowCount += section.ids.size();
    // For a table of 100 rows the sifting starts above 2 * 100 + 64 = 264 remembered heights.
    if (m_measuredHeights.size() > 2 * rowCount + kMaxAnchors) {
        std::unordered_map<std::string, double> kept;
        for (const auto& section : m_sections) {
            for (const auto& id : section.ids) {
                if (id.empty()) continue;
                if (auto found = m_measuredHeights.find(id); found != m_measuredHeights.end()) kept.insert(*found);
            }
        }
        m_measuredHeights = std::move(kept);
    }
    for (auto& section : old) {
        // Done after loadSection has read the old heights and before the layout, which can take
        // the pooled views again.
        if (section.viewsLoaded) releaseHeaderFooterViews(section);
    }
    m_offsetsDirty = true;
    // Works with heights that may still be estimates; the layout after it corrects the offset as
    // rows get measured.
    restoreAnchor(anchors);
    layoutContent();
}

// Gives sections and rows their y positions by adding up heights from the table header down. The
// sums run again only after a height changed; the table header and footer are measured at each
// call. Example: a table header of 100, a section header of 30 and two rows of 44 put the rows at
// 130 and 174 and the footer at 218.
void TableView::recomputeOffsets() {
    const double width = contentWidth();
    const double headerHeight = m_tableHeader ? measure(m_tableHeader, width) : 0;
    m_tableFooterHeight = m_tableFooter ? measure(m_tableFooter, width) : 0;
    // A new table header height shifts everything below it.
    if (headerHeight != m_tableHeaderHeight) m_offsetsDirty = true;
    m_tableHeaderHeight = headerHeight;
    if (m_offsetsDirty) {
        m_offsetsDirty = false;
        double y = m_tableHeaderHeight;
        for (auto& section : m_sections) {
            section.top = y;
            y += section.headerHeight;
            section.tops.resize(section.heights.size());
            for (std::size_t r = 0; r < section.heights.size(); ++r) {
                section.tops[r] = y;
                y += section.heights[r];
            }
            section.footerTop = y;
            y += section.footerHeight;
            section.bottom = y;
        }
    }
    m_contentHeight = (m_sections.empty() ? m_tableHeaderHeight : m_sections.back().bottom) + m_tableFooterHeight;
}

// Half a pixel of tolerance. An offset pulled beyond the top counts as being at the top.
bool TableView::isAtRestAtTop() const { return contentOffset().y() <= -contentInset().top + 0.5; }

// Needs current offsets. Skips the sections that end at or above the view's top edge, then takes
// the row under that edge, or the next row when a header or footer lies there. Null when no row
// follows.
std::optional<IndexPath> TableView::rowAtTop() const {
    const double viewTop = contentOffset().y() + contentInset().top;
    auto section = std::partition_point(m_sections.begin(), m_sections.end(),
                                        [&](const Section& s) { return s.bottom <= viewTop; });
    for (; section != m_sections.end(); ++section) {
        // With tops 100, 144 and 188 and the edge at 150, upper_bound gives 2; row 1 reaches down
        // to 188 and still shows, so the result is 1.
        auto after = std::upper_bound(section->tops.begin(), section->tops.end(), viewTop);
        auto r = static_cast<std::size_t>(after - section->tops.begin());
        if (r > 0 && section->tops[r - 1] + section->heights[r - 1] > viewTop) --r;
        if (r < section->tops.size()) {
            return IndexPath{static_cast<int>(section - m_sections.begin()), static_cast<int>(r)};
        }
    }
    return std::nullopt;
}

// Scrolls by as much as the anchor row has moved, which holds the row still on the screen: from
// 500 to 530 scrolls by 30. anchorTop then takes the new place, so that the next call corrects
// only what has moved since.
void TableView::keepAnchor(const std::optional<IndexPath>& anchor, double& anchorTop) {
    if (!anchor) return;
    const double top = m_sections[static_cast<std::size_t>(anchor->section)].tops[static_cast<std::size_t>(anchor->row)];
    if (std::abs(top - anchorTop) < 0.01) return;
    shiftContentOffset(QPointF(0, top - anchorTop));
    anchorTop = top;
}

// Takes a cell from the data source, or an empty one if it gives null, and readies it in order:
// width, selection, the delegate's willDisplay, showing. The selection comes from m_selected, as
// pooled cells were deselected.
TableViewCell* TableView::makeCell(IndexPath indexPath, double width) {
    TableViewCell* cell = m_dataSource != nullptr ? m_dataSource->cellForRow(*this, indexPath) : nullptr;
    if (cell == nullptr) cell = new TableViewCell;
    if (cell->parentWidget() != contentView()) cell->setParent(contentView());
    // Showing lays the cell out at its current size: at the table's width, that is done once.
    const int w = static_cast<int>(width);
    if (cell->width() != w) cell->resize(w, cell->height());
    cell->setSelected(m_selected == indexPath, false);
    // Called before the cell is laid out and measured, so what the delegate changes here counts in
    // the row's height.
    if (m_delegate != nullptr) m_delegate->willDisplay(*this, *cell, indexPath);
    if (cell->isHidden()) {
        cell->show();
    } else {
        // A cell taken while still shown gets no show event that would lay it out, so this must
        // happen before it is measured.
        settleLayouts(cell);
    }
    return cell;
}

// Tells the delegate first, while the cell still has its selection, then returns the cell to its
// pool. With `hide` false it stays shown and is noted in m_released for hideReleasedCells to
// settle. A cell without a reuse identifier can't be pooled, so it is hidden and freed.
void TableView::recycle(TableViewCell* cell, IndexPath indexPath, bool hide) {
    if (cell == nullptr) return;
    if (m_delegate != nullptr) m_delegate->didEndDisplaying(*this, *cell, indexPath);
    if (hide || cell->reuseIdentifier().empty()) {
        cell->hide();
    } else {
        m_released.emplace_back(cell);
    }
    if (!cell->reuseIdentifier().empty()) {
        cell->setSelected(false, false);
        m_cellPool[cell->reuseIdentifier()].push_back(cell);
    } else {
        cell->deleteLater();
    }
}

void TableView::hideReleasedCells() {
    // Needs the final m_visible: a released cell may have been taken for another row since, and
    // hiding it would blank that row. Cells freed in the meantime read as null.
    for (const auto& cell : m_released) {
        if (cell.isNull()) continue;
        const bool taken = std::any_of(m_visible.begin(), m_visible.end(),
                                       [&](const auto& visible) { return visible.second == cell.data(); });
        if (!taken) cell->hide();
    }
    m_released.clear();
}

void TableView::layoutIfNeeded() { layoutContent(); }

void TableView::layoutContent() {
    // Showing, measuring and scrolling can call back into the layout; such calls are dropped
    // rather than nested.
    if (m_inLayout) return;
    m_inLayout = true;
    // Within the flag, so a reload started here skips its own layout and the rows are laid out
    // once.
    ensureLoaded();
    layoutRows();
    m_inLayout = false;
}

// The steps build on each other: positions, an anchor row, release of cells out of view, then up
// to six passes that take cells for the rows in view and measure them. Leftover cells and headers
// are given up only after the passes, and geometry is set last, from the final positions. `wanted`
// gathers the cells used in the passes and becomes m_visible.
void TableView::layoutRows() {
    const double width = contentWidth();
    std::map<IndexPath, TableViewCell*> wanted;
    // A hidden table has no size worth building cells for; it does so when shown.
    const int passes = isVisible() ? kLayoutPasses : 0;
    if (passes == 0) {
        // The cells are carried over untouched and nothing is measured; only positions, geometry
        // and content size are brought up to date.
        wanted = std::move(m_visible);
        m_visible.clear();
    }
    if (passes > 0 && width != m_measuredWidth) {
        // Rows measured at another width (before a scroll bar came or went) may wrap otherwise
        // now: each is measured again when in view.
        for (auto& section : m_sections) {
            for (auto& exact : section.exact) {
                // Given heights stay as they are. A measured one is kept as an estimate, which
                // holds positions roughly right until the row is measured again.
                if (exact == kMeasuredHeight) exact = kEstimatedHeight;
            }
        }
        m_measuredHeights.clear();
        m_measuredWidth = width;
    }
    recomputeOffsets();
    // The row at the top stays where it is while the rows and headers above it get measured
    // (the list resting at its top stays there).
    std::optional<IndexPath> anchor = passes > 0 && !isAtRestAtTop() ? rowAtTop() : std::nullopt;
    double anchorTop = anchor ? m_sections[static_cast<std::size_t>(anchor->section)].tops[static_cast<std::size_t>(anchor->row)] : 0;
    // Cells of rows now out of view go back to the pool first, still shown, so that the rows
    // coming into view take them without a hide and a show, each of which goes through every
    // widget of the cell; those left over are hidden at the end.
    if (passes > 0) {
        // An offset of 500 in a view 600 high makes the range 440 to 1160.
        const double top = contentOffset().y() - kOverscan;
        const double bottom = contentOffset().y() + boundsSize().height() + kOverscan;
        for (auto visible = m_visible.begin(); visible != m_visible.end();) {
            const auto& [path, cell] = *visible;
            const Section& section = m_sections[static_cast<std::size_t>(path.section)];
            const double rowTop = section.tops[static_cast<std::size_t>(path.row)];
            const double rowBottom = rowTop + section.heights[static_cast<std::size_t>(path.row)];
            // Cells without an identifier stay for now, since recycling would free them although a
            // pass may still want their row.
            if (cell == nullptr || cell->reuseIdentifier().empty() || (rowBottom >= top && rowTop <= bottom)) {
                ++visible;
                continue;
            }
            recycle(cell, path, false);
            visible = m_visible.erase(visible);
        }
    }
    std::vector<char> inView;
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0) {
            // The last pass changed heights: positions are renewed first, then the view follows
            // the anchor.
            recomputeOffsets();
            keepAnchor(anchor, anchorTop);
        }
        const double top = contentOffset().y() - kOverscan;
        const double bottom = contentOffset().y() + boundsSize().height() + kOverscan;
        inView.assign(m_sections.size(), 0);
        bool changed = false;
        // How far the rows measured so far in this pass move the ones below them, so that rows
        // pushed out of view by a taller row above get no cell. Above the anchor a change moves
        // the view as much, which leaves the rows in it where they are.
        double drift = 0;
        // A change counts as drift only where it moves rows relative to the anchor. The anchor
        // row's own height moves the rows after it. Its section's header lies above it and does
        // not count, while that section's footer does. Example without an anchor: a row estimated
        // at 44 measures 144, so a row stored at 700 is treated as at 800 and gets no cell when
        // the range ends at 760.
        const auto rowMoves = [&](IndexPath path) { return !anchor || *anchor <= path; };
        const auto headerMoves = [&](std::size_t s) { return !anchor || static_cast<std::size_t>(anchor->section) < s; };
        const auto footerMoves = [&](std::size_t s) { return !anchor || static_cast<std::size_t>(anchor->section) <= s; };
        auto first = std::partition_point(m_sections.begin(), m_sections.end(),
                                          [&](const Section& section) { return section.bottom < top; });
        for (auto s = static_cast<std::size_t>(first - m_sections.begin()); s < m_sections.size(); ++s) {
            Section& section = m_sections[s];
            // Sections lie in order, so the first one starting below the range ends the pass.
            if (section.top + drift > bottom) break;
            inView[s] = 1;
            const double headerBefore = section.headerHeight;
            const double footerBefore = section.footerHeight;
            // Loaded before the rows are looked at, since a corrected header height shifts them.
            if (loadHeaderFooterViews(section, static_cast<int>(s), width)) changed = true;
            if (headerMoves(s)) drift += section.headerHeight - headerBefore;
            // The stored tops lag behind by the drift, so the searched position is moved instead.
            // The search starts one row early, as that row may reach into the range; the loop
            // skips it if it ends above.
            auto after = std::upper_bound(section.tops.begin(), section.tops.end(), top - drift);
            std::size_t r = after == section.tops.begin() ? 0 : static_cast<std::size_t>(after - section.tops.begin()) - 1;
            for (; r < section.tops.size() && section.tops[r] + drift <= bottom; ++r) {
                if (section.tops[r] + drift + section.heights[r] < top) continue;
                const IndexPath path{static_cast<int>(s), static_cast<int>(r)};
                TableViewCell* cell = nullptr;
                // A cell comes from an earlier pass, else from the last layout, else from the data
                // source. Taking it out of m_visible leaves behind just the cells to recycle.
                if (auto kept = wanted.find(path); kept != wanted.end()) {
                    cell = kept->second;
                } else if (auto visible = m_visible.find(path); visible != m_visible.end()) {
                    cell = visible->second;
                    m_visible.erase(visible);
                } else {
                    cell = makeCell(path, width);
                }
                wanted[path] = cell;
                if (section.exact[r] == kEstimatedHeight) {
                    const double measured = measure(cell, width);
                    // Later passes and layouts then skip this row until a reload or a new width.
                    section.exact[r] = kMeasuredHeight;
                    // Remembered by identifier, so that a later reload starts this row at its real
                    // height.
                    if (!section.ids[r].empty()) m_measuredHeights[section.ids[r]] = measured;
                    if (std::abs(measured - section.heights[r]) > 0.5) {
                        if (rowMoves(path)) drift += measured - section.heights[r];
                        section.heights[r] = measured;
                        m_offsetsDirty = true;
                        changed = true;
                    }
                }
            }
            if (footerMoves(s)) drift += section.footerHeight - footerBefore;
        }
        // No height moved, so the positions used in this pass hold. Otherwise other rows may now
        // be in view, and the next pass looks for them.
        if (!changed) break;
    }
    // What is left here was wanted by no pass. For a hidden table the map is already empty, so
    // nothing is recycled.
    for (auto& [path, cell] : m_visible) recycle(cell, path);
    m_visible = std::move(wanted);
    hideReleasedCells();
    if (passes > 0) {
        for (std::size_t s = 0; s < m_sections.size(); ++s) {
            // inView carries the marks of the last pass alone, so a section that earlier passes
            // reached but the last one did not gives up its views.
            if (m_sections[s].viewsLoaded && (s >= inView.size() || !inView[s])) releaseHeaderFooterViews(m_sections[s]);
        }
        // After the release above, when each section either holds its views or has given them up.
        deleteRetiredViews();
    }

    recomputeOffsets();
    keepAnchor(anchor, anchorTop);
    for (auto& [path, cell] : m_visible) {
        const Section& section = m_sections[static_cast<std::size_t>(path.section)];
        const auto r = static_cast<std::size_t>(path.row);
        // Positions are fractional while widgets need whole pixels, so rounding is left to this
        // last step.
        cell->setGeometry(QRect(0, static_cast<int>(std::lround(section.tops[r])), static_cast<int>(width),
                                static_cast<int>(std::lround(section.heights[r]))));
    }
    // Headers of a plain table stay at the top of the visible area while their section scrolls under it.
    const double pinnedTop = contentOffset().y() + contentInset().top;
    for (const auto& section : m_sections) {
        if (!section.viewsLoaded) continue;
        if (section.header) {
            double y = section.top;
            if (m_style == TableViewStyle::plain) {
                // The header follows the view's top edge, but not above its section's start nor
                // into its footer. With the section at 100, a header of 30 and the footer at 400,
                // an edge at 250 puts it at 250, and one at 390 puts it at 370.
                y = std::clamp(pinnedTop, section.top, std::max(section.top, section.footerTop - section.headerHeight));
            }
            section.header->setGeometry(QRect(0, static_cast<int>(std::lround(y)), static_cast<int>(width),
                                              static_cast<int>(std::lround(section.headerHeight))));
            section.header->setVisible(section.headerHeight > 0);
            // Raised above the cells, which scroll beneath it.
            section.header->raise();
        }
        if (section.footer) {
            section.footer->setGeometry(QRect(0, static_cast<int>(std::lround(section.footerTop)),
                                              static_cast<int>(width),
                                              static_cast<int>(std::lround(section.footerHeight))));
            section.footer->setVisible(section.footerHeight > 0);
        }
    }
    if (m_tableHeader) {
        m_tableHeader->setGeometry(QRect(0, 0, static_cast<int>(width), static_cast<int>(m_tableHeaderHeight)));
    }
    if (m_tableFooter) {
        m_tableFooter->setGeometry(QRect(0, static_cast<int>(std::lround(m_contentHeight - m_tableFooterHeight)),
                                         static_cast<int>(width), static_cast<int>(m_tableFooterHeight)));
    }
    // The base class runs its layout last, when the content has its new size.
    setContentSize(QSizeF(width, m_contentHeight));
    ScrollView::layoutContent();
}

// Null for a row that has no cell at present, which includes valid rows out of view. Rows in the
// margin around the view do have one.
TableViewCell* TableView::cellForRow(IndexPath indexPath) const {
    auto found = m_visible.find(indexPath);
    return found == m_visible.end() ? nullptr : found->second;
}

std::vector<TableViewCell*> TableView::visibleCells() const {
    std::vector<TableViewCell*> cells;
    for (const auto& path : indexPathsForVisibleRows()) cells.push_back(m_visible.at(path));
    return cells;
}

// Leaves out the cells kept in the margin around the view: a row must overlap the visible bounds,
// and touching an edge is not enough. The map's order makes the result run from top to bottom.
std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    const double top = contentOffset().y();
    const double bottom = top + boundsSize().height();
    for (const auto& [path, cell] : m_visible) {
        const Section& section = m_sections[static_cast<std::size_t>(path.section)];
        const double rowTop = section.tops[static_cast<std::size_t>(path.row)];
        const double rowBottom = rowTop + section.heights[static_cast<std::size_t>(path.row)];
        if (rowBottom > top && rowTop < bottom) paths.push_back(path);
    }
    return paths;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const {
    for (const auto& [path, visible] : m_visible) {
        if (visible == cell) return path;
    }
    return std::nullopt;
}

// Takes a point in content coordinates. A point on a header or a footer, or outside the sections,
// gives null. On the border of two rows the lower one is meant, since a row includes its top and
// excludes its bottom.
std::optional<IndexPath> TableView::indexPathForRow(QPointF point) {
    ensureLoaded();
    recomputeOffsets();
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const Section& section = m_sections[s];
        if (point.y() < section.top || point.y() >= section.bottom) continue;
        auto after = std::upper_bound(section.tops.begin(), section.tops.end(), point.y());
        if (after == section.tops.begin()) return std::nullopt;
        const auto r = static_cast<std::size_t>(after - section.tops.begin()) - 1;
        if (point.y() < section.tops[r] + section.heights[r]) return IndexPath{static_cast<int>(s), static_cast<int>(r)};
        return std::nullopt;
    }
    return std::nullopt;
}

// An empty rectangle when there is no such row. For a row that has not been in view yet, place and
// height may rest on estimates.
QRectF TableView::rectForRow(IndexPath indexPath) {
    ensureLoaded();
    recomputeOffsets();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(m_sections.size())) return {};
    const Section& section = m_sections[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.row < 0 || indexPath.row >= section.rowCount) return {};
    const auto r = static_cast<std::size_t>(indexPath.row);
    return QRectF(0, section.tops[r], contentWidth(), section.heights[r]);
}

// The header's own place in the content, not the spot where a plain table pins it while scrolling.
QRectF TableView::rectForHeader(int index) {
    ensureLoaded();
    recomputeOffsets();
    if (index < 0 || index >= static_cast<int>(m_sections.size())) return {};
    const Section& section = m_sections[static_cast<std::size_t>(index)];
    return QRectF(0, section.top, contentWidth(), section.headerHeight);
}

// Also null while the section is out of view, since its views are released then.
QWidget* TableView::headerView(int section) const {
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return nullptr;
    return m_sections[static_cast<std::size_t>(section)].header;
}

QWidget* TableView::footerView(int section) const {
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return nullptr;
    return m_sections[static_cast<std::size_t>(section)].footer;
}

void TableView::scrollToRow(IndexPath indexPath, TableViewScrollPosition position, bool animated) {
    // Worked out by a function rather than once, because the jumps below measure rows and so
    // change the answer.
    auto targetOffset = [&]() -> std::optional<QPointF> {
        const QRectF row = rectForRow(indexPath);
        if (row.isNull()) return std::nullopt;
        const EdgeInsets inset = contentInset();
        const double visible = boundsSize().height() - inset.top - inset.bottom;
        const double current = contentOffset().y();
        // A plain table's header stays pinned over the top of its section: a row brought to the
        // top goes just below it.
        const double pinned = m_style == TableViewStyle::plain ? rectForHeader(indexPath.section).height() : 0;
        double y = current;
        // Example without insets, with a view 600 high, a pinned header of 30 and a row from 1000
        // to 1044: top gives 970, middle 1022 - 300 = 722 and bottom 1044 - 600 = 444.
        switch (position) {
        case TableViewScrollPosition::top: y = row.top() - inset.top - pinned; break;
        case TableViewScrollPosition::middle: y = row.center().y() - visible / 2 - inset.top; break;
        case TableViewScrollPosition::bottom: y = row.bottom() - visible - inset.top; break;
        case TableViewScrollPosition::none:
            // Scrolls by the least amount, and only when the row is cut off above or below. A row
            // fully in view leaves the offset unchanged.
            if (row.top() < current + inset.top + pinned) {
                y = row.top() - inset.top - pinned;
            } else if (row.bottom() > current + inset.top + visible) {
                y = row.bottom() - visible - inset.top;
            }
            break;
        }
        const double maximum = std::max(-inset.top, m_contentHeight + inset.bottom - boundsSize().height());
        return QPointF(contentOffset().x(), std::clamp(y, -inset.top, maximum));
    };
    auto target = targetOffset();
    if (!target) {
        qWarning("TableView::scrollToRow: no row at %s", indexPath.description().c_str());
        return;
    }
    if (animated) {
        setContentOffset(*target, true);
        return;
    }
    // Rows measured on the way in may shift the target; settle it.
    setContentOffset(*target, false);
    // Ends once the target equals the offset, and after four tries at the latest, so a target that
    // keeps moving can't loop on.
    for (int pass = 0; pass < 4; ++pass) {
        auto settled = targetOffset();
        if (!settled || *settled == contentOffset()) break;
        setContentOffset(*settled, false);
    }
}

void TableView::contentTapped(QPointF point) {
    if (!m_allowsSelection) return;
    auto path = indexPathForRow(point);
    if (!path) return;
    // Selected before the delegate is told, so didSelectRow can already read or clear the
    // selection. selectRow does not call the delegate, which keeps a selection made by code
    // silent.
    selectRow(path, false, TableViewScrollPosition::none);
    if (m_delegate != nullptr) m_delegate->didSelectRow(*this, *path);
}

// At most one row is selected, and null clears it. The path is kept even if the row has no cell
// now: makeCell applies it when the row comes into view.
void TableView::selectRow(std::optional<IndexPath> indexPath, bool animated, TableViewScrollPosition position) {
    if (m_selected) {
        if (TableViewCell* cell = cellForRow(*m_selected)) cell->setSelected(false, animated);
    }
    m_selected = indexPath;
    if (!indexPath) return;
    if (TableViewCell* cell = cellForRow(*indexPath)) cell->setSelected(true, animated);
    if (position != TableViewScrollPosition::none) scrollToRow(*indexPath, position, animated);
}

void TableView::deselectRow(IndexPath indexPath, bool animated) {
    // A path other than the selected one changes nothing.
    if (m_selected != indexPath) return;
    if (TableViewCell* cell = cellForRow(indexPath)) cell->setSelected(false, animated);
    m_selected.reset();
}

// Batch updates.

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion) {
    // The old counts must be in m_sections before `updates` runs, because mapUpdates compares them
    // with the data source's counts afterwards.
    ensureLoaded();
    // The outermost batch starts a fresh record. Nested batches and single calls such as
    // insertRows add to it, and the whole is applied once when the depth is back at 0.
    if (m_batchDepth == 0) m_pending = PendingUpdates{};
    ++m_batchDepth;
    if (updates) updates();
    --m_batchDepth;
    if (m_batchDepth > 0) {
        // A nested batch reports at once; its changes are applied with the outermost one.
        if (completion) completion(true);
        return;
    }
    // Taken out and cleared before it is applied, so an update made from a callback begins a batch
    // of its own.
    PendingUpdates pending = std::move(*m_pending);
    m_pending.reset();
    applyUpdates(pending);
    if (!completion) return;
    // The completion comes after the same duration that applyUpdates gives the fade of new rows.
    Animations::animate(this, Animations::transitionDuration, {}, QEasingCurve::InOutQuad,
                        [completion = std::move(completion)](bool finished) { completion(finished); });
}

// Lets a single insertRows or moveRow call act as a batch of its own; within performBatchUpdates
// it just joins the open record. Outside one, the data source must already hold the new data,
// since endImplicitBatch applies the change and asks for the counts.
void TableView::beginImplicitBatch() {
    ensureLoaded();
    if (m_batchDepth == 0) m_pending = PendingUpdates{};
    ++m_batchDepth;
}

void TableView::endImplicitBatch() {
    if (--m_batchDepth > 0) return;
    PendingUpdates pending = std::move(*m_pending);
    m_pending.reset();
    applyUpdates(pending);
}

void TableView::insertRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    // Inserted paths are positions in the table after the batch. A path given twice counts once,
    // as the record is a set.
    m_pending->insertedRows.insert(indexPaths.begin(), indexPaths.end());
    endImplicitBatch();
}

void TableView::deleteRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    // Deleted paths are positions in the table before the batch, whatever else the batch inserts.
    m_pending->deletedRows.insert(indexPaths.begin(), indexPaths.end());
    endImplicitBatch();
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    // Positions before the batch, as for deletions.
    m_pending->reloadedRows.insert(indexPaths.begin(), indexPaths.end());
    endImplicitBatch();
}

void TableView::moveRow(IndexPath from, IndexPath to) {
    beginImplicitBatch();
    // `from` is a position before the batch and `to` one after it. A second move of the same row
    // replaces the first.
    m_pending->movedRows[from] = to;
    endImplicitBatch();
}

void TableView::insertSections(const std::vector<int>& sections, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    // Sections follow the rule of the rows: insertions count in the new table, deletions and
    // reloads in the old one.
    m_pending->insertedSections.insert(sections.begin(), sections.end());
    endImplicitBatch();
}

void TableView::deleteSections(const std::vector<int>& sections, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    m_pending->deletedSections.insert(sections.begin(), sections.end());
    endImplicitBatch();
}

void TableView::reloadSections(const std::vector<int>& sections, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    m_pending->reloadedSections.insert(sections.begin(), sections.end());
    endImplicitBatch();
}

void TableView::moveSection(int from, int to) {
    beginImplicitBatch();
    m_pending->movedSections[from] = to;
    endImplicitBatch();
}

// Finds the old section or row that each new one comes from, without changing the table. Returns
// false when an index is out of range or the recorded changes do not explain the new counts; the
// caller then reloads all. A null origin means content to be made anew.
bool TableView::mapUpdates(const PendingUpdates& updates, const std::vector<int>& newCounts,
                           std::vector<std::optional<int>>& sectionOrigins,
                           std::vector<std::vector<Origin>>& rowOrigins) const {
    const int oldSectionCount = static_cast<int>(m_sections.size());
    const int newSectionCount = static_cast<int>(newCounts.size());

    // Sections: inserted and moved-to slots are taken; the remaining old sections fill the rest in order.
    sectionOrigins.assign(static_cast<std::size_t>(newSectionCount), std::nullopt);
    std::vector<char> taken(static_cast<std::size_t>(newSectionCount), 0);
    for (int s : updates.insertedSections) {
        if (s < 0 || s >= newSectionCount) return false;
        taken[static_cast<std::size_t>(s)] = 1;
    }
    for (const auto& [from, to] : updates.movedSections) {
        if (from < 0 || from >= oldSectionCount || to < 0 || to >= newSectionCount) return false;
        // A slot can't be filled twice, and a deleted section can't also move.
        if (taken[static_cast<std::size_t>(to)] || updates.deletedSections.count(from)) return false;
        taken[static_cast<std::size_t>(to)] = 1;
        sectionOrigins[static_cast<std::size_t>(to)] = from;
    }
    int nextNew = 0;
    // Example: of sections 0, 1 and 2, section 1 is deleted and one is inserted at 0. Slot 0 is
    // taken, so old 0 goes to slot 1 and old 2 to slot 2, which fits a new count of 3.
    for (int s = 0; s < oldSectionCount; ++s) {
        if (updates.deletedSections.count(s) || updates.movedSections.count(s)) continue;
        while (nextNew < newSectionCount && taken[static_cast<std::size_t>(nextNew)]) ++nextNew;
        if (nextNew >= newSectionCount) return false;
        sectionOrigins[static_cast<std::size_t>(nextNew++)] = s;
    }
    while (nextNew < newSectionCount && taken[static_cast<std::size_t>(nextNew)]) ++nextNew;
    // A free slot left over means more new sections than the changes explain; the loop above has
    // already caught too few.
    if (nextNew != newSectionCount) return false;

    // Rows of each surviving section: inserted and moved-to slots are taken; the rows that
    // stay fill the rest in order. Reloaded rows keep their place but not their cell.
    std::map<int, int> movedOutOf;
    for (const auto& [from, to] : updates.movedRows) {
        if (from.section < 0 || from.section >= oldSectionCount) return false;
        if (from.row < 0 || from.row >= m_sections[static_cast<std::size_t>(from.section)].rowCount) return false;
        ++movedOutOf[from.section];
    }
    rowOrigins.assign(static_cast<std::size_t>(newSectionCount), {});
    for (int n = 0; n < newSectionCount; ++n) {
        auto& origins = rowOrigins[static_cast<std::size_t>(n)];
        const int count = newCounts[static_cast<std::size_t>(n)];
        origins.assign(static_cast<std::size_t>(count), std::nullopt);
        const std::optional<int> origin = sectionOrigins[static_cast<std::size_t>(n)];
        std::vector<char> rowTaken(static_cast<std::size_t>(count), 0);
        for (const auto& path : updates.insertedRows) {
            if (path.section != n) continue;
            if (path.row < 0 || path.row >= count) return false;
            rowTaken[static_cast<std::size_t>(path.row)] = 1;
        }
        for (const auto& [from, to] : updates.movedRows) {
            if (to.section != n) continue;
            if (to.row < 0 || to.row >= count || rowTaken[static_cast<std::size_t>(to.row)]) return false;
            rowTaken[static_cast<std::size_t>(to.row)] = 1;
            // A row moved out of a deleted or reloaded section fills its slot but has no origin,
            // so it gets a fresh cell.
            if (!updates.deletedSections.count(from.section) && !updates.reloadedSections.count(from.section)) {
                origins[static_cast<std::size_t>(to.row)] = from;
            }
        }
        if (!origin) {
            // A new section: everything in it is new, apart from rows moved into it.
            continue;
        }
        // A section reloaded whole takes whatever rows it now has, all of them fresh.
        if (updates.reloadedSections.count(*origin) > 0) continue;
        const int oldCount = m_sections[static_cast<std::size_t>(*origin)].rowCount;
        int next = 0;
        // Example: of three rows, row 1 is deleted and one is inserted at 2. Slot 2 is taken, so
        // old 0 stays at 0 and old 2 becomes row 1, which fits a new count of 3.
        for (int r = 0; r < oldCount; ++r) {
            const IndexPath old{*origin, r};
            if (updates.deletedRows.count(old) || updates.movedRows.count(old)) continue;
            while (next < count && rowTaken[static_cast<std::size_t>(next)]) ++next;
            if (next >= count) return false;
            const bool fresh = updates.reloadedRows.count(old) > 0;
            origins[static_cast<std::size_t>(next++)] = fresh ? Origin{} : Origin{old};
        }
        while (next < count && rowTaken[static_cast<std::size_t>(next)]) ++next;
        // As with the sections, too few slots fail inside the loop and too many fail here.
        if (next != count) return false;
    }
    return true;
}

// Carries state from the old sections to the new by the origins from mapUpdates. Surviving rows
// keep height, identifier, cell and selection; only the other rows are asked for again. Counts are
// read and checked before anything is changed, so a mismatch can still fall back to a full reload.
void TableView::applyUpdates(const PendingUpdates& updates) {
    if (m_dataSource == nullptr) {
        reloadData();
        return;
    }
    std::vector<int> newCounts;
    const int sectionCount = m_dataSource->numberOfSections(*this);
    for (int s = 0; s < sectionCount; ++s) newCounts.push_back(std::max(0, m_dataSource->numberOfRows(*this, s)));

    std::vector<std::optional<int>> sectionOrigins;
    std::vector<std::vector<Origin>> rowOrigins;
    if (!mapUpdates(updates, newCounts, sectionOrigins, rowOrigins)) {
        qWarning("TableView: the batch update does not match the data source's counts; reloading all rows");
        reloadData();
        return;
    }

    // Taken while m_sections and the scroll offset still describe the old rows.
    const std::vector<Anchor> anchors = anchorsInView();
    std::vector<Section> old = std::move(m_sections);
    std::map<IndexPath, TableViewCell*> oldVisible = std::move(m_visible);
    m_visible.clear();
    m_sections.clear();
    std::optional<IndexPath> oldSelected = m_selected;
    m_selected.reset();

    std::map<IndexPath, IndexPath> survivors;  // old -> new, for rows that keep their cell
    std::set<IndexPath> kept;                  // their new positions
    for (int n = 0; n < sectionCount; ++n) {
        const std::optional<int> origin = sectionOrigins[static_cast<std::size_t>(n)];
        const auto& origins = rowOrigins[static_cast<std::size_t>(n)];
        Section section;
        section.rowCount = newCounts[static_cast<std::size_t>(n)];
        section.identifier = m_dataSource->identifierForSection(*this, n);
        section.heights.resize(origins.size());
        section.exact.resize(origins.size());
        section.ids.resize(origins.size());
        for (std::size_t r = 0; r < origins.size(); ++r) {
            const IndexPath path{n, static_cast<int>(r)};
            if (origins[r]) {
                Section& from = old[static_cast<std::size_t>(origins[r]->section)];
                const auto row = static_cast<std::size_t>(origins[r]->row);
                section.heights[r] = from.heights[row];
                section.exact[r] = from.exact[row];
                // Can be moved out, since an old row is the origin of one new row at most.
                section.ids[r] = std::move(from.ids[row]);
                survivors[*origins[r]] = path;
                kept.insert(path);
                // The selection follows its row. A selected row that was deleted or reloaded has
                // no survivor, so the selection stays cleared.
                if (oldSelected == origins[r]) m_selected = path;
            } else {
                section.ids[r] = m_dataSource->identifierForRow(*this, path);
                bool exact = false;
                section.heights[r] = newRowHeight(path, section.ids[r], exact);
                section.exact[r] = exact ? kGivenHeight : kEstimatedHeight;
            }
        }
        const bool keepsHeader = origin && !updates.reloadedSections.count(*origin);
        if (keepsHeader) {
            Section& from = old[static_cast<std::size_t>(*origin)];
            section.viewsLoaded = from.viewsLoaded;
            section.header = from.header;
            section.footer = from.footer;
            section.headerHeight = from.headerHeight;
            section.footerHeight = from.footerHeight;
            section.headerGiven = from.headerGiven;
            section.footerGiven = from.footerGiven;
            // The old section gives up its views, or the release loop below would pool or retire
            // headers that are still in use.
            from.viewsLoaded = false;
            from.header = nullptr;
            from.footer = nullptr;
        } else {
            // Built again when in view; a reloaded section's heights are the best guess meanwhile.
            loadHeaderFooterHeights(section, n, origin ? &old[static_cast<std::size_t>(*origin)] : nullptr);
        }
        m_sections.push_back(std::move(section));
    }
    for (auto& [path, cell] : oldVisible) {
        auto survivor = survivors.find(path);
        if (survivor != survivors.end()) {
            // Entered under the row's new path, where layoutRows finds it and moves it without
            // asking the data source for a cell.
            m_visible[survivor->second] = cell;
        } else {
            recycle(cell, path);
        }
    }
    for (auto& section : old) {
        // Views still held here belong to deleted or reloaded sections.
        if (section.viewsLoaded) releaseHeaderFooterViews(section);
    }
    // The new sections have no positions yet; the flag makes restoreAnchor and the layout work
    // them out.
    m_offsetsDirty = true;
    restoreAnchor(anchors);
    layoutContent();
    if (!Animations::areEnabled()) return;
    // New and reloaded rows fade in; the others keep their cells and simply move.
    for (auto& [path, cell] : m_visible) {
        // Checked by new position, so a kept row that only now came into view does not fade.
        if (kept.count(path) == 0) Animations::fadeIn(cell, cell, Animations::transitionDuration);
    }
}

}  // namespace platform::ui
