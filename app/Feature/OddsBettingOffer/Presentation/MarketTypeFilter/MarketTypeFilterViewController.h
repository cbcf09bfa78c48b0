#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterViewDelegate.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace quorva {

class RadioButtonView;

// The market-type list a list screen presents from its filter button: the all entry and every
// type as radio rows, and the close bar. A choice tells the list screen at once and closes the
// list a moment later, so the chosen row shows checked meanwhile.
class MarketTypeFilterViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    static constexpr auto kDismissDelay = std::chrono::milliseconds(300);

    // `delegate` belongs to `owner`; once the owner is gone the choice is no longer told.
    MarketTypeFilterViewController(MarketTypeFilterViewDelegate* delegate, QObject* owner,
                                   std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    const std::optional<BaseMarketTypeFilterUIModel>& selectedFilter() const { return m_selectedFilter; }
    const std::vector<RadioButtonView*>& rows() const { return m_rows; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    MarketTypeFilterViewDelegate* delegate() const { return m_owner ? m_delegate : nullptr; }
    void didSelectRow(std::size_t index);
    void showSelection(bool matchTitles);

    MarketTypeFilterViewDelegate* m_delegate;
    QPointer<QObject> m_owner;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::optional<BaseMarketTypeFilterUIModel> m_selectedFilter;
    std::vector<BaseMarketTypeFilterUIModel> m_filters;
    std::vector<RadioButtonView*> m_rows;
};

}  // namespace quorva
