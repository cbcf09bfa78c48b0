#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"

#include "platform/ui/ViewController.h"

#include <functional>
#include <vector>


namespace quorva {

class TombraSportsGridsListView;

// The pool-game tab's root until the tab container comes: the open grids, one row per grid,
// read again at each appearance; a tap opens the grid's play screen.
class TombraSportsOpenGridsListViewController : public platform::ui::ViewController {
    Q_OBJECT
public:
    using Load = std::function<std::vector<TombraSportsGridsListUIModel>()>;
    using Open = std::function<void(std::int64_t numTirInterne)>;

    TombraSportsOpenGridsListViewController(Load load, Open open, std::function<void()> openEstimator)
        : m_load(std::move(load)), m_open(std::move(open)), m_openEstimator(std::move(openEstimator)) {}

    const std::vector<TombraSportsGridsListUIModel>& grids() const { return m_grids; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void reload();

    Load m_load;
    Open m_open;
    std::function<void()> m_openEstimator;
    std::vector<TombraSportsGridsListUIModel> m_grids;
    TombraSportsGridsListView* m_list = nullptr;
};

}  // namespace quorva
