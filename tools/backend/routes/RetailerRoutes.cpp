/*
 * Serves a made-up but repeatable set of shops and finds those nearest to a position.
 * pointsOfSale() scatters shops around the towns of kTowns with numbers from Sequence, once, and
 * keeps them for the life of the process. The route reads its parameters through number(),
 * measures each shop with metresBetween(), sorts the closest ones and turns them into JSON with
 * retailer(). The answer form is fixed when the route is registered.
 */
#include "routes/RetailerRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

namespace {

// One generated shop. The route holds pointers to these while it sorts, so the vector that owns
// them must not change once built.
struct PointOfSale {
    std::string id;
    std::string name;
    std::string address;
    double latitude;
    double longitude;
    bool paymentCenter;
    bool pool;
    bool terminal;
};

// `shops` is how many points of sale are generated around the centre, and `postcode` goes into
// each of their addresses.
struct Town {
    const char* name;
    const char* postcode;
    double latitude;
    double longitude;
    int shops;
};

// Towns across mainland France and Corsica, each with shops scattered around its centre.
constexpr std::array kTowns{
    Town{"Paris", "75001", 48.8566, 2.3522, 900},       Town{"Marseille", "13001", 43.2965, 5.3698, 260},
    Town{"Lyon", "69001", 45.7640, 4.8357, 240},        Town{"Toulouse", "31000", 43.6047, 1.4442, 180},
    Town{"Nice", "06000", 43.7102, 7.2620, 120},        Town{"Nantes", "44000", 47.2184, -1.5536, 140},
    Town{"Strasbourg", "67000", 48.5734, 7.7521, 110},  Town{"Montpellier", "34000", 43.6108, 3.8767, 110},
    Town{"Bordeaux", "33000", 44.8378, -0.5792, 150},   Town{"Lille", "59000", 50.6292, 3.0573, 160},
    Town{"Rennes", "35000", 48.1173, -1.6778, 90},      Town{"Reims", "51100", 49.2583, 4.0317, 60},
    Town{"Le Havre", "76600", 49.4944, 0.1079, 60},     Town{"Saint-Étienne", "42000", 45.4397, 4.3872, 60},
    Town{"Toulon", "83000", 43.1242, 5.9280, 60},       Town{"Grenoble", "38000", 45.1885, 5.7245, 70},
    Town{"Dijon", "21000", 47.3220, 5.0415, 50},        Town{"Angers", "49000", 47.4784, -0.5632, 50},
    Town{"Nîmes", "30000", 43.8367, 4.3601, 50},        Town{"Clermont-Ferrand", "63000", 45.7772, 3.0870, 50},
    Town{"Le Mans", "72000", 48.0061, 0.1996, 40},      Town{"Brest", "29200", 48.3904, -4.4861, 40},
    Town{"Tours", "37000", 47.3941, 0.6848, 40},        Town{"Limoges", "87000", 45.8336, 1.2611, 40},
    Town{"Amiens", "80000", 49.8941, 2.2958, 40},       Town{"Perpignan", "66000", 42.6887, 2.8948, 40},
    Town{"Metz", "57000", 49.1193, 6.1757, 40},         Town{"Besançon", "25000", 47.2378, 6.0241, 35},
    Town{"Orléans", "45000", 47.9030, 1.9093, 35},      Town{"Rouen", "76000", 49.4432, 1.0999, 45},
    Town{"Caen", "14000", 49.1829, -0.3707, 35},        Town{"Nancy", "54000", 48.6921, 6.1844, 35},
    Town{"Pau", "64000", 43.2951, -0.3708, 30},         Town{"Ajaccio", "20000", 41.9192, 8.7386, 25},
    Town{"Bastia", "20200", 42.6977, 9.4509, 20},       Town{"La Rochelle", "17000", 46.1603, -1.1511, 30},
    Town{"Poitiers", "86000", 46.5802, 0.3404, 30},     Town{"Avignon", "84000", 43.9493, 4.8055, 30},
};

constexpr std::array kTradingNames{"Bar & Tabac", "Le Balto", "Tabac de la Gare", "Café des Sports", "Le Narval",
                                   "Presse du Marché", "Le Longchamp", "Brasserie du Centre", "Le Diplomate",
                                   "Tabac Presse #1"};
constexpr std::array kStreets{"rue de la Paix", "avenue de la République", "place du Marché", "rue Victor-Hugo",
                              "boulevard Gambetta", "rue Jean-Jaurès", "rue du Général-de-Gaulle", "quai des Arts"};

// A fixed sequence, so every run serves the same shops.
class Sequence {
public:
    // Steps a 64-bit linear congruential generator, whose overflow wraps by the rules of unsigned
    // arithmetic. The top 53 bits, as many as a double holds exactly, are divided by 2^53, so the
    // result lies in [0, 1) and never reaches 1. pick() depends on that to stay inside its list.
    double next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    std::uint64_t m_state = 20260101;
};

// Built on the first call, which C++ makes safe when several threads arrive together, and returned
// by reference afterwards. Each shop takes eight draws from one sequence, so adding a draw, or
// changing the shop count of a town, alters the shops that follow.
const std::vector<PointOfSale>& pointsOfSale() {
    static const std::vector<PointOfSale> shops = [] {
        std::vector<PointOfSale> made;
        Sequence random;
        for (const Town& town : kTowns) {
            for (int i = 0; i < town.shops; ++i) {
                // Spread evenly over a disc of 9 km around the centre.
                const double distance = 9000.0 * std::sqrt(random.next());
                // The square root in the distance makes up for the outer rings being larger: a
                // draw of 0.25 gives 4500 m, so a quarter of the shops fall within half the
                // radius, which is a quarter of the area.
                const double bearing = 2 * M_PI * random.next();
                // Metres become degrees at 111320 m per degree of latitude. A degree of longitude
                // shrinks with the cosine of the latitude, so 9000 m is about 0.081 degrees
                // northwards but about 0.123 eastwards in Paris.
                const double north = distance * std::cos(bearing) / 111320.0;
                const double east = distance * std::sin(bearing) / (111320.0 * std::cos(town.latitude * M_PI / 180));
                // Scales a draw to an index: with ten names, 0.57 gives 5.7 and so entry 5.
                const auto pick = [&](const auto& list) { return list[static_cast<std::size_t>(random.next() * list.size())]; };
                PointOfSale shop;
                // Taken before the shop is added, so ids run on without gaps: Paris has 100000 to
                // 100899 and Marseille starts at 100900.
                shop.id = std::to_string(100000 + made.size());
                shop.name = pick(kTradingNames);
                shop.address = std::to_string(1 + static_cast<int>(random.next() * 120)) + " " + pick(kStreets) + ", " +
                               town.postcode + " " + town.name;
                shop.latitude = town.latitude + north;
                shop.longitude = town.longitude + east;
                // Independent draws, giving roughly 20%, 70% and 30% of the shops the respective
                // service.
                shop.paymentCenter = random.next() < 0.2;
                shop.pool = random.next() < 0.7;
                shop.terminal = random.next() < 0.3;
                made.push_back(std::move(shop));
            }
        }
        return made;
    }();
    return shops;
}

// Great-circle distance by the haversine formula, in metres for coordinates in degrees. One degree
// of latitude comes to about 111195 m.
double metresBetween(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kEarthRadius = 6371000.0;
    const double dLat = (lat2 - lat1) * M_PI / 180;
    const double dLon = (lon2 - lon1) * M_PI / 180;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * M_PI / 180) * std::cos(lat2 * M_PI / 180) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push the root slightly above 1 for opposite points; asin would then give NaN,
    // which fails the radius test and drops the shop.
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

// Reads a parameter as a finite number. The result is nullopt both when it is missing and when it
// is unreadable, so the caller cannot tell the two apart.
std::optional<double> number(const httplib::Request& request, const char* key) {
    if (!request.has_param(key)) return std::nullopt;
    const std::string text = request.get_param_value(key);
    if (text.empty() || text.size() > 32) return std::nullopt;
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // std::stod stops at the first character it cannot use, so "12abc" is caught by comparing
        // lengths. It also accepts "nan" and "inf", which would slip through the range checks or
        // upset them.
        if (used != text.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// Writes six decimals with a point whatever the locale, as in "48.856600". std::to_chars adds no
// terminating zero, so the end pointer sets the length; degrees fit the buffer with room to spare.
std::string coordinate(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, written.ptr);
}

nlohmann::json retailer(const PointOfSale& shop, bool numberCoordinates) {
    nlohmann::json json{{"ID", shop.id},
                        {"ADRESSE", shop.address},
                        {"CENTRE_DE_PAIEMENT", shop.paymentCenter},
                        {"ENSEIGNE", shop.name},
                        {"FERME", ""},
                        {"HEURE_OUV_MATIN", "07:00"},
                        {"HEURE_FERM_MATIN", "12:30"},
                        {"HEURE_OUV_SOIR", "14:00"},
                        {"HEURE_FERM_SOIR", "20:00"},
                        {"OFFRE_ZARVO", shop.pool},
                        {"OFFRE_ZARVO_LIVE", shop.pool && shop.terminal},
                        {"OFFRE_BORNE_SPORT", shop.terminal},
                        {"OFFRE_EN_LIGNE", true},
                        {"OFFRE_QUORVA_SPORT", true},
                        {"OFFRE_TIRAGE", true}};
    // CX carries the latitude and CY the longitude, matching x and y in the request. The text form
    // is rounded to six decimals, the number form is not.
    if (numberCoordinates) {
        json["CX"] = shop.latitude;
        json["CY"] = shop.longitude;
    } else {
        json["CX"] = coordinate(shop.latitude);
        json["CY"] = coordinate(shop.longitude);
    }
    return json;
}

}  // namespace

void addRetailerRoutes(Routes& routes, const std::string& answer) {
    routes.get("/vivuduzov/retailers", [answer](const httplib::Request& request, httplib::Response& response) {
        // These two forms come before the parameters are read, so they answer even a bad query. An
        // answer name that no branch tests for behaves like "ok".
        if (answer == "500") {
            response.status = 500;
            return;
        }
        if (answer == "no-content") {
            response.status = 204;
            return;
        }
        // x is the latitude, y the longitude; r the radius in metres; limit at most 100.
        const auto latitude = number(request, "x");
        const auto longitude = number(request, "y");
        const auto radius = number(request, "r").value_or(10000);
        const auto limit = number(request, "limit").value_or(20);
        // The tests for missing values come first because the ones after them dereference the
        // optionals.
        if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180 || radius < 0 ||
            radius > 100000 || limit < 0 || limit > 100) {
            response.status = 400;
            response.set_content(R"({"error":"x, y, r and limit must be numbers in range"})", "application/json");
            return;
        }
        nlohmann::json body = nlohmann::json::array();
        if (answer != "empty") {
            // Distance comes first in the pair so that sorting goes by it; equal distances fall
            // back to the pointer, which is the order of generation.
            std::vector<std::pair<double, const PointOfSale*>> near;
            for (const PointOfSale& shop : pointsOfSale()) {
                const double metres = metresBetween(*latitude, *longitude, shop.latitude, shop.longitude);
                if (metres <= radius) near.emplace_back(metres, &shop);
            }
            // The limit loses its fraction, so 2.9 gives 2, and 0 gives an empty array.
            const auto count = std::min(near.size(), static_cast<std::size_t>(limit));
            // Orders just the entries that will be sent; the rest stay unsorted, which is cheaper
            // when a wide radius matches many shops.
            std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end());
            for (std::size_t i = 0; i < count; ++i) body.push_back(retailer(*near[i].second, answer == "number-coordinates"));
        }
        response.set_content(body.dump(), "application/json");
    });
}

}  // namespace backend
