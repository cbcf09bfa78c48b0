/*
 * Declares a screen that is both a view controller and the presenter's view. It shares ownership
 * of the presenter, which refers back weakly, so the two don't keep each other alive.
 */
#pragma once

#include "app/Feature/Menu/Presentation/ContactEntryView.h"
#include "app/Feature/Menu/Presentation/ContactPresenterProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

// Customer service by phone, by mail and through the FAQ.
class ContactViewController final : public platform::ui::ViewController, public ContactViewProtocol {
    Q_OBJECT
public:
    explicit ContactViewController(std::shared_ptr<ContactPresenterProtocol> presenter);

    void display(const ContactUIModel& model) override;

    // The row accessors return null until loadView has run.
    ContactEntryView* phoneEntry() const { return m_phoneEntry; }
    ContactEntryView* mailEntry() const { return m_mailEntry; }
    ContactEntryView* faqEntry() const { return m_faqEntry; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    // Works on the loaded view; call it after setView.
    void applyBackground();

    std::shared_ptr<ContactPresenterProtocol> m_presenter;
    // The root widget owns the rows. QPointer turns null if Qt deletes them, instead of leaving a
    // dangling address.
    QPointer<ContactEntryView> m_phoneEntry;
    QPointer<ContactEntryView> m_mailEntry;
    QPointer<ContactEntryView> m_faqEntry;
};

}  // namespace quorva
