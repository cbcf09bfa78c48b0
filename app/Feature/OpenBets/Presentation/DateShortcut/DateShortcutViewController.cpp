/*
 * Shows the owner's days in a horizontal collection view and passes taps on enabled days to the
 * delegate. The controller is both data source and delegate of that view, and answers from
 * `m_dates`. New days appear only once the owner calls `setDates` and then reloads the view;
 * scrolling to the selected day relies on the same list, so it belongs after the reload.
 */
#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutViewController.h"

#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutCollectionViewCell.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"

#include <QtCore/QEvent>

#include <algorithm>

namespace quorva {

// The data source and the cell class are set before `reloadData`, which asks for items through
// them. No days exist yet, so this first load shows an empty strip.
DateShortcutViewController::DateShortcutViewController() {
    m_collectionView = new platform::ui::CollectionView(platform::ui::CollectionViewScrollDirection::horizontal);
    m_collectionView->setItemSize({itemWidth, itemHeight});
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->viewport()->setAutoFillBackground(true);
    applyBackground();
    // Lets this controller see the collection view's style changes without a subclass of it.
    m_collectionView->installEventFilter(this);
    addSubview(*view(), m_collectionView, 0, 0, 0, 0);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    m_collectionView->registerCell<DateShortcutCollectionViewCell>(R::reuseIdentifier::dateShortcutCollectionViewCell().identifier);
    m_collectionView->reloadData();
}

void DateShortcutViewController::applyBackground() {
    QPalette palette = m_collectionView->viewport()->palette();
    // A scroll view's viewport fills with the base colour.
    palette.setColor(QPalette::Base, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    m_collectionView->viewport()->setPalette(palette);
}

// The event is only observed: the base class still decides whether it is consumed.
bool DateShortcutViewController::eventFilter(QObject* watched, QEvent* event) {
    // The background follows the appearance. The type is tested first: the collection view's own
    // destructor still sends events here once it is only a QWidget.
    if (event->type() == QEvent::StyleChange && watched == m_collectionView) applyBackground();
    return platform::ui::ViewController::eventFilter(watched, event);
}

// If several days are marked selected, the first one wins; for flags false, true, true the index
// is 1.
std::optional<std::size_t> DateShortcutViewController::selectedIndex() const {
    const auto selected = std::find_if(m_dates.begin(), m_dates.end(), [](const auto& d) { return d.isSelected; });
    if (selected == m_dates.end()) return std::nullopt;
    return static_cast<std::size_t>(selected - m_dates.begin());
}

void DateShortcutViewController::scrollToSelectedDate() {
    const auto index = selectedIndex();
    if (!index) return;
    // All days are in section 0, so the index in `m_dates` is also the row.
    m_collectionView->scrollToItem({0, static_cast<int>(*index)}, platform::ui::CollectionViewScrollPosition::start,
                                   false);
}

// Returns a copy, which stays valid after `setDates` replaces the list.
std::optional<DateShortcutUIModel> DateShortcutViewController::selectedDateShortcut() const {
    const auto index = selectedIndex();
    if (!index) return std::nullopt;
    return m_dates[*index];
}

int DateShortcutViewController::numberOfItems(platform::ui::CollectionView&, int) {
    return static_cast<int>(m_dates.size());
}

platform::ui::CollectionViewCell* DateShortcutViewController::cellForItem(platform::ui::CollectionView& collectionView,
                                                                         platform::ui::IndexPath indexPath) {
    // Between `setDates` and the reload the view may still ask for rows of the old list. With 7
    // days replaced by 3, row 5 is past the end and gets a blank cell instead of reading outside
    // the vector.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_dates.size()) {
        return new platform::ui::CollectionViewCell;
    }
    auto* cell = R::dequeueReusableCell<DateShortcutCollectionViewCell>(
        collectionView, R::reuseIdentifier::dateShortcutCollectionViewCell(), indexPath);
    if (cell == nullptr) return new platform::ui::CollectionViewCell;
    cell->configure(m_dates[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

void DateShortcutViewController::didSelectItem(platform::ui::CollectionView&, platform::ui::IndexPath indexPath) {
    // The same gap between new days and reload can deliver a tap on a row that no longer exists;
    // it is ignored.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= m_dates.size()) return;
    const auto index = static_cast<std::size_t>(indexPath.row);
    // A disabled day stays visible but its tap has no effect, and neither does any tap while no
    // delegate is set.
    if (!m_dates[index].isEnabled || m_delegate == nullptr) return;
    // Copies: the delegate's answer replaces the chips while it still reads them.
    const auto chip = m_dates[index];
    const auto dates = m_dates;
    // The selection is not changed here: the tapped day looks selected only after the owner sets
    // days with the new flag and reloads. The index is the position within the `dates` passed
    // along.
    m_delegate->didSelectDateShortcut(chip, index, dates);
}

}  // namespace quorva
