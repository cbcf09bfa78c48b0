#pragma once

// Pictures of the window for a person to look at: into QUORVA_TOUR_DIR (scripts/tour), else into
// a folder of the test's own. Each is taken once the screen's animations are over, as the window
// shows it on the screen, and numbered in the order taken. At each, no text shown is cut by its place.
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/DependencyInjection/LaunchedApp.h"
#include "tests/app/DependencyInjection/TextFitCheck.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace quorva::test {

struct TourPictures {
    // `prefix` starts each file's name, so that several walks can share the folder.
    explicit TourPictures(std::string prefix = {}) : prefix(std::move(prefix)) {}

    std::string prefix;
    TemporaryDirectory own;
    std::filesystem::path folder = [this] {
        const char* given = std::getenv("QUORVA_TOUR_DIR");
        return given && *given ? std::filesystem::path(given) : own.path();
    }();
    std::vector<std::filesystem::path> pictures;

    void picture(AppRun& app, const std::string& name) {
        EXPECT_TRUE(testsupport::animationsAtRest()) << name;
        char number[8];
        std::snprintf(number, sizeof number, "%02zu", pictures.size() + 1);
        const auto file = folder / (prefix + number + "-" + name + ".png");
        const QImage shown = onScreen(app.launch->window());
        EXPECT_FALSE(shown.isNull()) << name;
        EXPECT_TRUE(shown.save(QString::fromStdString(file.string()))) << file;
        pictures.push_back(file);
        std::string cut;
        for (const auto& text : cutTexts(app.launch->window())) cut += "\n  " + text;
        EXPECT_TRUE(cut.empty()) << file.filename().string() << ": texts cut by their place:" << cut;
    }
    // Every picture was written, none empty.
    void expectAllWritten() const {
        for (const auto& picture : pictures) {
            EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0) << picture;
        }
    }
};

}  // namespace quorva::test
