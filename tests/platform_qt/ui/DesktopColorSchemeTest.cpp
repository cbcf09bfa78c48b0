// The colour scheme the desktop reports through its settings portal: the portal's values read,
// and a portal on a bus of the test's own, read at the start and followed through its changes.
#include "platform/ui/DesktopColorScheme.h"

#include "tests/Support/DesktopPortalBus.h"
#include "tests/Support/QtEventLoop.h"

#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform::ui {
namespace {

TEST(DesktopColorScheme, PortalValues) {
    struct Case {
        const char* name;
        QVariant value;
        std::optional<ColorScheme> expected;
    };
    const std::vector<Case> cases{
        {"1 is dark", QVariant::fromValue(1u), ColorScheme::dark},
        {"2 is light", QVariant::fromValue(2u), ColorScheme::light},
        {"0 states no preference", QVariant::fromValue(0u), std::nullopt},
        {"an unknown number", QVariant::fromValue(3u), std::nullopt},
        {"a text is no value", QVariant(QStringLiteral("1")), std::nullopt},
        {"a truth value is no value", QVariant(true), std::nullopt},
        {"nothing", QVariant(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopColorScheme::fromPortalValue(c.value), c.expected);
    }
}

TEST(DesktopColorScheme, ReadAtTheStartThenEachChangeAnnounced) {
    testsupport::DesktopPortalBus bus(2);
    ASSERT_FALSE(bus.address().isEmpty());
    // The session bus is joined at the first use, after this.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toLocal8Bit());
    DesktopColorScheme scheme;
    std::vector<std::optional<ColorScheme>> seen;
    scheme.setChangeHandler([&] { seen.push_back(scheme.scheme()); });
    EXPECT_EQ(scheme.scheme(), std::nullopt) << "unknown before the start";
    scheme.start();
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return scheme.scheme() == ColorScheme::light; }));
    bus.setScheme(1);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return scheme.scheme() == ColorScheme::dark; }));
    bus.setScheme(0);
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<std::optional<ColorScheme>>{ColorScheme::light, ColorScheme::dark, std::nullopt}));
}

}  // namespace
}  // namespace platform::ui
