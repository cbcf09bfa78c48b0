#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>

namespace platform::ui {

enum class BarButtonItemStyle { plain, done };

// An item of a navigation bar: a title or an image with an action, or a custom view.
// The bar draws it; the item owns its custom view.
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    BarButtonItem(std::string title, Action action = {}, BarButtonItemStyle style = BarButtonItemStyle::plain);
    BarButtonItem(QIcon image, Action action = {}, BarButtonItemStyle style = BarButtonItemStyle::plain);
    explicit BarButtonItem(QWidget* customView);
    ~BarButtonItem() override;

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    const QIcon& image() const { return m_image; }
    void setImage(QIcon image);
    QWidget* customView() const { return m_customView; }
    BarButtonItemStyle style() const { return m_style; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Object name of the button the bar makes for the item.
    const std::string& accessibilityIdentifier() const { return m_accessibilityIdentifier; }
    void setAccessibilityIdentifier(std::string identifier);

    void setAction(Action action) { m_action = std::move(action); }
    void trigger();

signals:
    void changed();

private:
    std::string m_title;
    QIcon m_image;
    QPointer<QWidget> m_customView;
    BarButtonItemStyle m_style = BarButtonItemStyle::plain;
    bool m_enabled = true;
    std::string m_accessibilityIdentifier;
    Action m_action;
};

}  // namespace platform::ui
