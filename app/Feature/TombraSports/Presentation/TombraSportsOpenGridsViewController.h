/*
 * Ties the platform's view lifecycle to the presenter's view interface: lifecycle calls and taps
 * go to the presenter, which answers through the public overrides. The controller shares ownership
 * of the presenter, while the presenter only points back, so attach and detach keep that link
 * valid. The sections last shown are kept apart from the widgets and can be read without a loaded
 * view.
 */
#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <functional>
#include <memory>

class QVBoxLayout;
class QScrollArea;

namespace platform {
class NotificationBroadcaster;
}

namespace quorva {

class DematCloseObserver;
class PrimaryButton;

// The first page of the pool-game tab: the open grids under their sport, a button to the
// player's pool-game bets under them, or the empty view.
class TombraSportsOpenGridsViewController : public platform::ui::ViewController, public TombraSportsOpenGridsViewProtocol {
    Q_OBJECT
public:
    // Either argument may be null: the page then shows only what it is given, or does not hear of
    // the bet-slip area closing.
    TombraSportsOpenGridsViewController(std::shared_ptr<TombraSportsOpenGridsPresenter> presenter,
                                        std::shared_ptr<platform::NotificationBroadcaster> broadcaster);
    ~TombraSportsOpenGridsViewController() override;

    void show(const std::vector<TombraSportsSportSectionUIModel>& sections) override;
    void showEmptyView() override;
    void showGoToMyGrids(bool isVisible) override;
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction) override;

    // What the last show received, or nothing after showEmptyView.
    const std::vector<TombraSportsSportSectionUIModel>& data() const { return m_data; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didMove(platform::ui::ViewController* parent) override;

private:
    void attach();
    void detach();

    std::shared_ptr<TombraSportsOpenGridsPresenter> m_presenter;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    // Kept because the destructor needs the same object's address to unregister it.
    std::shared_ptr<DematCloseObserver> m_dematObserver;
    std::vector<TombraSportsSportSectionUIModel> m_data;
    // The QPointers turn null when Qt deletes their widget with its parent, so none is left
    // dangling.
    QPointer<QScrollArea> m_tableView;
    QPointer<QVBoxLayout> m_rows;
    QPointer<QWidget> m_emptyViewContainer;
    // Null means the list has no footer, so this pointer is also the state that show reads. The
    // empty view's button is built once and only shown or hidden.
    QPointer<PrimaryButton> m_footerButton;
    QPointer<PrimaryButton> m_emptyButton;
};

}  // namespace quorva
