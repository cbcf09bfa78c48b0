#pragma once

// Pictures of the window for a person to look at: into QUORVA_TOUR_DIR (scripts/tour), else into
// a folder of the test's own. Each is taken once the screen's animations are over, as the window
// shows it on the screen, and numbered in the order taken. At each, no text is cut by its place;
// on request, every text a person sees stands out from what is painted behind it.
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/DependencyInjection/LaunchedApp.h"
#include "tests/app/DependencyInjection/LegibleTexts.h"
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
        if (checksTexts) {
            EXPECT_TRUE(everyTextStandsOut(app.launch->window(), shown, prefix + name, allowances()));
        }
    }
    // Whether each picture's texts are checked to stand out (the look-switch walk's).
    bool checksTexts = false;
    // Places below the figures, by name or name prefix, with the reason they are let through.
    static const std::vector<ContrastAllowance>& allowances() {
        static const std::vector<ContrastAllowance> places{
            {"vod.evidavozide.openbets.sportsfilter.label_",
             "the design's colours: background_Disabled on background_Primary for a chip not chosen (1.8:1 in light); "
             "the chosen one's 10-point name measures 4.4:1, its edges blending with the page"},
            {"vod.evidavozide.managecookies.validate",
             "the design's colours: a primary button's content_White on background_Gradient2_start..end (2.7:1 in light)"},
            {"vod.evidavozide.cameraAuthorization.button",
             "the design's colours: a primary button's content_White on background_Gradient2_start..end (2.7:1 in light)"},
            {"vod.evidavozide.scan.popin.button",
             "the design's colours: a primary button's content_White on background_Gradient2_start..end (2.7:1 in light)"},
            {"vod.evidavozide.scan.popin.title",
             "the design's colours: a scanned ticket's warning title, content_Warning on background_Warning (1.9:1 in light)"},
            {"vod.evidavozide.scan.centerCode.message",
             "the design's colours: white over the camera's picture under background_Overlay (half black in light), "
             "4.2:1 over the white sheet of the test picture; what the camera sees decides"},
            {"ror.ozerezuzora.ravaz.mycart.boost.incentive.",
             "the design's colours: the combi-boost incentive's orange (content_Combi, the help picture) on "
             "background_Combi reads 2.4-2.6:1 in light"},
        };
        return places;
    }
    // Every picture was written, none empty.
    void expectAllWritten() const {
        for (const auto& picture : pictures) {
            EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0) << picture;
        }
    }
};

}  // namespace quorva::test
