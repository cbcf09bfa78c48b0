/*
 * Lays out every item as a rectangle but keeps cell widgets only for the rectangles in view.
 * Setters and reloadData mark the layout stale and go through layoutContent, which loads on
 * demand, calls computeFrames where needed and then matches cells to the visible area. Cells that
 * leave the view pass through recycle into a pool per reuse identifier, from which
 * dequeueReusableCell serves later requests. Queries such as frameForItem read the stored frames
 * rather than asking the data source again.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/Animations.h"

#include <QtCore/QDebug>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace platform::ui {

CollectionViewCell::CollectionViewCell(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_contentView = new QWidget(this);
    layout->addWidget(m_contentView);
}

QSizeF CollectionViewDelegate::sizeForItem(CollectionView& collectionView, IndexPath /*indexPath*/) {
    return collectionView.itemSize();
}

CollectionView::CollectionView(CollectionViewScrollDirection direction, QWidget* parent)
    : ScrollView(parent), m_direction(direction) {
    setScrollDirection(direction);
}

void CollectionView::setScrollDirection(CollectionViewScrollDirection direction) {
    m_direction = direction;
    const bool horizontal = direction == CollectionViewScrollDirection::horizontal;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // A default QSizeF is -1 by -1, which no real viewport matches, so the next layoutContent has
    // to recompute the frames.
    m_laidOutFor = QSizeF();
    layoutContent();
}

void CollectionView::setItemSize(QSizeF size) {
    m_itemSize = size;
    m_laidOutFor = QSizeF();
    layoutContent();
}

void CollectionView::setMinimumLineSpacing(double spacing) {
    m_lineSpacing = spacing;
    m_laidOutFor = QSizeF();
    layoutContent();
}

void CollectionView::setMinimumInteritemSpacing(double spacing) {
    m_interitemSpacing = spacing;
    m_laidOutFor = QSizeF();
    layoutContent();
}

void CollectionView::setSectionInset(EdgeInsets inset) {
    m_sectionInset = inset;
    m_laidOutFor = QSizeF();
    layoutContent();
}

void CollectionView::setDataSource(CollectionViewDataSource* dataSource) {
    m_dataSource = dataSource;
    m_loaded = false;
    layoutContent();
}

void CollectionView::setDelegate(CollectionViewDelegate* delegate) {
    m_delegate = delegate;
    setScrollDelegate(delegate);
    m_loaded = false;
    layoutContent();
}

void CollectionView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    m_factories[reuseIdentifier] = std::move(factory);
}

CollectionViewCell* CollectionView::dequeueReusableCell(const std::string& reuseIdentifier, IndexPath /*indexPath*/) {
    auto& pool = m_pool[reuseIdentifier];
    if (!pool.empty()) {
        CollectionViewCell* cell = pool.back();
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    CollectionViewCell* cell = nullptr;
    auto factory = m_factories.find(reuseIdentifier);
    if (factory != m_factories.end() && factory->second) {
        cell = factory->second();
    } else {
        qWarning("CollectionView: no cell registered for reuse identifier \"%s\"", reuseIdentifier.c_str());
    }
    if (cell == nullptr) cell = new CollectionViewCell;
    cell->m_reuseIdentifier = reuseIdentifier;
    cell->setParent(contentView());
    cell->hide();
    return cell;
}

void CollectionView::ensureLoaded() {
    if (!m_loaded) reloadData();
}

// m_loaded is set first because layoutContent calls ensureLoaded, which would otherwise reload
// again. When this runs from inside layoutContent, the nested layoutContent returns at once and
// the outer pass finishes the work, since m_frames is empty by then.
void CollectionView::reloadData() {
    m_loaded = true;
    for (auto& [path, cell] : std::map<IndexPath, CollectionViewCell*>(m_visible)) recycle(cell, path);
    m_visible.clear();
    m_laidOutFor = QSizeF();
    m_frames.clear();
    layoutContent();
}

// The updates must leave the data source in its new state before they return, as the reload
// follows directly. The cells change at once; the animation has no step and merely delays the
// completion, which runs inside this call when animations are off and is skipped if the collection
// dies first.
void CollectionView::performBatchUpdates(const std::function<void()>& updates,
                                         std::function<void(bool finished)> completion) {
    if (updates) updates();
    reloadData();
    if (!completion) return;
    Animations::animate(this, Animations::transitionDuration, {}, QEasingCurve::InOutQuad,
                        [completion = std::move(completion)](bool finished) { completion(finished); });
}

// Packs items greedily into lines, with along and across swapping axes for the two directions. On
// a 170 wide vertical collection without insets, 50 by 50 items 10 apart start at 0, 60 and 120; a
// fourth would end at 230, so it wraps to across 0, along 60, and the content becomes 110 high.
void CollectionView::computeFrames() {
    m_frames.clear();
    const bool vertical = m_direction == CollectionViewScrollDirection::vertical;
    const QSizeF bounds = boundsSize();
    // Lines run across the scroll direction, as long as the visible area allows.
    const double lineLength = vertical ? bounds.width() - contentInset().left - contentInset().right
                                       : bounds.height() - contentInset().top - contentInset().bottom;
    double along = 0;  // position in the scroll direction
    double across = 0;
    const int sections = m_dataSource != nullptr ? m_dataSource->numberOfSections(*this) : 0;
    for (int s = 0; s < sections; ++s) {
        along += vertical ? m_sectionInset.top : m_sectionInset.left;
        const double lineStart = vertical ? m_sectionInset.left : m_sectionInset.top;
        const double lineEnd = lineLength - (vertical ? m_sectionInset.right : m_sectionInset.bottom);
        across = lineStart;
        double lineThickness = 0;
        std::vector<QRectF> frames;
        const int items = m_dataSource->numberOfItems(*this, s);
        for (int i = 0; i < items; ++i) {
            const QSizeF size = m_delegate != nullptr ? m_delegate->sizeForItem(*this, {s, i}) : m_itemSize;
            const double extentAcross = vertical ? size.width() : size.height();
            const double extentAlong = vertical ? size.height() : size.width();
            // The first item of a line is placed even if it is longer than the line, so an
            // oversized item does not leave an empty line before it.
            if (across > lineStart && across + extentAcross > lineEnd) {
                along += lineThickness + m_lineSpacing;
                across = lineStart;
                lineThickness = 0;
            }
            frames.push_back(vertical ? QRectF(across, along, size.width(), size.height())
                                      : QRectF(along, across, size.width(), size.height()));
            across += extentAcross + m_interitemSpacing;
            lineThickness = std::max(lineThickness, extentAlong);
        }
        // The last line adds its thickness but no line spacing; a section without items takes up
        // just its insets.
        along += lineThickness + (vertical ? m_sectionInset.bottom : m_sectionInset.right);
        m_frames.push_back(std::move(frames));
    }
    m_contentExtent = vertical ? QSizeF(lineLength, along) : QSizeF(along, lineLength);
    m_laidOutFor = bounds;
}

void CollectionView::layoutContent() {
    if (m_inLayout) return;
    // Calls to the data source or delegate may lead back here, for instance through a setter,
    // while m_visible is half emptied.
    m_inLayout = true;
    ensureLoaded();
    if (m_laidOutFor != boundsSize() || m_frames.empty()) computeFrames();
    setContentSize(m_contentExtent);
    const QRectF visible(contentOffset(), boundsSize());
    std::map<IndexPath, CollectionViewCell*> wanted;
    // A hidden collection has no size worth building cells for; it does so when shown.
    if (!isVisible()) {
        // Keeping all the cells as wanted leaves the recycle loop below nothing to do, so a layout
        // while hidden does not throw them away.
        wanted = std::move(m_visible);
        m_visible.clear();
    }
    for (std::size_t s = 0; s < (isVisible() ? m_frames.size() : 0); ++s) {
        for (std::size_t i = 0; i < m_frames[s].size(); ++i) {
            const QRectF& frame = m_frames[s][i];
            // QRectF::intersects is false for frames that only touch the edge and for those of
            // zero width or height, so such items get no cell.
            if (!frame.intersects(visible)) continue;
            const IndexPath path{static_cast<int>(s), static_cast<int>(i)};
            CollectionViewCell* cell = nullptr;
            if (auto found = m_visible.find(path); found != m_visible.end()) {
                cell = found->second;
                m_visible.erase(found);
            } else {
                cell = m_dataSource->cellForItem(*this, path);
                if (cell == nullptr) cell = new CollectionViewCell;
                if (cell->parentWidget() != contentView()) cell->setParent(contentView());
                if (m_delegate != nullptr) m_delegate->willDisplay(*this, *cell, path);
                cell->show();
            }
            // Kept cells are placed again too, since their frames may have moved. toAlignedRect
            // rounds outwards: left 10.5 with width 50 becomes 10 to 61.
            cell->setGeometry(frame.toAlignedRect());
            wanted[path] = cell;
        }
    }
    // What is left in m_visible was not wanted in this pass. It joins the pool only now, so the
    // cells requested above could not reuse it.
    for (auto& [path, cell] : m_visible) recycle(cell, path);
    m_visible = std::move(wanted);
    ScrollView::layoutContent();
    m_inLayout = false;
}

void CollectionView::recycle(CollectionViewCell* cell, IndexPath indexPath) {
    if (m_delegate != nullptr) m_delegate->didEndDisplaying(*this, *cell, indexPath);
    cell->hide();
    if (cell->reuseIdentifier().empty()) {
        // Deferred, because the layout may have been set off from an event of this very cell.
        cell->deleteLater();
        return;
    }
    cell->setSelected(false);
    m_pool[cell->reuseIdentifier()].push_back(cell);
}

int CollectionView::numberOfSections() {
    ensureLoaded();
    return static_cast<int>(m_frames.size());
}

int CollectionView::numberOfItems(int section) {
    ensureLoaded();
    if (section < 0 || section >= static_cast<int>(m_frames.size())) return 0;
    return static_cast<int>(m_frames[static_cast<std::size_t>(section)].size());
}

CollectionViewCell* CollectionView::cellForItem(IndexPath indexPath) const {
    auto found = m_visible.find(indexPath);
    return found == m_visible.end() ? nullptr : found->second;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : m_visible) paths.push_back(path);
    return paths;
}

QRectF CollectionView::frameForItem(IndexPath indexPath) {
    ensureLoaded();
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(m_frames.size())) return {};
    const auto& frames = m_frames[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(frames.size())) return {};
    return frames[static_cast<std::size_t>(indexPath.row)];
}

// Scans the frames up to the first hit, with the point in content coordinates. Points in the gaps
// give nullopt, and as QRectF::contains counts the edges, a point shared by two touching items
// goes to the earlier one.
std::optional<IndexPath> CollectionView::indexPathForItem(QPointF point) {
    ensureLoaded();
    for (std::size_t s = 0; s < m_frames.size(); ++s) {
        for (std::size_t i = 0; i < m_frames[s].size(); ++i) {
            if (m_frames[s][i].contains(point)) return IndexPath{static_cast<int>(s), static_cast<int>(i)};
        }
    }
    return std::nullopt;
}

// Moves along the scroll direction only. For a 50 high item at 300 with 200 visible and no insets,
// start aims at 300, center at 300 + 25 - 100 = 225 and end at 300 + 50 - 200 = 150, before the
// clamp to the scroll range. An index out of range has a null frame and scrolls nowhere.
void CollectionView::scrollToItem(IndexPath indexPath, CollectionViewScrollPosition position, bool animated) {
    const QRectF frame = frameForItem(indexPath);
    if (frame.isNull()) return;
    const bool vertical = m_direction == CollectionViewScrollDirection::vertical;
    const EdgeInsets inset = contentInset();
    const double visible = vertical ? boundsSize().height() - inset.top - inset.bottom
                                    : boundsSize().width() - inset.left - inset.right;
    const double start = vertical ? frame.top() - inset.top : frame.left() - inset.left;
    const double extent = vertical ? frame.height() : frame.width();
    double target = start;
    if (position == CollectionViewScrollPosition::center) target = start + extent / 2 - visible / 2;
    if (position == CollectionViewScrollPosition::end) target = start + extent - visible;
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    QPointF offset = contentOffset();
    if (vertical) {
        offset.setY(std::clamp(target, minimum.y(), maximum.y()));
    } else {
        offset.setX(std::clamp(target, minimum.x(), maximum.x()));
    }
    setContentOffset(offset, animated);
}

// Only the delegate is told; the cell's selected flag is left as it is.
void CollectionView::contentTapped(QPointF point) {
    auto path = indexPathForItem(point);
    if (path && m_delegate != nullptr) m_delegate->didSelectItem(*this, *path);
}

}  // namespace platform::ui
