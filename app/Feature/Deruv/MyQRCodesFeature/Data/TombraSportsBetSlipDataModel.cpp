/*
 * Copies a pool-game slip between its stored Realm form and the data model. The two conversions
 * mirror each other and hand each played line to TombraSportsDraftBetDataMapping, so a field added
 * to the slip must be carried in both or it is lost on a round trip.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/TombraSportsBetSlipDataModel.h"

#include "app/Feature/TombraSports/Data/TombraSportsDraftBetDataMapping.h"

namespace quorva {

// The base class takes the id, validity date, cart id and image; the creation date, draw and lines
// are kept here.
TombraSportsBetSlipDataModel::TombraSportsBetSlipDataModel(std::string id, platform::Date validityDate,
                                                           std::optional<std::string> serviceCartUId,
                                                           std::optional<ImageData> qrCodeImageData,
                                                           platform::Date created, std::int64_t draw,
                                                           std::vector<TombraSportsBetDataModel> lines)
    : BaseBetSlipDataModel(std::move(id), validityDate, std::move(serviceCartUId), std::move(qrCodeImageData)),
      creationDate(created),
      numtirInterne(draw),
      bets(std::move(lines)) {}

// Lines are mapped one by one in stored order, and an empty list gives a slip without lines. The
// Realm object is only read, and the result shares no line with it.
std::shared_ptr<TombraSportsBetSlipDataModel> TombraSportsBetSlipDataModel::fromRealmModel(
    const TombraSportsBetSlipRealmModel& r) {
    std::vector<TombraSportsBetDataModel> lines;
    lines.reserve(r.bets.size());
    for (const auto& line : r.bets) lines.push_back(TombraSportsDraftBetDataMapping::map(line));
    return std::make_shared<TombraSportsBetSlipDataModel>(r.id, r.validityDate, r.serviceCartUId, r.qrCodeImageData,
                                                          r.creationDate, r.numtirInterne, std::move(lines));
}

// The argument order differs from the constructor above: the draw comes second and the creation
// date last. The model itself is left unchanged.
TombraSportsBetSlipRealmModel TombraSportsBetSlipDataModel::toRealmModel() const {
    std::vector<TombraSportsBetRealmModel> lines;
    lines.reserve(bets.size());
    for (const auto& line : bets) lines.push_back(TombraSportsDraftBetDataMapping::mapToRealm(line));
    return TombraSportsBetSlipRealmModel(id(), numtirInterne, validityDate(), std::move(lines), serviceCartUId(),
                                         qrCodeImageData(), creationDate);
}

}  // namespace quorva
