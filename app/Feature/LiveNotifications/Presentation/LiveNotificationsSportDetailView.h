/*
 * Declares the screen of one sport's notification types, which builds its widgets from a shared
 * view model and recolours them when the traits change.
 */
#pragma once

#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSportDetailViewModel.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

class ZNTLabel;

// The notification types of one sport, one switch each.
class LiveNotificationsSportDetailView final : public platform::ui::ViewController {
    Q_OBJECT
public:
    explicit LiveNotificationsSportDetailView(std::shared_ptr<LiveNotificationsSportDetailViewModel> viewModel);

    const std::shared_ptr<LiveNotificationsSportDetailViewModel>& viewModel() const { return m_viewModel; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void applyColors();

    std::shared_ptr<LiveNotificationsSportDetailViewModel> m_viewModel;
    // The header's name and the label of each row, kept so that applyColors can reach them without
    // searching the widget tree.
    QList<QPointer<ZNTLabel>> m_labels;
};

}  // namespace quorva
