/*
 * Turns the status of a checked ticket into what the result pop-in shows. make() picks a style and
 * a body from the kind, with an amount only for a win with a gain. The title, colours and picture
 * then follow from the style alone, so kinds that share a style differ only in their body.
 */
#include "app/Feature/Scan/Presentation/ScanPopinUIModel.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"

namespace quorva {

namespace {

constexpr const char* kEmptyValuePlaceholder = "- -";

}  // namespace

// The cents become euros before the test: 1 gives 0.01 and so the placeholder, as do zero and
// negative amounts, while 2 gives 0.02 and is formatted.
std::string ScanPopinUIModel::amountText(std::int64_t winningsInCents) {
    const double euros = static_cast<double>(winningsInCents) / 100.0;
    if (euros <= 0.01) return kEmptyValuePlaceholder;
    // The placeholder also covers an amount the formatter cannot write.
    return ZNTDesignSystem::CurrencyFormatter::stringDroppingWholeCents(euros).value_or(kEmptyValuePlaceholder);
}

ScanPopinUIModel ScanPopinUIModel::make(const ScannedWagerStatus& status) {
    using Kind = ScannedWagerStatus::Kind;
    namespace scan = R::string::scan;
    switch (status.kind) {
        case Kind::win: return {ScanPopinStyle::win, scan::popinBodyWinWithGain(), amountText(status.winningsInCents)};
        // No amount at all, unlike a win with gain of a cent or less, which carries the
        // placeholder.
        case Kind::winWithNoGain: return {ScanPopinStyle::win, scan::popinBodyWinNoGain(), std::nullopt};
        case Kind::lose: return {ScanPopinStyle::lose, scan::popinBodyLose(), std::nullopt};
        case Kind::expired: return {ScanPopinStyle::warning, scan::popinBodyExpired(), std::nullopt};
        case Kind::canceled: return {ScanPopinStyle::warning, scan::popinBodyCanceled(), std::nullopt};
        case Kind::ongoing: return {ScanPopinStyle::ongoing, scan::popinBodyOngoing(), std::nullopt};
        case Kind::wrongTicket: return {ScanPopinStyle::warning, scan::popinBodyWrongTicket(), std::nullopt};
        case Kind::error: return {ScanPopinStyle::error, scan::popinBodyError(), std::nullopt};
    }
    // Reached only by a value outside the cases above. With no default label, the compiler can
    // warn about a kind left out of the switch.
    return {ScanPopinStyle::error, scan::popinBodyError(), std::nullopt};
}

std::string ScanPopinUIModel::title(ScanPopinStyle style) {
    namespace scan = R::string::scan;
    switch (style) {
        case ScanPopinStyle::ongoing: return scan::popinTitleOngoing();
        case ScanPopinStyle::win: return scan::popinTitleWin();
        case ScanPopinStyle::lose: return scan::popinTitleLose();
        case ScanPopinStyle::warning: return scan::popinTitleWarning();
        case ScanPopinStyle::error: return scan::popinTitleError();
    }
    return scan::popinTitleError();
}

const char* ScanPopinUIModel::titleColor(ScanPopinStyle style) {
    switch (style) {
        case ScanPopinStyle::ongoing: return "content_Going";
        case ScanPopinStyle::win: return "content_Win";
        case ScanPopinStyle::lose: return "content_Lose";
        // A warning and an error share their colours and picture; the title and the body tell them
        // apart.
        case ScanPopinStyle::warning:
        case ScanPopinStyle::error: return "content_Warning";
    }
    return "content_Warning";
}

const char* ScanPopinUIModel::headerColor(ScanPopinStyle style) {
    switch (style) {
        case ScanPopinStyle::ongoing: return "background_Going";
        case ScanPopinStyle::win: return "background_Win";
        case ScanPopinStyle::lose: return "background_Lose";
        case ScanPopinStyle::warning:
        case ScanPopinStyle::error: return "background_Warning";
    }
    return "background_Warning";
}

// Gives the name of an image resource, not the image; the returned literals need no freeing.
const char* ScanPopinUIModel::picture(ScanPopinStyle style) {
    switch (style) {
        case ScanPopinStyle::ongoing: return "Deruv/MyBets/PictoClock";
        case ScanPopinStyle::win: return "Deruv/MyBets/PictoUp";
        case ScanPopinStyle::lose: return "Deruv/MyBets/PictoDown";
        case ScanPopinStyle::warning:
        case ScanPopinStyle::error: return "Scan/PictoCanceled";
    }
    return "Scan/PictoCanceled";
}

}  // namespace quorva
