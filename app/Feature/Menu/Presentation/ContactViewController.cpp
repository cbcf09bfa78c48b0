/*
 * Builds the contact screen and links it to its presenter. loadView creates the three rows and
 * forwards their clicks; each appearance attaches the view and calls load, which comes back
 * through display to fill the rows. Disappearing detaches the view, after which the presenter
 * ignores taps until the next appearance.
 */
#include "app/Feature/Menu/Presentation/ContactViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/AccessibilityIdentifier.h"

#include <QtWidgets/QVBoxLayout>

namespace quorva {

ContactViewController::ContactViewController(std::shared_ptr<ContactPresenterProtocol> presenter)
    : m_presenter(std::move(presenter)) {
    setTitle(R::string::menuView::contactTitle());
}

void ContactViewController::loadView() {
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("vod.evidavozide.contact"));
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(0);
    // The lambda captures locals by reference, which holds because it runs only inside loadView.
    // The click handlers below outlive this call and so capture just this.
    const auto entry = [&](QPointer<ContactEntryView>& made, const char* identifier) {
        made = new ContactEntryView(root);
        platform::ui::setAccessibilityIdentifier(made, identifier);
        layout->addWidget(made);
    };
    entry(m_phoneEntry, "vod.evidavozide.contact.phone");
    entry(m_mailEntry, "vod.evidavozide.contact.mail");
    entry(m_faqEntry, "vod.evidavozide.contact.faq");
    layout->addStretch(1);
    connect(m_phoneEntry, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->call();
    });
    connect(m_mailEntry, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->writeEmail();
    });
    connect(m_faqEntry, &QAbstractButton::clicked, this, [this] {
        if (m_presenter) m_presenter->openFaq();
    });
    // setView has to come before applyBackground, which reads the palette through view().
    setView(root);
    applyBackground();
}

void ContactViewController::applyBackground() {
    QPalette palette = view()->palette();
    // The root fills itself with the palette's Window colour, because loadView turned
    // autoFillBackground on. White stands in when the lookup yields no colour.
    palette.setColor(QPalette::Window, ResourceLookup::color(R::color::background_Primary()).value_or(QColor(Qt::white)));
    view()->setPalette(palette);
}

void ContactViewController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    ViewController::traitCollectionDidChange(previous);
    if (isViewLoaded()) applyBackground();
}

void ContactViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (!m_presenter) return;
    // The pointer shares ownership with shared_from_this() but points to the protocol base, so the
    // controller must itself be held by a shared_ptr. Attaching precedes load, which drops its
    // model when no view is set.
    m_presenter->setView(std::shared_ptr<ContactViewProtocol>(shared_from_this(), this));
    m_presenter->load();
}

void ContactViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (m_presenter) m_presenter->setView({});
}

// Uses the rows without a null check, so it may be called only after loadView has made them.
void ContactViewController::display(const ContactUIModel& model) {
    m_phoneEntry->configure(model.phoneEntry);
    m_mailEntry->configure(model.mailEntry);
    m_faqEntry->configure(model.faqEntry);
}

}  // namespace quorva
