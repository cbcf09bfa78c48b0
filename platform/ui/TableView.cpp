#include "platform/ui/TableView.h"

#include "platform/ui/Animations.h"

#include <QtCore/QDebug>
#include <QtWidgets/QGraphicsOpacityEffect>

#include <algorithm>
#include <cmath>

namespace platform::ui {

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

namespace {
// Rows just outside the visible area get cells too, so short scrolls show no gap.
constexpr double kOverscan = 60;
// Rows whose height is neither given nor estimated.
constexpr double kFallbackRowHeight = 44;
}  // namespace

TableView::TableView(TableViewStyle style, QWidget* parent) : ScrollView(parent), m_style(style) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TableView::~TableView() {
    // Cells and headers are children of the content view and go with it.
    m_visible.clear();
}

void TableView::setDataSource(TableViewDataSource* dataSource) {
    m_dataSource = dataSource;
    m_loaded = false;
    layoutContent();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    m_delegate = delegate;
    setScrollDelegate(delegate);
    m_loaded = false;
    layoutContent();
}

void TableView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    m_cellFactories[reuseIdentifier] = std::move(factory);
}

void TableView::registerHeaderFooter(const std::string& reuseIdentifier, HeaderFooterFactory factory) {
    m_headerFactories[reuseIdentifier] = std::move(factory);
}

TableViewCell* TableView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath /*indexPath*/) {
    auto& pool = m_cellPool[reuseIdentifier];
    if (!pool.empty()) {
        TableViewCell* cell = pool.back();
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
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
    if (m_tableHeader == view) {
        layoutContent();
        return;
    }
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
    return std::max(0.0, boundsSize().width() - contentInset().left - contentInset().right);
}

double TableView::measure(QWidget* view, double width) const {
    if (view == nullptr) return 0;
    if (view->minimumHeight() == view->maximumHeight()) return view->minimumHeight();
    const int w = static_cast<int>(width);
    if (view->hasHeightForWidth()) {
        const int h = view->heightForWidth(w);
        if (h >= 0) return h;
    }
    const QSize hint = view->sizeHint();
    if (hint.height() >= 0) return std::max(hint.height(), view->minimumHeight());
    return view->minimumHeight();
}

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

void TableView::loadHeaderFooter(Section& section, int index) {
    QWidget* header = m_delegate != nullptr ? m_delegate->viewForHeader(*this, index) : nullptr;
    QWidget* footer = m_delegate != nullptr ? m_delegate->viewForFooter(*this, index) : nullptr;
    for (QWidget* view : {header, footer}) {
        if (view == nullptr) continue;
        view->setParent(contentView());
        view->show();
    }
    section.header = header;
    section.footer = footer;
    const double width = contentWidth();
    const double headerHeight = m_delegate != nullptr ? m_delegate->heightForHeader(*this, index) : m_sectionHeaderHeight;
    const double footerHeight = m_delegate != nullptr ? m_delegate->heightForFooter(*this, index) : m_sectionFooterHeight;
    section.headerHeight = headerHeight >= 0 ? headerHeight : measure(header, width);
    section.footerHeight = footerHeight >= 0 ? footerHeight : measure(footer, width);
}

void TableView::releaseHeaderFooter(QWidget* view) {
    if (view == nullptr) return;
    // A view handed back again by the delegate is still in use.
    for (const auto& section : m_sections) {
        if (section.header == view || section.footer == view) return;
    }
    view->hide();
    if (auto* reusable = qobject_cast<TableViewHeaderFooterView*>(view); reusable && !reusable->reuseIdentifier().empty()) {
        m_headerPool[reusable->reuseIdentifier()].push_back(reusable);
        return;
    }
    view->deleteLater();
}

TableView::Section TableView::loadSection(int index, int rowCount) {
    Section section;
    section.rowCount = std::max(0, rowCount);
    section.heights.resize(static_cast<std::size_t>(section.rowCount));
    section.exact.resize(static_cast<std::size_t>(section.rowCount));
    for (int row = 0; row < section.rowCount; ++row) {
        bool exact = false;
        section.heights[static_cast<std::size_t>(row)] = rowHeightFor({index, row}, exact);
        section.exact[static_cast<std::size_t>(row)] = exact;
    }
    loadHeaderFooter(section, index);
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

void TableView::reloadData() {
    m_loaded = true;
    for (auto& [path, cell] : std::map<IndexPath, TableViewCell*>(m_visible)) recycle(cell, path);
    m_visible.clear();
    std::vector<QWidget*> oldViews;
    for (const auto& section : m_sections) {
        oldViews.push_back(section.header);
        oldViews.push_back(section.footer);
    }
    m_sections.clear();
    m_selected.reset();
    if (m_dataSource != nullptr) {
        const int sections = m_dataSource->numberOfSections(*this);
        for (int s = 0; s < sections; ++s) {
            m_sections.push_back(Section{});
            m_sections.back() = loadSection(s, m_dataSource->numberOfRows(*this, s));
        }
    }
    for (QWidget* view : oldViews) releaseHeaderFooter(view);
    layoutContent();
}

void TableView::recomputeOffsets() {
    const double width = contentWidth();
    m_tableHeaderHeight = m_tableHeader ? measure(m_tableHeader, width) : 0;
    m_tableFooterHeight = m_tableFooter ? measure(m_tableFooter, width) : 0;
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
    m_contentHeight = y + m_tableFooterHeight;
}

TableViewCell* TableView::makeCell(IndexPath indexPath) {
    TableViewCell* cell = m_dataSource != nullptr ? m_dataSource->cellForRow(*this, indexPath) : nullptr;
    if (cell == nullptr) cell = new TableViewCell;
    if (cell->parentWidget() != contentView()) cell->setParent(contentView());
    cell->setSelected(m_selected == indexPath, false);
    if (m_delegate != nullptr) m_delegate->willDisplay(*this, *cell, indexPath);
    cell->show();
    return cell;
}

void TableView::recycle(TableViewCell* cell, IndexPath indexPath) {
    if (cell == nullptr) return;
    if (m_delegate != nullptr) m_delegate->didEndDisplaying(*this, *cell, indexPath);
    cell->hide();
    if (!cell->reuseIdentifier().empty()) {
        cell->setSelected(false, false);
        m_cellPool[cell->reuseIdentifier()].push_back(cell);
    } else {
        cell->deleteLater();
    }
}

void TableView::layoutIfNeeded() { layoutContent(); }

void TableView::layoutContent() {
    if (m_inLayout) return;
    m_inLayout = true;
    ensureLoaded();
    layoutRows();
    m_inLayout = false;
}

void TableView::layoutRows() {
    const double width = contentWidth();
    const double top = contentOffset().y() - kOverscan;
    const double bottom = contentOffset().y() + boundsSize().height() + kOverscan;
    std::map<IndexPath, TableViewCell*> wanted;

    // Rows coming into view are measured, which moves the rows below them; a few
    // passes settle it.
    // A hidden table has no size worth building cells for; it does so when shown.
    const int passes = isVisible() ? 4 : 0;
    if (passes == 0) {
        wanted = std::move(m_visible);
        m_visible.clear();
    }
    for (int pass = 0; pass < passes; ++pass) {
        recomputeOffsets();
        bool changed = false;
        for (std::size_t s = 0; s < m_sections.size(); ++s) {
            Section& section = m_sections[s];
            if (section.bottom < top || section.top > bottom) continue;
            auto first = std::upper_bound(section.tops.begin(), section.tops.end(), top);
            std::size_t r = first == section.tops.begin() ? 0 : static_cast<std::size_t>(first - section.tops.begin()) - 1;
            for (; r < section.tops.size() && section.tops[r] <= bottom; ++r) {
                if (section.tops[r] + section.heights[r] < top) continue;
                const IndexPath path{static_cast<int>(s), static_cast<int>(r)};
                TableViewCell* cell = nullptr;
                if (auto kept = wanted.find(path); kept != wanted.end()) {
                    cell = kept->second;
                } else if (auto visible = m_visible.find(path); visible != m_visible.end()) {
                    cell = visible->second;
                    m_visible.erase(visible);
                } else {
                    cell = makeCell(path);
                }
                wanted[path] = cell;
                if (!section.exact[r]) {
                    const double measured = measure(cell, width);
                    section.exact[r] = 1;
                    if (std::abs(measured - section.heights[r]) > 0.5) {
                        section.heights[r] = measured;
                        changed = true;
                    }
                }
            }
        }
        if (!changed) break;
    }
    for (auto& [path, cell] : m_visible) recycle(cell, path);
    m_visible = std::move(wanted);

    recomputeOffsets();
    for (auto& [path, cell] : m_visible) {
        const Section& section = m_sections[static_cast<std::size_t>(path.section)];
        const auto r = static_cast<std::size_t>(path.row);
        cell->setGeometry(QRect(0, static_cast<int>(std::lround(section.tops[r])), static_cast<int>(width),
                                static_cast<int>(std::lround(section.heights[r]))));
    }
    // Headers of a plain table stay at the top of the visible area while their section scrolls under it.
    const double pinnedTop = contentOffset().y() + contentInset().top;
    for (const auto& section : m_sections) {
        if (section.header) {
            double y = section.top;
            if (m_style == TableViewStyle::plain) {
                y = std::clamp(pinnedTop, section.top, std::max(section.top, section.footerTop - section.headerHeight));
            }
            section.header->setGeometry(QRect(0, static_cast<int>(std::lround(y)), static_cast<int>(width),
                                              static_cast<int>(std::lround(section.headerHeight))));
            section.header->setVisible(section.headerHeight > 0);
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
    setContentSize(QSizeF(width, m_contentHeight));
    ScrollView::layoutContent();
}

TableViewCell* TableView::cellForRow(IndexPath indexPath) const {
    auto found = m_visible.find(indexPath);
    return found == m_visible.end() ? nullptr : found->second;
}

std::vector<TableViewCell*> TableView::visibleCells() const {
    std::vector<TableViewCell*> cells;
    for (const auto& path : indexPathsForVisibleRows()) cells.push_back(m_visible.at(path));
    return cells;
}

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

QRectF TableView::rectForRow(IndexPath indexPath) {
    ensureLoaded();
    recomputeOffsets();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(m_sections.size())) return {};
    const Section& section = m_sections[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.row < 0 || indexPath.row >= section.rowCount) return {};
    const auto r = static_cast<std::size_t>(indexPath.row);
    return QRectF(0, section.tops[r], contentWidth(), section.heights[r]);
}

QRectF TableView::rectForHeader(int index) {
    ensureLoaded();
    recomputeOffsets();
    if (index < 0 || index >= static_cast<int>(m_sections.size())) return {};
    const Section& section = m_sections[static_cast<std::size_t>(index)];
    return QRectF(0, section.top, contentWidth(), section.headerHeight);
}

QWidget* TableView::headerView(int section) const {
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return nullptr;
    return m_sections[static_cast<std::size_t>(section)].header;
}

QWidget* TableView::footerView(int section) const {
    if (section < 0 || section >= static_cast<int>(m_sections.size())) return nullptr;
    return m_sections[static_cast<std::size_t>(section)].footer;
}

void TableView::scrollToRow(IndexPath indexPath, TableViewScrollPosition position, bool animated) {
    auto targetOffset = [&]() -> std::optional<QPointF> {
        const QRectF row = rectForRow(indexPath);
        if (row.isNull()) return std::nullopt;
        const EdgeInsets inset = contentInset();
        const double visible = boundsSize().height() - inset.top - inset.bottom;
        const double current = contentOffset().y();
        double y = current;
        switch (position) {
        case TableViewScrollPosition::top: y = row.top() - inset.top; break;
        case TableViewScrollPosition::middle: y = row.center().y() - visible / 2 - inset.top; break;
        case TableViewScrollPosition::bottom: y = row.bottom() - visible - inset.top; break;
        case TableViewScrollPosition::none:
            if (row.top() < current + inset.top) {
                y = row.top() - inset.top;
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
    selectRow(path, false, TableViewScrollPosition::none);
    if (m_delegate != nullptr) m_delegate->didSelectRow(*this, *path);
}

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
    if (m_selected != indexPath) return;
    if (TableViewCell* cell = cellForRow(indexPath)) cell->setSelected(false, animated);
    m_selected.reset();
}

// Batch updates.

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion) {
    ensureLoaded();
    if (m_batchDepth == 0) m_pending = PendingUpdates{};
    ++m_batchDepth;
    if (updates) updates();
    --m_batchDepth;
    if (m_batchDepth > 0) {
        if (completion) completion(true);
        return;
    }
    PendingUpdates pending = std::move(*m_pending);
    m_pending.reset();
    applyUpdates(pending);
    if (!completion) return;
    Animations::animate(this, Animations::transitionDuration, {}, QEasingCurve::InOutQuad,
                        [completion = std::move(completion)](bool finished) { completion(finished); });
}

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
    m_pending->insertedRows.insert(indexPaths.begin(), indexPaths.end());
    endImplicitBatch();
}

void TableView::deleteRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    m_pending->deletedRows.insert(indexPaths.begin(), indexPaths.end());
    endImplicitBatch();
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
    m_pending->reloadedRows.insert(indexPaths.begin(), indexPaths.end());
    endImplicitBatch();
}

void TableView::moveRow(IndexPath from, IndexPath to) {
    beginImplicitBatch();
    m_pending->movedRows[from] = to;
    endImplicitBatch();
}

void TableView::insertSections(const std::vector<int>& sections, TableViewRowAnimation /*animation*/) {
    beginImplicitBatch();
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
        if (taken[static_cast<std::size_t>(to)] || updates.deletedSections.count(from)) return false;
        taken[static_cast<std::size_t>(to)] = 1;
        sectionOrigins[static_cast<std::size_t>(to)] = from;
    }
    int nextNew = 0;
    for (int s = 0; s < oldSectionCount; ++s) {
        if (updates.deletedSections.count(s) || updates.movedSections.count(s)) continue;
        while (nextNew < newSectionCount && taken[static_cast<std::size_t>(nextNew)]) ++nextNew;
        if (nextNew >= newSectionCount) return false;
        sectionOrigins[static_cast<std::size_t>(nextNew++)] = s;
    }
    while (nextNew < newSectionCount && taken[static_cast<std::size_t>(nextNew)]) ++nextNew;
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
            if (!updates.deletedSections.count(from.section) && !updates.reloadedSections.count(from.section)) {
                origins[static_cast<std::size_t>(to.row)] = from;
            }
        }
        if (!origin) {
            // A new section: everything in it is new, apart from rows moved into it.
            continue;
        }
        const int oldCount = m_sections[static_cast<std::size_t>(*origin)].rowCount;
        const bool reloadedSection = updates.reloadedSections.count(*origin) > 0;
        int next = 0;
        for (int r = 0; r < oldCount; ++r) {
            const IndexPath old{*origin, r};
            if (updates.deletedRows.count(old) || updates.movedRows.count(old)) continue;
            while (next < count && rowTaken[static_cast<std::size_t>(next)]) ++next;
            if (next >= count) return false;
            const bool fresh = reloadedSection || updates.reloadedRows.count(old) > 0;
            origins[static_cast<std::size_t>(next++)] = fresh ? Origin{} : Origin{old};
        }
        while (next < count && rowTaken[static_cast<std::size_t>(next)]) ++next;
        if (next != count) return false;
    }
    return true;
}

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
        section.heights.resize(origins.size());
        section.exact.resize(origins.size());
        for (std::size_t r = 0; r < origins.size(); ++r) {
            const IndexPath path{n, static_cast<int>(r)};
            if (origins[r]) {
                const Section& from = old[static_cast<std::size_t>(origins[r]->section)];
                section.heights[r] = from.heights[static_cast<std::size_t>(origins[r]->row)];
                section.exact[r] = from.exact[static_cast<std::size_t>(origins[r]->row)];
                survivors[*origins[r]] = path;
                kept.insert(path);
                if (oldSelected == origins[r]) m_selected = path;
            } else {
                bool exact = false;
                section.heights[r] = rowHeightFor(path, exact);
                section.exact[r] = exact;
            }
        }
        const bool keepsHeader = origin && !updates.reloadedSections.count(*origin);
        if (keepsHeader) {
            Section& from = old[static_cast<std::size_t>(*origin)];
            section.header = from.header;
            section.footer = from.footer;
            section.headerHeight = from.headerHeight;
            section.footerHeight = from.footerHeight;
            from.header = nullptr;
            from.footer = nullptr;
        } else {
            loadHeaderFooter(section, n);
        }
        m_sections.push_back(std::move(section));
    }
    for (auto& [path, cell] : oldVisible) {
        auto survivor = survivors.find(path);
        if (survivor != survivors.end()) {
            m_visible[survivor->second] = cell;
        } else {
            recycle(cell, path);
        }
    }
    for (auto& section : old) {
        releaseHeaderFooter(section.header);
        releaseHeaderFooter(section.footer);
    }
    layoutContent();
    if (!Animations::areEnabled()) return;
    // New and reloaded rows fade in; the others keep their cells and simply move.
    for (auto& [path, cell] : m_visible) {
        if (kept.count(path) > 0) continue;
        auto* effect = new QGraphicsOpacityEffect(cell);
        effect->setOpacity(0.0);
        cell->setGraphicsEffect(effect);
        QPointer<TableViewCell> faded(cell);
        Animations::animateProperty(effect, "opacity", 1.0, Animations::transitionDuration, QEasingCurve::InOutQuad,
                                    [faded](bool) {
                                        if (!faded.isNull()) faded->setGraphicsEffect(nullptr);
                                    });
    }
}

}  // namespace platform::ui
