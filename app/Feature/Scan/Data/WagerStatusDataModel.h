/*
 * Defines the status numbers that a ticket-check answer may carry and a holder for one of them.
 * The numbers are matched against the answer's "id", so changing a value changes which answers are
 * understood.
 */
#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// The status of a paper ticket as the ticket-check service reports it.
struct WagerStatusDataModel {
    // A new enumerator also needs an entry in the lookup table behind code() and a case in the
    // mapping to the scanner's status.
    enum class Code : std::int64_t {
        enCours = 100,
        gainsPayables = 200,
        gainsResultatsPartiels = 201,
        gainsHorsLimite = 202,
        gainsHorsLimiteResultatsPartiels = 203,
        pasDeGains = 300,
        pasDeGainsResultatsPartiels = 301,
        dejaPaye = 400,
        dejaPayeGainsHorsLimites = 401,
        dejaPayeGainsNonDisponible = 402,
        forclosProvisoire = 500,
        badParam = -100,
        serNoFormatError = -101,
        productNumAvailableErr = -102,
        unknownCurency = -103,
        transactionUnknown = -200,
        transactionCanceled = -203,
        transactionRegularized = -204,
        drawInfoNotAvailable = -300,
        serviceNotOpen = -590,
        otherTechnicalError = -900,
        technicalError = -1000,
    };

    // A status nobody has filled in therefore maps to an error, not to a result.
    Code id = Code::technicalError;

    // None for a number outside the table.
    static std::optional<Code> code(std::int64_t rawValue);

    bool operator==(const WagerStatusDataModel&) const = default;
};

}  // namespace quorva
