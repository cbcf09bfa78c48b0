#pragma once

#include "platform/ui/TableViewCell.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace quorva {

// Offer cells made ahead, at quiet moments, for the next offer list to take: the first showing
// of a sport's page made a screenful of them in the turn that drew its first rows. Main thread
// only; a cell waits hidden under the widget it was made in, and is gone with it.
class OfferCellSpares {
public:
    using Factory = std::function<platform::ui::TableViewCell*()>;

    // Makes cells of that kind under `parking`, hidden, until `count` wait.
    static void make(QWidget& parking, const std::string& reuseIdentifier, const Factory& factory, int count);
    // A waiting cell of that kind, else null. The caller parents it.
    static platform::ui::TableViewCell* take(const std::string& reuseIdentifier);
    // How many of that kind wait.
    static int waiting(const std::string& reuseIdentifier);
    // The steps that make a sport page's first screenful of cells and draw its rows' flags,
    // each a few milliseconds, all under `parking()` (null: the step does nothing).
    static std::vector<std::function<void()>> stepsAhead(const std::function<QWidget*()>& parking);
};

}  // namespace quorva
