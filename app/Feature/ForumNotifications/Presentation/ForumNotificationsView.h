/*
 * Shows the state of a ForumNotificationsViewModel and keeps no choice of its own: what it
 * remembers is only whether a pop-in has been shown for the present alert. The widgets exist from
 * loadView on, and the subscription made there feeds render.
 */
#pragma once

#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsViewModel.h"

#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

class ToggleRowView;

// The forum notification switch, with the pop-ins that say why switching on did not hold.
class ForumNotificationsView final : public platform::ui::ViewController {
    Q_OBJECT
public:
    ForumNotificationsView(std::shared_ptr<ForumNotificationsViewModel> model,
                           std::shared_ptr<platform::NotificationBroadcaster> broadcaster);
    ~ForumNotificationsView() override;

    const std::shared_ptr<ForumNotificationsViewModel>& model() const { return m_model; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void render(const ForumNotificationsViewState& state);
    void applyColors();

    std::shared_ptr<ForumNotificationsViewModel> m_model;
    // May be null, as in the gallery: the model then gets no lifecycle notices through this
    // screen.
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    platform::Cancellable m_observation;
    // True from the opening of a pop-in until a state arrives with both alert flags down.
    bool m_alertShown = false;
    // The widget tree owns the row; QPointer turns null when the row is destroyed.
    QPointer<ToggleRowView> m_toggleRow;
};

}  // namespace quorva
