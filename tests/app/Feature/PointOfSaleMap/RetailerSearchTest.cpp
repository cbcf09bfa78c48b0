// The retailer search's query, its strict answer, the 100-metre rule and the navigation links.
#include "app/Feature/PointOfSaleMap/Domain/NavigationApp.h"
#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleUseCase.h"
#include "app/Feature/PointOfSaleMap/Domain/RetailerSearchQuery.h"
#include "tests/Support/Fakes/RecordingPointOfSaleTracking.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorva {
namespace {

// Builds one valid retailer as JSON. The object stays open until the overrides are added, so they
// must begin with a comma, as in ,"AUTRE":1. They can add keys but not change one; the cases below
// cut into the finished text for that.
std::string retailer(const std::string& overrides = {}) {
    std::string object = R"({"ID":"75001-12","ADRESSE":"12 rue de la Paix 75002 Paris","CENTRE_DE_PAIEMENT":false,)"
                         R"("CX":"48.8566","CY":"2.3522","ENSEIGNE":"Bar & Tabac","FERME":"","HEURE_FERM_MATIN":"12:00",)"
                         R"("HEURE_FERM_SOIR":"20:00","HEURE_OUV_MATIN":"07:00","HEURE_OUV_SOIR":"14:00","OFFRE_ZARVO":true,)"
                         R"("OFFRE_ZARVO_LIVE":false,"OFFRE_BORNE_SPORT":true,"OFFRE_EN_LIGNE":false,"OFFRE_QUORVA_SPORT":true,)"
                         R"("OFFRE_TIRAGE":true)";
    return object + overrides + "}";
}

TEST(RetailerSearchTest, QueryKeysInOrderWithShortestNumbers) {
    // The coordinates have no padding zeros, and x carries the latitude while y carries the
    // longitude.
    EXPECT_EQ(RetailerSearchQuery::text({48.8566, 2.3522}), "d=1&limit=20&r=10000&t=ps&x=48.8566&y=2.3522");
    EXPECT_EQ(RetailerSearchQuery::text({-21.1151, 55.5364}), "d=1&limit=20&r=10000&t=ps&x=-21.1151&y=55.5364");
}

TEST(RetailerSearchTest, TheAnswerIsStrict_OneBadRetailerFailsItAll) {
    struct Case {
        const char* name;
        std::string body;
        // No value means that the whole answer is refused, while 0 means it was read and holds no
        // shops.
        std::optional<std::size_t> count;
    };
    // Each damaged row replaces an exact fragment, and the length passed must match it:
    // "CX":"48.8566" is 14 characters, quotes included. The position found in one retailer()
    // string holds for another because both calls build the same text. If the fragment is changed
    // in retailer(), find returns npos and replace throws.
    const std::vector<Case> cases{
        {"one retailer", "[" + retailer() + "]", 1},
        {"extra keys are ignored", "[" + retailer(R"(,"AUTRE":1)") + "]", 1},
        {"empty array", "[]", 0},
        {"empty body (a 204)", "", std::nullopt},
        {"an object, not an array", retailer(), std::nullopt},
        {"latitude as a number", "[" + retailer().replace(retailer().find(R"("CX":"48.8566")"), 14, R"("CX":48.8566)") + "]",
         std::nullopt},
        {"flag as 1", "[" + retailer().replace(retailer().find(R"("OFFRE_TIRAGE":true)"), 19, R"("OFFRE_TIRAGE":1)") + "]",
         std::nullopt},
        {"a null", "[" + retailer().replace(retailer().find(R"("FERME":"")"), 10, R"("FERME":null)") + "]", std::nullopt},
        {"a missing key", "[" + retailer().replace(retailer().find(R"("ID":"75001-12",)"), 16, "") + "]", std::nullopt},
        {"one good, one bad", "[" + retailer() + ",{}]", std::nullopt},
        {"not JSON", "[{", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = ZNTRetailerDataModel::decodeList(c.body);
        ASSERT_EQ(decoded.has_value(), c.count.has_value());
        if (decoded) {
            EXPECT_EQ(decoded->size(), *c.count);
        }
    }
    const auto one = ZNTRetailerDataModel::decodeList("[" + retailer() + "]");
    ASSERT_TRUE(one && one->size() == 1);
    EXPECT_EQ((*one)[0].name, "Bar & Tabac");
    // The answer carries the coordinates as strings, and coordinates() turns them into numbers.
    EXPECT_EQ((*one)[0].coordinates(), (GpsCoordinates{48.8566, 2.3522}));
}

// Answers inside the call and with a failure, so each result is known as soon as the use case
// returns. A noInternet result therefore marks a search that was sent, and notFarEnough one that
// was held back.
class RecordingSearches final : public PointOfSaleRepositoryProtocol {
public:
    void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) override {
        centres.push_back(centre);
        onResult(RetailerResultError::noInternet);
    }
    void getUserLocation(std::function<void(UserLocationResult)>) override {}
    std::vector<GpsCoordinates> centres;
};

// The point `meters` north of `from`.
GpsCoordinates north(const GpsCoordinates& from, double meters) {
    // Metres divided by the Earth's radius give radians, then degrees: 100 m is about 0.0009
    // degrees of latitude. Moving along a meridian leaves the longitude alone. The 100.001 m step
    // used below has a margin of one part in 100,000, so this radius must agree that closely with
    // the distance the use case measures.
    return {from.latitude + meters / 6371008.8 * 180.0 / 3.14159265358979323846, from.longitude};
}

TEST(RetailerSearchTest, ASearchGoesOutOnlyOnceTheCentreMovedAHundredMetres) {
    const auto searches = std::make_shared<RecordingSearches>();
    const auto tracking = std::make_shared<test::RecordingPointOfSaleTracking>();
    PointOfSaleUseCase useCase(searches, tracking);
    std::vector<RetailerResult> results;
    const auto record = [&](RetailerResult result) { results.push_back(std::move(result)); };
    const GpsCoordinates paris{48.8566, 2.3522};

    // With no earlier search there is no reference to measure from, so this one goes out whatever
    // the centre.
    useCase.getRetailers(paris, record);
    EXPECT_TRUE(tracking->reports.empty()) << "the first search reports no distance";
    // Held back, and the reference stays at paris. Had it moved here, the next centre would be
    // only about half a metre away and would be held back too.
    useCase.getRetailers(north(paris, 99.5), record);
    useCase.getRetailers(north(paris, 100.001), record);
    // The reference is now the last search sent, even though it failed.
    useCase.getRetailers(north(paris, 150), record);

    // The first and third calls reach the repository; the other two are answered by the use case
    // itself.
    EXPECT_EQ(searches->centres.size(), 2u);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(std::get<RetailerResultError>(results[0]), RetailerResultError::noInternet);
    EXPECT_EQ(std::get<RetailerResultError>(results[1]), RetailerResultError::notFarEnough);
    EXPECT_EQ(std::get<RetailerResultError>(results[2]), RetailerResultError::noInternet);
    EXPECT_EQ(std::get<RetailerResultError>(results[3]), RetailerResultError::notFarEnough);
    // Distances are reported for held-back searches as well, cut to whole metres. The last one is
    // measured from the third centre, 150 - 100.001 = 49.999 m, and so reads 49; measured from
    // paris it would read 150.
    EXPECT_EQ(tracking->reports, (std::vector<std::string>{"distance 99", "distance 100", "distance 49"}));
}

TEST(RetailerSearchTest, LinksEncodeEachValueWhole) {
    // The ampersand in the name is the point of this value: left as it is, it would end the
    // endname parameter and start another.
    const NavigationDestination bar{"Bar & Tabac", "12 rue de la Paix", {48.8566, 2.3522}};
    EXPECT_EQ(navigationLink(NavigationApp::appleMaps, bar), "https://maps.apple.com/?daddr=12%20rue%20de%20la%20Paix");
    EXPECT_EQ(navigationLink(NavigationApp::googleMaps, bar),
              "https://www.google.com/maps/dir/?api=1&destination=12%20rue%20de%20la%20Paix");
    // The comma between latitude and longitude is encoded too, as %2C, because the pair is a
    // single value.
    EXPECT_EQ(navigationLink(NavigationApp::citymapper, bar),
              "https://citymapper.com/directions?endcoord=48.8566%2C2.3522&endname=Bar%20%26%20Tabac"
              "&endaddress=12%20rue%20de%20la%20Paix");
    EXPECT_EQ(navigationLink(NavigationApp::waze, bar),
              "https://waze.com/ul?q=12%20rue%20de%20la%20Paix&ll=48.8566%2C2.3522&navigate=yes");
    // Here the name holds the characters with a meaning of their own in a link: a bare # would
    // start the fragment and cut off the rest, and a bare + may be read as a space. The Google
    // link carries the address alone, so its ampersand is what gets tested there.
    const NavigationDestination tricky{"A=B+C #1", "Bar & Tabac", {48.8566, 2.3522}};
    EXPECT_EQ(navigationLink(NavigationApp::googleMaps, tricky),
              "https://www.google.com/maps/dir/?api=1&destination=Bar%20%26%20Tabac");
    EXPECT_NE(navigationLink(NavigationApp::citymapper, tricky).find("endname=A%3DB%2BC%20%231"), std::string::npos);
}

}  // namespace
}  // namespace quorva
