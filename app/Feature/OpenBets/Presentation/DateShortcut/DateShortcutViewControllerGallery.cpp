// Gallery entry: the date-shortcut bar above the open bets, in the states its owner gives it.
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/GalleryRegistry.h"

#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutViewController.h"

#include "platform/ui/Animations.h"

#include <chrono>
#include <memory>
#include <vector>

namespace quorva::gallery {
namespace {

// Fourteen days from Monday 14 December; `selected` is the selected one, every third day has
// no section (disabled).
std::vector<DateShortcutUIModel> fortnight(int selected) {
    static const char* const weekdays[] = {"LUN", "MAR", "MER", "JEU", "VEN", "SAM", "DIM"};
    std::vector<DateShortcutUIModel> days;
    for (int i = 0; i < 14; ++i) {
        const int dayOfMonth = 14 + i;
        DateShortcutUIModel day;
        day.isSelected = i == selected;
        day.isEnabled = i % 3 != 2;
        day.date = platform::Date{} + std::chrono::hours(24 * (20'801 + i));
        day.dayOfWeekLabel = weekdays[i % 7];
        day.dayNumberLabel = std::to_string(dayOfMonth <= 31 ? dayOfMonth : dayOfMonth - 31);
        day.monthLabel = "DÉC";
        days.push_back(day);
    }
    return days;
}

// States: "first-selected" (today chosen, as the open bets open), "scrolled-to-selected" (a
// later day chosen and brought to the left edge), "disabled-selected" (the chosen day lost its
// section: it draws disabled).
QWidget* dateShortcuts(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    auto* page = new GalleryPage("Raccourcis de dates");
    page->setFixedWidth(390);
    auto controller = std::make_shared<DateShortcutViewController>();
    const int selected = state == "first-selected" ? 0 : state == "scrolled-to-selected" ? 7 : 2;
    controller->setDates(fortnight(selected));
    QWidget* bar = controller->view();
    bar->setFixedHeight(static_cast<int>(DateShortcutViewController::itemHeight));
    // The controller lives as long as the picture.
    QObject::connect(bar, &QObject::destroyed, [controller] {});
    page->addWidget(bar);
    page->show();
    controller->collectionView()->reloadData();
    controller->collectionView()->layoutIfNeeded();
    if (state == "scrolled-to-selected") controller->scrollToSelectedDate();
    return page;
}

const GalleryRegistration registration{
    {"OpenBets", "DateShortcut", {"first-selected", "scrolled-to-selected", "disabled-selected"}, dateShortcuts}};

}  // namespace
}  // namespace quorva::gallery
