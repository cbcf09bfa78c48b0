#pragma once

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace quorva {

// Hosts a view built like a declarative view (a widget over an observable model) and hides
// the navigation controller from it: the content can neither change the host screen's bar nor
// push onto its stack.
template <class Content>
class RestrictedUIHostingController : public platform::ui::ViewController {
public:
    explicit RestrictedUIHostingController(Content* rootView) : m_rootView(rootView) {}
    ~RestrictedUIHostingController() override {
        // Never shown: nothing else owns the content.
        if (m_rootView && !isViewLoaded() && m_rootView->parent() == nullptr) delete m_rootView.data();
    }

    Content* rootView() const { return m_rootView.data(); }

    platform::ui::NavigationController* navigationController() const override { return nullptr; }

protected:
    void loadView() override { setView(m_rootView.data()); }

private:
    QPointer<Content> m_rootView;
};

}  // namespace quorva
