/*
 * Builds the point-of-sale map screen on demand and looks in the desktop's MIME lists for an
 * application that handles a link scheme. Registration stores closures only: the presenter is
 * resolved when the screen is built, and the position settings are assembled when the map asks for
 * them. Both the map's settings and their availability test go through the singleton position
 * source registered first.
 */
#include "app/Navigation/PointOfSaleMapScreen.h"

#include "app/Feature/PointOfSaleMap/Data/DevicePositionModule.h"
#include "app/Feature/PointOfSaleMap/Data/OnDemandDevicePositionSource.h"
#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleMapViewController.h"
#include "app/Feature/PointOfSaleMap/Presentation/PositionSettingViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

namespace quorva {

bool desktopHasSchemeHandler(const std::string& scheme) {
    // The scheme "geo" gives the key "x-scheme-handler/geo=", compared byte for byte with the
    // start of each line.
    const QByteArray key = "x-scheme-handler/" + QByteArray::fromStdString(scheme) + "=";
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ConfigLocation)) {
        lists << folder + QStringLiteral("/mimeapps.list");
    }
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        lists << folder + QStringLiteral("/mimeapps.list") << folder + QStringLiteral("/mimeinfo.cache");
    }
    constexpr qint64 kLongestList = 4 * 1024 * 1024;
    for (const QString& path : lists) {
        QFile file(path);
        // A missing list has size 0 and fails to open, so it is passed over like one above 4 MiB.
        if (file.size() > kLongestList || !file.open(QIODevice::ReadOnly)) continue;
        while (!file.atEnd()) {
            // Trimming drops the line end, so the size test below sees an entry with no
            // application after "=" as empty and reads on.
            const QByteArray line = file.readLine(64 * 1024).trimmed();
            if (line.startsWith(key) && line.size() > key.size()) return true;
        }
    }
    return false;
}

void registerPointOfSaleMapScreen(AppScreenFactory& screens, const AppEnvironment& environment) {
    ServiceLocator::registerSingleton<DevicePositionSourceProtocol>([] {
        return std::make_shared<OnDemandDevicePositionSource>([] { return DevicePositionModule::shared().makeDevicePositionSource(); });
    });
    // `environment` is captured by reference here and in `openUrl`, so it has to outlive the
    // factory and the screens it builds.
    screens.registerBuilder(AppScreen::Kind::map, [&environment](const AppScreen&) -> std::shared_ptr<platform::ui::ViewController> {
        PointOfSaleMapViewController::Dependencies dependencies;
        // Without an `openUrl` in the environment, the link is reported as not opened.
        dependencies.openUrl = [&environment](const platform::Url& url) { return environment.openUrl && environment.openUrl(url, {}); };
        dependencies.hasSchemeHandler = desktopHasSchemeHandler;
        dependencies.makePositionSettings = []() -> std::shared_ptr<platform::ui::ViewController> {
            const auto device = ServiceLocator::resolve<DevicePositionSourceProtocol>();
            return std::make_shared<PositionSettingViewController>(std::make_shared<PositionSettingPresenter>(
                ServiceLocator::require<PositionSettingProtocol>(), device && device->isAvailable()));
        };
        return std::make_shared<PointOfSaleMapViewController>(ServiceLocator::resolve<PointOfSalePresenterProtocol>(),
                                                              std::move(dependencies));
    });
}

}  // namespace quorva
