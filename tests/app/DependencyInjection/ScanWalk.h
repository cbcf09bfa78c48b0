#pragma once

// The ticket scanner of a launched app, reached as a player does from the side menu, with a
// picture held before the camera stand-in (the test picture setting).
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Feature/Scan/Presentation/ScanPopinUIModel.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "tests/Support/BackendCall.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quorva::test {

// The body of a GET answered 200.
inline std::optional<std::string> backendBody(const std::string& url) {
    const auto answer = testsupport::backendCall(url);
    if (!answer || answer->statusCode != 200) return std::nullopt;
    return answer->body;
}

// A photo of the ticket `text`, as the camera stand-in shows it: the code the backend's writer
// drew, on a portrait sheet, where a player holds it in the scanner's target; kept in `folder`.
inline std::string ticketPicture(const std::string& backendUrl, const std::string& text, const std::filesystem::path& folder) {
    const auto file = folder / ("ticket-" + std::to_string(std::hash<std::string>{}(text)) + ".png");
    if (std::filesystem::exists(file)) return file.string();
    const auto png = backendBody(backendUrl + "/_test/tickets/image?size=120&text=" +
                         QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString());
    if (!png) return {};
    const QImage code = QImage::fromData(QByteArray::fromStdString(*png), "PNG");
    if (code.isNull()) return {};
    QImage sheet(720, 1280, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(QPoint(360 - code.width() / 2, 512 - code.height() / 2), code);
    painter.end();
    return sheet.save(QString::fromStdString(file.string()), "PNG") ? file.string() : std::string();
}

struct ScanWalk {
    // Not a ticket of ours: too few pieces, refused before any request.
    static constexpr const char* kNotATicket = "QS;01;0412;1250;1200;A1";

    AppRun& app;

    ZNTTabBarController* tabs() const { return dynamic_cast<ZNTTabBarController*>(app.tabBar()); }
    // The scanner, from home's burger menu, with `text`'s picture before the camera; the
    // camera question is answered "yes" the first time it is asked.
    bool openScanner(const std::string& ticketPicture) {
        qputenv("QUORVA_SCAN_TEST_IMAGE", QByteArray::fromStdString(ticketPicture));
        if (!app.click("vod.evidavozide.menu.burgerbutton")) return false;
        if (!app.runUntil([&] { return tabs() && tabs()->menuOriginX() == 0; })) return false;
        if (!app.click("vod.evidavozide.menu.scanitem")) return false;
        if (!app.runUntil([&] { return app.shown("vod.evidavozide.scan") || app.shown("vod.evidavozide.cameraAuthorization"); })) {
            return false;
        }
        if (app.shown("vod.evidavozide.cameraAuthorization")) {
            if (!app.click("vod.evidavozide.cameraAuthorization.button")) return false;
            if (!app.click("errorAlert.primaryButton")) return false;
        }
        return app.runUntil([&] { return app.shown("vod.evidavozide.scan.preview"); });
    }
    bool back() {
        return app.click("navigation.back") && app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1; });
    }
    QString text(const char* identifier) {
        if (auto* styled = dynamic_cast<ZNTLabel*>(app.shown(identifier))) return styled->text().value_or(QString());
        auto* label = qobject_cast<QLabel*>(app.shown(identifier));
        return label ? label->text() : QString();
    }
    // The result pop-in with this style's title, once the loading pop-in has gone.
    ::testing::AssertionResult showsResult(ScanPopinStyle style) {
        const QString title = QString::fromStdString(ScanPopinUIModel::title(style)).toUpper();
        if (app.runUntil([&] {
                return text("vod.evidavozide.scan.popin.title") == title && !app.shown("loadingAlert.loaderContainer");
            })) {
            return ::testing::AssertionSuccess();
        }
        QWidget* preview = app.shown("vod.evidavozide.scan.preview");
        return ::testing::AssertionFailure()
               << "shown: \"" << text("vod.evidavozide.scan.popin.title").toStdString() << "\", loading "
               << (app.shown("loadingAlert.loaderContainer") != nullptr) << ", preview "
               << (preview ? preview->width() : -1) << "x" << (preview ? preview->height() : -1);
    }
};

}  // namespace quorva::test
