#pragma once

#include "app/Utils/PopIn/ZNTAlertView.h"

#include <QtCore/QPointer>

#include <utility>

namespace quorva {

// The base of the app's pop-ins. Create them with `make<T>(...)`, which runs `setupView()`
// then `addContentView()` once the object is complete, as every initialiser must.
class ZNTBaseAlertView : public ZNTAlertView {
public:
    explicit ZNTBaseAlertView(QWidget* parent = nullptr);

    template <class T, class... Args>
    static T* make(Args&&... args) {
        T* view = new T(std::forward<Args>(args)...);
        view->setupView();
        view->addContentView();
        return view;
    }

    double showDuration() const override { return m_showDuration; }
    double dismissDuration() const override { return m_dismissDuration; }
    bool isDismissWhenTouchOutside() const override { return m_isDismissWhenTouchOutside; }

    void setShowDuration(double seconds) { m_showDuration = seconds; }
    void setDismissDuration(double seconds) { m_dismissDuration = seconds; }
    void setDismissWhenTouchOutside(bool dismisses) { m_isDismissWhenTouchOutside = dismisses; }

    QWidget* contentView() const { return m_contentView; }
    void setContentView(QWidget* view) { m_contentView = view; }

    // Subclasses build their content here and assign `contentView`.
    virtual void setupView() {}
    virtual void addContentView();

private:
    double m_showDuration = 0.3;
    double m_dismissDuration = 0.3;
    bool m_isDismissWhenTouchOutside = false;
    QPointer<QWidget> m_contentView;
};

}  // namespace quorva
