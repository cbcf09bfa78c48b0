/*
 * Writes a scanner status as text. Only a win carries its amount, in cents; the other kinds give
 * just their name.
 */
#include "app/Feature/Scan/Domain/ScannedWagerStatus.h"

namespace quorva {

std::string ScannedWagerStatus::description() const {
    switch (kind) {
        case Kind::win: return "win(winningsInCents: " + std::to_string(winningsInCents) + ")";
        case Kind::winWithNoGain: return "winWithNoGain";
        case Kind::lose: return "lose";
        case Kind::expired: return "expired";
        case Kind::canceled: return "canceled";
        case Kind::ongoing: return "ongoing";
        case Kind::wrongTicket: return "wrongTicket";
        case Kind::error: return "error";
    }
    // Reached only by a kind outside the enumerators, which then reads as an error.
    return "error";
}

}  // namespace quorva
