#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QVariant;

namespace platform::ui {

enum class ColorScheme { light, dark };

// The colour scheme the desktop asks of its applications, as the desktop's settings portal
// reports it on the session bus ("color-scheme" of "org.freedesktop.appearance"), and its
// changes while the app runs. None while unknown, when the desktop has no portal, or when it
// states no preference. Main thread only.
class DesktopColorScheme final : public QObject {
public:
    // `connectionName`: a bus connection opened under that name; empty for the session bus.
    explicit DesktopColorScheme(QString connectionName = {}, QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    // Joins the bus and asks the portal, without waiting for its answer; the first call only.
    // Joining loads the bus library and starts its thread, so a launch calls it once shown.
    void start();
    std::optional<ColorScheme> scheme() const { return m_scheme; }
    // Runs after each change of scheme().
    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    // The portal's value: 1 dark, 2 light; anything else states no preference. The value may
    // come wrapped in a bus variant, once or twice.
    static std::optional<ColorScheme> fromPortalValue(const QVariant& value);

private:
    class Listener;
    void update(std::optional<ColorScheme> scheme);

    QString m_connectionName;
    std::unique_ptr<Listener> m_listener;
    std::optional<ColorScheme> m_scheme;
    std::function<void()> m_onChange;
};

}  // namespace platform::ui
