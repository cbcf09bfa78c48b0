// The files the app and the widgets process share in the container (the widgets shown, a
// kind's reload number), the installed-widgets list kept in the app's preferences, and the
// top-events answer the large widget reads.
#include "FuzzDriver.h"
#include "Scratch.h"

#include "app/Feature/Widget/Data/WidgetInstallRepository.h"
#include "platform/widgetkit/WidgetCenter.h"
#include "tools/widgets/TopEventsFeed.h"

#include <cstdint>
#include <filesystem>

namespace {

void run(const std::string& input) {
    const auto folder = fuzz::Scratch::freshFolder("widgetfiles");
    std::filesystem::create_directories(folder / "Widgets");
    fuzz::Scratch::writeFile(folder / "Widgets" / "shown.json", input);
    fuzz::Scratch::writeFile(folder / "Widgets" / "reload.kind", input);
    platform::WidgetCenter center([folder] { return std::optional<std::filesystem::path>(folder); });
    const auto shown = center.currentConfigurations();
    if (shown.isSuccess()) {
        // What was accepted writes out and reads back the same.
        const auto again = platform::WidgetCenter::decodeConfigurations(platform::WidgetCenter::encodeConfigurations(shown.value()));
        if (again.isFailure() || again.value() != shown.value()) fuzz::fail("accepted kinds did not read back");
        for (const auto& kind : shown.value()) {
            if (!platform::WidgetCenter::isValidKind(kind)) fuzz::fail("a kind that names no plain file was accepted");
        }
    }
    const auto count = center.reloadCount("kind");
    center.reloadTimelines("kind");
    if (center.reloadCount("kind") != count + 1 && count != UINT64_MAX) fuzz::fail("a reload request was lost");

    (void)quorva::WidgetInstallRepository::decode(std::vector<std::uint8_t>(input.begin(), input.end()));
    const auto events = quorva::widgets::TopEventsFeed::decode(input);
    if (events.isSuccess() && events.value().size() > quorva::widgets::TopEventsFeed::kMaxEvents) {
        fuzz::fail("more top events than the widget shows");
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("widgetfiles", fuzz::InputKind::json, 8192, run)
