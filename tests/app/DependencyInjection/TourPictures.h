#pragma once

// Pictures of the window for a person to look at: into QUORVA_TOUR_DIR (scripts/tour), else into
// a folder of the test's own. Each is taken once the screen's animations are over, as the window
// shows it on the screen, and numbered in the order taken. At each, the texts cut by their place
// are listed; on request, every text a person sees stands out from what is painted behind it.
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
        // Listed, not failed on yet: the places it finds are still being mended.
        std::string cut;
        for (const auto& text : cutTexts(app.launch->window())) cut += "\n  " + text;
        if (!cut.empty()) std::fprintf(stderr, "%s: texts cut by their place:%s\n", file.filename().string().c_str(), cut.c_str());
        if (checksTexts) EXPECT_TRUE(everyTextStandsOut(app.launch->window(), shown, prefix + name, allowances()));
    }
    // Whether each picture's texts are checked to stand out (the look-switch walk's).
    bool checksTexts = false;
    // Places below the figures, by name or name prefix, with the reason they are let through.
    static const std::vector<ContrastAllowance>& allowances() {
        static const std::vector<ContrastAllowance> places{
            {"vod.evidavozide.openbets.sportsfilter.label_",
             "left: the sport chips' short names measure 1.6-1.8:1 in light (4.4:1 for \"Tous\"), not mended yet"},
            {"vod.evidavozide.tombrasports.cell.arrow", "left: the pool rows' arrow label shows no ink where measured"},
            {"vod.evidavozide.tombrasports.cell.pactole.label", "left: the pool rows' jackpot, gold on white, 2.0:1 in light"},
            {"vod.evidavozide.boostedodds.offerbonus.", "left: built in light, the boosted rows keep light colours after a switch to dark"},
            {"vod.evidavozide.boostedodds.footer.oddsbefore", "left: the struck former odds, 3:1 after a switch to dark"},
            {"vod.evidavozide.home.bet.outcome.odds.", "left: the boosted odds' buttons, 1.8-2.7:1 after a switch to dark"},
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
