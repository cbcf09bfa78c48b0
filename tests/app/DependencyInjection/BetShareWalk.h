#pragma once

// Sharing a slip's ticket as a player does: the remote cart service told that the carts are
// validated, then the share panel's save, whose JPEG lands in the share folder.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Utils/Resources/R.h"
#include "app/Utils/Snackbar/Snackbar.h"
#include "tests/Support/BackendCall.h"

#include <QtCore/QDir>
#include <QtGui/QImageReader>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorva::test {

// Every cart the remote cart service holds now reads back "validated".
inline void validateEveryCart(const std::string& backendUrl) {
    const auto answer = testsupport::backendCall(backendUrl + "/_test/carts");
    ASSERT_TRUE(answer);
    const auto carts = nlohmann::json::parse(answer->body, nullptr, false);
    ASSERT_TRUE(carts.is_object() && carts["carts"].is_array());
    ASSERT_FALSE(carts["carts"].empty());
    for (const auto& cart : carts["carts"]) {
        const auto id = cart.value("id", std::string());
        const auto set = testsupport::backendCall(backendUrl + "/_test/carts/status?id=" + id + "&value=validated",
                                                  platform::HttpMethod::post);
        ASSERT_TRUE(set && set->statusCode == 200) << id;
    }
}

// From a shown ticket: its share button, then the panel's save; the snackbar says so.
inline void saveThroughTheSharePanel(AppRun& app, const QString& saveFolder) {
    ASSERT_TRUE(app.click("vod.evidavozide.betShare.header.shareButton"));
    ASSERT_TRUE(app.click("vod.evidavozide.betShare.panel.save"));
    const auto snackbarText = [] {
        Snackbar* snackbar = Snackbar::shared();
        return snackbar && snackbar->isVisible() && snackbar->textLabel() ? snackbar->textLabel()->text().value_or(QString())
                                                                          : QString();
    };
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.betShare.panel") && !snackbarText().isEmpty(); }));
    // The message names the folder, so the player can find the picture.
    EXPECT_EQ(snackbarText(), QString::fromStdString(R::string::betShare::panelSaved(QDir::toNativeSeparators(saveFolder).toStdString())));
}

// The share action of the slip whose bet shows `status`: the first one under it on the page.
inline QWidget* shareActionOf(AppRun& app, const std::string& status) {
    QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
    if (!page) return nullptr;
    const auto top = [page](QWidget* widget) { return widget->mapTo(page, QPoint()).y(); };
    QWidget* bet = nullptr;
    for (auto* widget : page->findChildren<QWidget*>(QString::fromStdString("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.status." + status))) {
        if (widget->isVisible()) bet = widget;
    }
    if (!bet) return nullptr;
    QWidget* action = nullptr;
    for (auto* widget : page->findChildren<QWidget*>(QStringLiteral("ror.ozerezuzora.ravaz.mybets.shareAction"))) {
        if (widget->isVisible() && top(widget) > top(bet) && (!action || top(widget) < top(action))) action = widget;
    }
    return action;
}

// The one JPEG saved in the folder, decoded; a null image with a failure otherwise.
inline QImage theSavedPicture(const std::filesystem::path& folderPath) {
    const QDir folder(QString::fromStdString(folderPath.string()));
    const QStringList files = folder.entryList({QStringLiteral("*.jpg")});
    EXPECT_EQ(files.size(), 1);
    if (files.isEmpty()) return {};
    QImageReader reader(folder.filePath(files.front()));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage picture = reader.read();
    EXPECT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    return picture;
}

// The decoded picture shows the ticket's code picture where the ticket draws it: its dark
// modules and its white ground, both, inside the code's rectangle.
inline ::testing::AssertionResult showsTheCodePicture(const QImage& picture, QWidget* content, QWidget* code) {
    if (picture.isNull() || !content || !code) return ::testing::AssertionFailure() << "no picture or no code picture";
    const qreal scale = content->devicePixelRatioF();
    const QRect area(QPointF(code->mapTo(content, QPoint()) * scale).toPoint(), QSizeF(code->size() * scale).toSize());
    if (!picture.rect().contains(area)) return ::testing::AssertionFailure() << "the code picture is outside the saved picture";
    int dark = 0;
    int light = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int value = qGray(picture.pixel(x, y));
            dark += value < 80 ? 1 : 0;
            light += value > 200 ? 1 : 0;
        }
    }
    const int pixels = area.width() * area.height();
    // A code is roughly half dark modules; a blank or missing picture is all one.
    if (dark < pixels / 5 || light < pixels / 5) {
        return ::testing::AssertionFailure() << dark << " dark and " << light << " light pixels of " << pixels;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorva::test
