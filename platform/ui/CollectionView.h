/*
 * Shows many items in a scrolling flow while keeping widgets only for those in view. The data
 * source gives the counts and supplies cells, which it can take from dequeueReusableCell once a
 * factory is registered for the identifier; the delegate sizes items and hears about display and
 * taps. Both are raw pointers and must stay valid for as long as they are set. Counts and frames
 * are cached, so a change in the data shows reliably only after reloadData or performBatchUpdates.
 */
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtWidgets/QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::ui {

class CollectionView;

// An item of a collection; subclasses put their widgets in `contentView()`.
class CollectionViewCell : public QWidget {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    const std::string& reuseIdentifier() const { return m_reuseIdentifier; }
    QWidget* contentView() const { return m_contentView; }
    // Called on a cell taken from the pool, before the data source gets it back to fill.
    virtual void prepareForReuse() {}
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }

private:
    friend class CollectionView;

    QWidget* m_contentView = nullptr;
    // Set by dequeueReusableCell; a cell left without one is deleted when it leaves the view
    // instead of being pooled.
    std::string m_reuseIdentifier;
    bool m_selected = false;
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView& /*collectionView*/) { return 1; }
    virtual int numberOfItems(CollectionView& collectionView, int section) = 0;
    // Asked during layout for items coming into view. Null is replaced by a blank cell, and the
    // cell is made a child of the content view.
    virtual CollectionViewCell* cellForItem(CollectionView& collectionView, IndexPath indexPath) = 0;
};

class CollectionViewDelegate : public ScrollViewDelegate {
public:
    // Called for each item whenever the frames are computed, not just for the visible ones, so a
    // slow override delays the whole layout.
    virtual QSizeF sizeForItem(CollectionView& collectionView, IndexPath indexPath);
    virtual void didSelectItem(CollectionView& /*collectionView*/, IndexPath /*indexPath*/) {}
    virtual void willDisplay(CollectionView& /*collectionView*/, CollectionViewCell& /*cell*/, IndexPath /*indexPath*/) {}
    virtual void didEndDisplaying(CollectionView& /*collectionView*/, CollectionViewCell& /*cell*/,
                                  IndexPath /*indexPath*/) {}
};

enum class CollectionViewScrollDirection { vertical, horizontal };
enum class CollectionViewScrollPosition { start, center, end };

// A virtualised grid or carousel with a flow layout: items run along a line across the
// scroll direction and wrap onto the next line; sections follow one another.
// Batch updates reload the whole collection.
class CollectionView : public ScrollView {
    Q_OBJECT
public:
    using CellFactory = std::function<CollectionViewCell*()>;

    explicit CollectionView(CollectionViewScrollDirection direction = CollectionViewScrollDirection::vertical,
                            QWidget* parent = nullptr);

    CollectionViewScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(CollectionViewScrollDirection direction);
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(QSizeF size);
    double minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return m_interitemSpacing; }
    void setMinimumInteritemSpacing(double spacing);
    EdgeInsets sectionInset() const { return m_sectionInset; }
    void setSectionInset(EdgeInsets inset);

    // Not owned.
    void setDataSource(CollectionViewDataSource* dataSource);
    // Also installs the delegate as the scroll delegate, and reloads because item sizes may
    // differ.
    void setDelegate(CollectionViewDelegate* delegate);

    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    template <class Cell>
    void registerCell(const std::string& reuseIdentifier) {
        // Cell needs a default constructor; dequeueReusableCell sets the parent afterwards.
        registerCell(reuseIdentifier, [] { return new Cell; });
    }
    CollectionViewCell* dequeueReusableCell(const std::string& reuseIdentifier, IndexPath indexPath);

    void reloadData();
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion = {});

    int numberOfSections();
    int numberOfItems(int section);
    CollectionViewCell* cellForItem(IndexPath indexPath) const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForItem(QPointF point);
    QRectF frameForItem(IndexPath indexPath);
    void scrollToItem(IndexPath indexPath, CollectionViewScrollPosition position, bool animated);

    void layoutIfNeeded() { layoutContent(); }

protected:
    void layoutContent() override;
    void contentTapped(QPointF point) override;

private:
    void ensureLoaded();
    void computeFrames();
    void recycle(CollectionViewCell* cell, IndexPath indexPath);

    CollectionViewScrollDirection m_direction;
    QSizeF m_itemSize{50, 50};
    double m_lineSpacing = 10;
    double m_interitemSpacing = 10;
    EdgeInsets m_sectionInset;
    CollectionViewDataSource* m_dataSource = nullptr;
    CollectionViewDelegate* m_delegate = nullptr;
    std::unordered_map<std::string, CellFactory> m_factories;
    // Hidden cells ready for reuse, by identifier; they remain children of the content view.
    std::unordered_map<std::string, std::vector<CollectionViewCell*>> m_pool;
    // Indexed by section, then item, in content coordinates; holds an empty inner vector for a
    // section without items.
    std::vector<std::vector<QRectF>> m_frames;
    // Viewport size the frames were computed for; an invalid size marks them stale.
    QSizeF m_laidOutFor;
    std::map<IndexPath, CollectionViewCell*> m_visible;
    QSizeF m_contentExtent;
    // False until the first load and again after a new data source or delegate is set, which makes
    // ensureLoaded reload.
    bool m_loaded = false;
    bool m_inLayout = false;
};

}  // namespace platform::ui
