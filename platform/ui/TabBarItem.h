#pragma once

#include <QtCore/QObject>
#include <QtGui/QIcon>

#include <optional>
#include <string>

namespace platform::ui {

// What a screen shows in the tab bar when it is a tab of a tab bar controller.
class TabBarItem : public QObject {
    Q_OBJECT
public:
    // Falls back to the screen's title when unset.
    const std::optional<std::string>& title() const { return m_title; }
    void setTitle(std::optional<std::string> title);
    const QIcon& image() const { return m_image; }
    void setImage(QIcon image);
    // Shown when the tab is selected; the image otherwise.
    const QIcon& selectedImage() const { return m_selectedImage; }
    void setSelectedImage(QIcon image);
    const std::optional<std::string>& badgeValue() const { return m_badgeValue; }
    void setBadgeValue(std::optional<std::string> badge);
    // Object name of the tab's button.
    const std::string& accessibilityIdentifier() const { return m_accessibilityIdentifier; }
    void setAccessibilityIdentifier(std::string identifier);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

signals:
    void changed();

private:
    std::optional<std::string> m_title;
    QIcon m_image;
    QIcon m_selectedImage;
    std::optional<std::string> m_badgeValue;
    std::string m_accessibilityIdentifier;
    int m_tag = 0;
};

}  // namespace platform::ui
