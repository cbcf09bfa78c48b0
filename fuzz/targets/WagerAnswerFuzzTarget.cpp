// The ticket-check answer, read as the scanner reads it, down to the amount its pop-in shows.
#include "FuzzDriver.h"

#include "app/Feature/Scan/Data/WagerRemoteDataSource.h"
#include "app/Feature/Scan/Domain/ScannedWagerStatusMapping.h"
#include "app/Feature/Scan/Presentation/ScanPopinUIModel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace {

using quorva::ScannedWagerStatus;
using quorva::WagerDataModel;

// The digits a person should read for that many cents: "1250" shows as 12,50, "1200" as 12.
std::string expectedDigits(std::int64_t cents) {
    // Works on the cents alone, without the app's formatter, so that the two can be compared.
    std::string digits = std::to_string(cents / 100);
    // The two digits of the cents are written one by one to keep a leading zero: 1205 gives "12",
    // "0" and "5", where adding the remainder as a number would give "125".
    if (const auto rest = cents % 100; rest != 0) digits += std::to_string(rest / 10) + std::to_string(rest % 10);
    return digits;
}

// Large unsigned values are compared as unsigned, and read must not be negative, or -1 would equal
// 18446744073709551615 after the cast. A number written as a decimal, even 12.0, never matches.
bool sameNumber(const nlohmann::json& written, std::int64_t read) {
    if (written.is_number_unsigned()) return read >= 0 && written.get<std::uint64_t>() == static_cast<std::uint64_t>(read);
    return written.is_number_integer() && written.get<std::int64_t>() == read;
}

// Drops separators, spaces and the currency sign, so "1 234,50 €" becomes "123450", the form
// expectedDigits gives for 123450 cents.
std::string digitsOf(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

void run(const std::string& input) {
    platform::HttpResponse response;
    response.statusCode = 200;
    response.body = input;
    const auto wagers = quorva::WagerRemoteDataSource::handleSuccessfulResponse(response);
    if (wagers.isFailure()) return;
    // The numbers as the answer wrote them, to see that none was taken as another one.
    const auto written = nlohmann::json::parse(input, nullptr, false);
    // Parsing without exceptions yields a discarded value for malformed text, which is not an
    // array and so fails here as well. Equal sizes let the loop pair wagers and written entries by
    // index.
    if (!written.is_array() || written.size() != wagers.value().size()) fuzz::fail("wagers lost or made up");
    for (std::size_t index = 0; index < wagers.value().size(); ++index) {
        const auto& wager = wagers.value()[index];
        if (!sameNumber(written[index].at("wagerStatus").at("id"), static_cast<std::int64_t>(wager.wagerStatus.id))) {
            fuzz::fail("a status read as another code");
        }
        const auto amount = written[index].find("wagerWinningsAmount");
        // Only an amount that was taken is compared; one left out of the wager passes whatever was
        // written. The test for a missing key comes first, as the end iterator must not be
        // dereferenced.
        if (wager.wagerWinningsAmount && (amount == written[index].end() || !sameNumber(*amount, *wager.wagerWinningsAmount))) {
            fuzz::fail("an amount read as another number");
        }
        if (wager.wagerWinningsAmount && *wager.wagerWinningsAmount > WagerDataModel::kMaxWinningsCents) {
            fuzz::fail("an amount past the limit was taken");
        }
        if (wager.wagerWinningsAmount && *wager.wagerWinningsAmount < 0) fuzz::fail("a negative amount was taken");
        const auto status = quorva::ScannedWagerStatusMapping::map(wager);
        const auto popin = quorva::ScanPopinUIModel::make(status);
        // Mapping and pop-in have already run for this wager, whatever its kind; only a win has an
        // amount to check.
        if (status.kind != ScannedWagerStatus::Kind::win) continue;
        if (!popin.amount) fuzz::fail("a win without an amount line");
        // One cent or less shows as "- -". From 2 cents on the digits must match: 2 gives "002",
        // as in "0,02".
        if (status.winningsInCents <= 1) {
            if (*popin.amount != "- -") fuzz::fail("no winnings shown as an amount");
        } else if (digitsOf(*popin.amount) != expectedDigits(status.winningsInCents)) {
            fuzz::fail("a win shown with another amount than the answer's");
        }
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("wageranswer", fuzz::InputKind::json, 4096, run)
