/*
 * Decodes the promotion pages from a JSON body, refusing input that is malformed or too large. The
 * list decoder parses the body within its size and depth limits, checks the top level, then
 * decodes the pages one by one. Helpers report a bad field by throwing, and the list decoder turns
 * that into a failed result. Each error carries the path of the value at fault.
 */
#include "app/Feature/PromosPages/Data/PromotionPageDataModel.h"

#include "app/Utils/Helpers/StrictJsonReader.h"

#include <nlohmann/json.hpp>

namespace quorva {

namespace {

using R = StrictJsonReader;

std::optional<std::set<std::int64_t>> idSet(const platform::JsonValue& json, const char* key, const std::string& path) {
    const auto* list = R::optionalArray(json, key, path);
    // An absent list stays absent, while an empty array gives an empty set.
    if (!list) return std::nullopt;
    const std::string where = path + "." + key;
    // Checked on the raw array before any identifier is read, so duplicates count: 10001 copies of
    // one identifier are refused, though the set would hold a single entry.
    if (list->size() > PromotionPageDataModel::kMaxIdsPerPage) throw R::dataCorrupted(where, "too many identifiers");
    std::set<std::int64_t> ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The path names the exact element, such as [3].eventIds[0] for the first event of the
        // fourth page. Repeated identifiers collapse in the set.
        ids.insert(R::integer((*list)[i], where + "[" + std::to_string(i) + "]"));
    }
    return ids;
}

PromotionPageDataModel decodePage(const platform::JsonValue& json, const std::string& path) {
    R::requireObject(json, path);
    PromotionPageDataModel page;
    page.id = R::requiredString(json, "id", path);
    page.title = R::requiredString(json, "title", path);
    page.startDate = R::optionalDate(json, "startDate", path);
    page.endDate = R::optionalDate(json, "endDate", path);
    if (const auto* link = R::optionalObject(json, "linkApp", path)) page.linkApp = LinkApp::decode(*link, path + ".linkApp");
    if (const auto* asset = R::optionalObject(json, "asset", path)) page.asset = PromoAsset::decode(*asset, path + ".asset");
    page.eventIds = idSet(json, "eventIds", path);
    page.competitionIds = idSet(json, "competitionIds", path);
    page.minAppVersion = R::optionalString(json, "minAppVersion", path);
    return page;
}

}  // namespace

platform::Result<std::vector<PromotionPageDataModel>, std::string> PromotionPageDataModel::decodeList(std::string_view body) {
    auto parsed = R::parse(body, kMaxBodyBytes, kMaxDepth);
    if (parsed.isFailure()) return platform::err(std::move(parsed.error()));
    const auto& root = parsed.value();
    if (!root.is_array()) return platform::err(R::typeMismatch("[]", "Array").text);
    // Exactly 1000 pages still pass. The check comes before the reserve, so the body cannot ask
    // for a larger allocation.
    if (root.size() > kMaxPages) return platform::err("dataCorrupted(More than " + std::to_string(kMaxPages) + " pages.)");
    std::vector<PromotionPageDataModel> pages;
    pages.reserve(root.size());
    try {
        for (std::size_t i = 0; i < root.size(); ++i) pages.push_back(decodePage(root[i], "[" + std::to_string(i) + "]"));
    } catch (const R::DecodingError& error) {
        return platform::err(error.text);
    }
    return platform::ok(std::move(pages));
}

}  // namespace quorva
