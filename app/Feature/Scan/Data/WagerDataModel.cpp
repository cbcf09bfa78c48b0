/*
 * Turns the body of a ticket-check answer into typed wagers, or into a text saying what is wrong
 * with it. Size and nesting are bounded first, then each array element is checked field by field,
 * its status number looked up in a fixed table and its optional amount range-checked. The first
 * fault ends the decoding, so a caller never receives part of a list. Messages about a wager start
 * with its zero-based index, such as "wager 0: not an object".
 */
#include "app/Feature/Scan/Data/WagerDataModel.h"

#include "app/Utils/Helpers/StrictJsonReader.h"

#include "platform/storage/BoundedJson.h"

#include <array>
#include <nlohmann/json.hpp>

namespace quorva {

namespace {

// An answer names a handful of tickets; anything much larger is not a ticket-check answer.
constexpr std::size_t kMaxBodyBytes = 64 * 1024;
// The fields read here need three levels: the array, a wager and its status object. The rest is
// room for fields that are ignored.
constexpr std::size_t kMaxDepth = 8;

// Must list the same codes as the enum. An enumerator left out here still compiles, but an answer
// carrying it is refused as an unknown status.
constexpr std::array kCodes = {
    WagerStatusDataModel::Code::enCours,
    WagerStatusDataModel::Code::gainsPayables,
    WagerStatusDataModel::Code::gainsResultatsPartiels,
    WagerStatusDataModel::Code::gainsHorsLimite,
    WagerStatusDataModel::Code::gainsHorsLimiteResultatsPartiels,
    WagerStatusDataModel::Code::pasDeGains,
    WagerStatusDataModel::Code::pasDeGainsResultatsPartiels,
    WagerStatusDataModel::Code::dejaPaye,
    WagerStatusDataModel::Code::dejaPayeGainsHorsLimites,
    WagerStatusDataModel::Code::dejaPayeGainsNonDisponible,
    WagerStatusDataModel::Code::forclosProvisoire,
    WagerStatusDataModel::Code::badParam,
    WagerStatusDataModel::Code::serNoFormatError,
    WagerStatusDataModel::Code::productNumAvailableErr,
    WagerStatusDataModel::Code::unknownCurency,
    WagerStatusDataModel::Code::transactionUnknown,
    WagerStatusDataModel::Code::transactionCanceled,
    WagerStatusDataModel::Code::transactionRegularized,
    WagerStatusDataModel::Code::drawInfoNotAvailable,
    WagerStatusDataModel::Code::serviceNotOpen,
    WagerStatusDataModel::Code::otherTechnicalError,
    WagerStatusDataModel::Code::technicalError,
};

}  // namespace

// Compares numbers instead of casting rawValue to Code, because a cast would accept any integer:
// 200 gives gainsPayables, while 204 gives none.
std::optional<WagerStatusDataModel::Code> WagerStatusDataModel::code(std::int64_t rawValue) {
    for (const auto code : kCodes) {
        if (static_cast<std::int64_t>(code) == rawValue) return code;
    }
    return std::nullopt;
}

platform::Result<std::vector<WagerDataModel>, std::string> WagerDataModel::decodeList(std::string_view json) {
    // Checked before parsing, so an oversized body costs no parsing work; exactly 65536 bytes
    // still pass.
    if (json.size() > kMaxBodyBytes) return platform::err(std::string("body larger than ") + std::to_string(kMaxBodyBytes) + " bytes");
    auto parsed = platform::BoundedJson::parse(json, kMaxDepth);
    if (parsed.isFailure()) return platform::err(parsed.error());
    const auto& root = parsed.value();
    if (!root.is_array()) return platform::err(std::string("not an array of wagers"));
    std::vector<WagerDataModel> wagers;
    wagers.reserve(root.size());
    for (std::size_t index = 0; index < root.size(); ++index) {
        const auto& element = root[index];
        const std::string where = "wager " + std::to_string(index) + ": ";
        if (!element.is_object()) return platform::err(where + "not an object");
        const auto status = element.find("wagerStatus");
        if (status == element.end() || !status->is_object()) return platform::err(where + "missing \"wagerStatus\"");
        const auto id = status->find("id");
        // An absent id and one that is not a whole number both end as an empty number, hence the
        // single message for the two.
        const auto number = id == status->end() ? std::nullopt : StrictJsonReader::wholeNumber(*id);
        if (!number) return platform::err(where + "missing integer \"id\"");
        const auto code = WagerStatusDataModel::code(*number);
        if (!code) return platform::err(where + "unknown status " + std::to_string(*number));
        WagerDataModel wager;
        wager.wagerStatus.id = *code;
        // An absent or null amount is allowed and leaves the field empty, which stays distinct
        // from an amount of 0 at this level.
        const auto amount = element.find("wagerWinningsAmount");
        if (amount != element.end() && !amount->is_null()) {
            const auto cents = StrictJsonReader::wholeNumber(*amount);
            if (!cents) return platform::err(where + "\"wagerWinningsAmount\" is not a 64-bit integer");
            // No ticket wins less than nothing: a negative amount is a broken answer, not a win.
            if (*cents < 0) return platform::err(where + "\"wagerWinningsAmount\" is negative");
            // 999999999999999 passes and 1000000000000000 fails the whole answer.
            if (*cents > kMaxWinningsCents) {
                return platform::err(where + "\"wagerWinningsAmount\" has more digits than can be shown");
            }
            wager.wagerWinningsAmount = cents;
        }
        wagers.push_back(wager);
    }
    return platform::ok(std::move(wagers));
}

}  // namespace quorva
