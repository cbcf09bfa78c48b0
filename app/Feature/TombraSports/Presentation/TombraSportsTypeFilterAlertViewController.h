#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsResultsTypeListUIModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterSelection.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <functional>
#include <vector>

namespace quorva {

class TombraSportsTypeFilterTableViewCell;

// The results' grid-type pop-up: an all-types row, then one row per offered type, each with a
// check box. Validating hands the ticked types to the delegate, then closes; closing or a tap
// beside the card leaves the page's filter as it was.
class TombraSportsTypeFilterAlertViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using Types = std::vector<TombraSportsResultsTypeListUIModel>;
    using Delegate = std::function<void(const Types& selectedFilters)>;

    TombraSportsTypeFilterAlertViewController(Types filters, const Types& selectedFilters);

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    const TombraSportsTypeFilterSelection& selection() const { return m_selection; }
    // A player's tap on a row: ticks it, or unticks it when ticked.
    void didTapRow(std::size_t row);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The check boxes follow the selection.
    void refreshRows();

    TombraSportsTypeFilterSelection m_selection;
    Delegate m_delegate;
    std::vector<QPointer<TombraSportsTypeFilterTableViewCell>> m_rows;
};

}  // namespace quorva
