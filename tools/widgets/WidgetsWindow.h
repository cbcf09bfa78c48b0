#pragma once

#include "tools/widgets/TopEventsFeed.h"
#include "tools/widgets/WidgetCounts.h"
#include "tools/widgets/WidgetsEnvironment.h"
#include "platform/net/HttpTask.h"
#include "platform/widgetkit/WidgetCenter.h"
#include "widgetshared/WidgetKind.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QFileSystemWatcher;
class QLabel;
class QVBoxLayout;

namespace quorva::widgets {

// The desktop's home-screen widgets: one window showing the kinds the player turned on. The
// kinds shown are kept in the container for the app's widget centre; a reload request the app
// writes there rebuilds that kind from the app's stores (and the large one from the top-events
// address). A click opens the app by the widget's link.
class WidgetsWindow final : public QWidget {
public:
    // The top events as the large widget last loaded them.
    struct TopEventsState {
        enum class Phase { loading, loaded, failed } phase = Phase::loading;
        std::vector<TopEvent> events;
    };

    explicit WidgetsWindow(WidgetsEnvironment environment, QWidget* parent = nullptr);
    ~WidgetsWindow() override;

    // Rebuilds asked by the app so far, per kind.
    std::uint64_t reloads(ZNTWidgetCommon::WidgetKind kind) const;
    bool isShown(ZNTWidgetCommon::WidgetKind kind) const;
    // For pictures: the content as given, without reading the stores or the network.
    void showContent(const WidgetCounts& counts, const TopEventsState& topEvents);

private:
    struct KindView {
        QAbstractButton* toggle = nullptr;
        QWidget* view = nullptr;
        std::uint64_t seenReloads = 0;
        std::uint64_t reloads = 0;
    };

    void buildToggles(QVBoxLayout* column);
    void setShown(ZNTWidgetCommon::WidgetKind kind, bool shown);
    void storeShownKinds();
    void takeReloadRequests();
    void rebuild(ZNTWidgetCommon::WidgetKind kind);
    void loadTopEvents();
    void redraw(ZNTWidgetCommon::WidgetKind kind);
    QWidget* makeSmall();
    QWidget* makeMedium();
    QWidget* makeLarge();
    QAbstractButton* linkButton(QWidget* parent, const QString& identifier, const QString& text,
                                std::function<std::string()> link);
    KindView& kindView(ZNTWidgetCommon::WidgetKind kind);
    const KindView& kindView(ZNTWidgetCommon::WidgetKind kind) const;
    std::string topEventsUrl() const;

    WidgetsEnvironment m_environment;
    platform::WidgetCenter m_center;
    std::array<KindView, 3> m_kinds;
    QVBoxLayout* m_widgetsColumn = nullptr;
    QLabel* m_noWidget = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    WidgetCounts m_counts;
    TopEventsState m_topEvents;
    std::shared_ptr<platform::HttpTask> m_topEventsTask;
    // Each load outlives no window: its completion checks this first.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace quorva::widgets
