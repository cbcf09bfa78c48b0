/*
 * Builds fixed betting slips and a drawn code image, and serves them through a small in-memory use
 * case. Everything hangs on one constant time: creation dates are counted back from it, and
 * validity is checked against it instead of the clock. The three builders share the same picture
 * and differ in id, which is how callers look a slip up.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesGallerySamples.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <algorithm>
#include <chrono>

namespace quorva::gallery {

// A constant instead of the system clock keeps the dates in the pictures, and the set of valid
// slips, the same on each run.
platform::Date MyQRCodesGallerySamples::now() {
    // 18 December 2025, 18:00 in Paris.
    return platform::Date{} + std::chrono::seconds(1766077200);
}

std::vector<std::uint8_t> MyQRCodesGallerySamples::codeImage() {
    // A 24-module matrix with the solid L and the dotted edges of a point-of-sale code, and
    // modules from a fixed sequence inside, so every picture is the same.
    constexpr int modules = 24;
    QImage image(modules, modules, QImage::Format_Grayscale8);
    image.fill(255);
    std::uint32_t seed = 20251218;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            bool dark;
            if (x == 0 || y == modules - 1) {
                dark = true;
            } else if (y == 0) {
                // The two dotted edges alternate in opposite phase. In the top row even columns
                // are dark, so x = 22 is dark and x = 23 light; the right column then goes on with
                // y = 1 dark, y = 2 light. The solid sides are tested first and so win the corners
                // they share.
                dark = x % 2 == 0;
            } else if (x == modules - 1) {
                dark = y % 2 == 1;
            } else {
                // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same
                // on every platform. It advances for inner modules only.
                seed = seed * 1664525u + 1013904223u;
                // Takes bit 28 of the state, because the low bits of such a generator repeat after
                // very short periods and would show as a pattern.
                dark = (seed >> 28) % 2 == 0;
            }
            if (dark) image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    // Adds a light margin two modules wide: 24 + 4 = 28 pixels a side, with module (0, 0) at pixel
    // (2, 2) and module (23, 23) at (25, 25).
    QImage framed(modules + 4, modules + 4, QImage::Format_Grayscale8);
    framed.fill(255);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) framed.setPixel(x + 2, y + 2, image.pixel(x, y));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    framed.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

std::shared_ptr<OddsBettingBetSlipDomainModel> MyQRCodesGallerySamples::combined(platform::Date validity) {
    const auto bet = [](const std::string& id, const std::string& event, const std::string& market, const std::string& outcome,
                        double odds, std::int64_t index) {
        CartBetDomainModel b;
        b.id = id;
        b.eventName = event;
        b.marketLabel = market;
        b.selectedOutcome = outcome;
        b.odds = odds;
        b.indexList = index;
        b.isBoostEnabled = true;
        return b;
    };
    auto slip = std::make_shared<OddsBettingBetSlipDomainModel>(
        "COMBINED", BetListType::combined,
        std::vector<CartBetDomainModel>{bet("A", "PSG - Marseille", "1N2", "PSG", 1.65, 112),
                                        bet("B", "Lyon - Nice", "Les deux équipes marquent", "Oui", 1.80, 245),
                                        bet("C", "Real Madrid - Barcelone", "1N2", "Nul", 3.40, 378)},
        10, 0, 0, validity, codeImage(), "OBJ-1", now() - std::chrono::minutes(5));
    // The figures have to agree with each other: the odds multiply to 10.098, a stake of 10 with 5
    // percent on top gives 106.029, and the boost's own share is 5.049. Change one bet's odds and
    // all three lines need the same change.
    slip->combinedTotalOdds = 1.65 * 1.80 * 3.40;
    slip->combinedWinningsWithBoost = 10 * 1.65 * 1.80 * 3.40 * 1.05;
    slip->combinedBoost = CombinedBoostDomainModel{5, 10 * 1.65 * 1.80 * 3.40 * 0.05, "grid"};
    return slip;
}

// Consistent by hand: odds of 3.0 raised by 50 percent are 4.5, and a stake of 10 then wins 45.
std::shared_ptr<BoostedOddsBetSlipDomainModel> MyQRCodesGallerySamples::boosted(platform::Date validity) {
    BoostedOddsCartBetDomainModel b;
    b.id = "BO1";
    b.stake = 10;
    b.winnings = 45.0;
    b.bonusPer = 50;
    b.oddsBefore = 3.0;
    b.odds = 4.5;
    b.sport = "Football";
    b.comp = "Ligue 1";
    b.indexList = 412;
    b.marketTypeLabel = "Vainqueur et buteur";
    b.offerBonusList = {{.marketId = 1, .cote = 1.6, .match = "PSG - Marseille", .pronostic = "PSG", .sortOrder = 1},
                        {.marketId = 1, .cote = 1.9, .match = "PSG - Marseille", .pronostic = "Mbappé", .sortOrder = 2}};
    return std::make_shared<BoostedOddsBetSlipDomainModel>("BOOSTED", std::vector<BoostedOddsCartBetDomainModel>{b}, validity,
                                                           45.0, now() - std::chrono::minutes(10), codeImage(), "OBJ-2");
}

std::shared_ptr<TombraSportsBetSlipDomainModel> MyQRCodesGallerySamples::pool(platform::Date validity) {
    std::vector<TombraSportsBetSlipBetDomainModel> bets;
    for (int i = 1; i <= 2; ++i) {
        TombraSportsBetSlipBetDomainModel bet;
        bet.id = "GRID-" + std::to_string(i);
        // Gives {1, 0, 2} and {2, 1, 4}; the last values add up to the 6 in the slip's summary
        // below, so adding a grid means changing that total.
        bet.summary = {i, i - 1, 2 * i};
        bets.push_back(bet);
    }
    TombraSportsGridDomainModel grid;
    grid.type.label = "Tombra 8";
    grid.type.deeplink = "tombra8";
    grid.gridNumber = 52;
    return std::make_shared<TombraSportsBetSlipDomainModel>("POOL", validity, "OBJ-3", codeImage(),
                                                            now() - std::chrono::minutes(15), 77, std::move(bets),
                                                            TombraSportsBetSlipSummaryDomainModel{6}, grid);
}

std::vector<std::shared_ptr<BaseBetSlipDomainModel>> GalleryCodesUseCase::getValidBetSlips() {
    std::vector<std::shared_ptr<BaseBetSlipDomainModel>> valid;
    // Strictly later than the fixed time, so a slip that ends exactly then is left out. The order
    // of the slips is kept, and null entries are not allowed.
    std::copy_if(m_slips.begin(), m_slips.end(), std::back_inserter(valid),
                 [](const auto& slip) { return slip->validityDate() > MyQRCodesGallerySamples::now(); });
    return valid;
}

// Searches all slips, including those getValidBetSlips leaves out, and gives null for an unknown
// id.
std::shared_ptr<BaseBetSlipDomainModel> GalleryCodesUseCase::getBetSlip(const std::string& id) {
    for (const auto& slip : m_slips) {
        if (slip->id() == id) return slip;
    }
    return nullptr;
}

}  // namespace quorva::gallery
