#pragma once

#include "platform/widgetkit/WidgetCenterProtocol.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The widget centre of this desktop: the app and the widgets process meet in the folder
// "Widgets" of the app-group container. A reload request raises the number in the kind's file
// "reload.<kind>", which the widgets process watches; the widgets process lists the kinds it
// shows in "shown.json", a JSON array of kind texts. Without a container nothing is written
// and no widget is shown.
class WidgetCenter final : public WidgetCenterProtocol {
public:
    static constexpr std::size_t kMaxFileBytes = 16 * 1024;
    static constexpr std::size_t kMaxWidgets = 64;
    static constexpr std::size_t kMaxKindBytes = 200;
    static constexpr std::string_view kFolderName = "Widgets";
    static constexpr std::string_view kShownFileName = "shown.json";

    using Container = std::function<std::optional<std::filesystem::path>()>;

    // The container is asked again at every access.
    explicit WidgetCenter(Container container);

    void reloadTimelines(const std::string& kind) override;
    Result<std::vector<std::string>, std::string> currentConfigurations() const override;

    // The widgets process's side.
    Result<Unit, std::string> setCurrentConfigurations(const std::vector<std::string>& kinds);
    // How many reloads were asked for that kind so far (0 when none, or the file is unreadable).
    std::uint64_t reloadCount(const std::string& kind) const;
    std::optional<std::filesystem::path> folder() const;

    // A kind names a file: letters, digits, '.', '-' and '_', not starting with '.'.
    static bool isValidKind(std::string_view kind);
    // The shown kinds as stored; refuses anything but an array of valid kind texts.
    static Result<std::vector<std::string>, std::string> decodeConfigurations(std::string_view text);
    static std::string encodeConfigurations(const std::vector<std::string>& kinds);
    // A reload file's number: decimal digits only, with an optional final newline.
    static std::optional<std::uint64_t> decodeReloadCount(std::string_view text);

private:
    Container m_container;
};

}  // namespace platform
