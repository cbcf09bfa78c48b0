#pragma once

#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutUIModel.h"
#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutViewControllerDelegate.h"

#include "platform/ui/CollectionView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <optional>
#include <vector>

namespace quorva {

// The horizontal strip of days above the open bets' day-sectioned list. It shows the days its
// owner gives it, reports taps on enabled days and brings the selected day to its left edge;
// it changes neither the days nor their selection itself.
class DateShortcutViewController : public platform::ui::ViewController,
                                   public platform::ui::CollectionViewDataSource,
                                   public platform::ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr double itemWidth = 48;
    static constexpr double itemHeight = 52;

    DateShortcutViewController();

    platform::ui::CollectionView* collectionView() const { return m_collectionView; }
    const std::vector<DateShortcutUIModel>& dates() const { return m_dates; }
    // The owner reloads the collection view after replacing the days.
    void setDates(std::vector<DateShortcutUIModel> dates) { m_dates = std::move(dates); }
    DateShortcutViewControllerDelegate* dateShortcutViewDelegate() const { return m_delegate; }
    // Not owned.
    void setDateShortcutViewDelegate(DateShortcutViewControllerDelegate* delegate) { m_delegate = delegate; }

    // Scrolls the first selected day to the left edge; nothing when no day is selected.
    void scrollToSelectedDate();
    std::optional<DateShortcutUIModel> selectedDateShortcut() const;

    int numberOfItems(platform::ui::CollectionView& collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItem(platform::ui::CollectionView& collectionView,
                                                  platform::ui::IndexPath indexPath) override;
    void didSelectItem(platform::ui::CollectionView& collectionView, platform::ui::IndexPath indexPath) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyBackground();
    // The first selected day.
    std::optional<std::size_t> selectedIndex() const;

    QPointer<platform::ui::CollectionView> m_collectionView;
    std::vector<DateShortcutUIModel> m_dates;
    DateShortcutViewControllerDelegate* m_delegate = nullptr;
};

}  // namespace quorva
