/*
 * Replaces the map screen with a text log: positions, pins, details and pop-ups end up as strings
 * in one vector, formatted through shared number helpers so that coordinates read the same in each
 * kind of line. Nothing is drawn and no state is tracked, so hiding or shrinking something that
 * was not shown is logged as well.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Presentation/PointOfSaleMapViewProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Keeps every call of the map presenter as one line of text, in order, so a test reads the
// whole sequence ("loading", "loaded", "add 1@48.85,2.35").
class RecordingPointOfSaleMapView final : public PointOfSaleMapViewProtocol {
public:
    void setRegion(const GpsCoordinates& centre, double latitudeDelta, double longitudeDelta, bool animated) override {
        // Two spans joined by "x" mark this form; the meters form below ends its number in "m",
        // which tells the two region calls apart in the log.
        calls.push_back("region " + at(centre) + " " + shortestDecimalText(latitudeDelta) + "x" +
                        shortestDecimalText(longitudeDelta) + (animated ? " animated" : ""));
    }
    void setRegionInMeters(const GpsCoordinates& centre, double meters, bool animated) override {
        calls.push_back("region " + at(centre) + " " + shortestDecimalText(meters) + "m" + (animated ? " animated" : ""));
    }
    void showLoading() override { calls.push_back("loading"); }
    void hideLoading() override { calls.push_back("loaded"); }
    void addRetailers(const std::vector<RetailerUIModel>& retailers) override {
        std::string line = "add";
        // One call makes one line, however many retailers it brings: two give "add 1@... 2@...",
        // and an empty list still logs a bare "add".
        for (const auto& retailer : retailers) line += " " + retailer.id + "@" + at(retailer.gpsCoordinates);
        calls.push_back(line);
    }
    void showSearchError() override { calls.push_back("error"); }
    void setPinSelected(const std::string& retailerId, bool selected) override {
        calls.push_back((selected ? "enlarge " : "shrink ") + retailerId);
    }
    void showDetails(const RetailerUIModel& retailer) override {
        calls.push_back("details " + retailer.name + " / " + retailer.addressLine1);
    }
    void hideDetails() override { calls.push_back("hide details"); }
    void showNavigationChoices(const RetailerUIModel& retailer) override { calls.push_back("navigation " + retailer.id); }
    void showLocationSettingsPopup() override { calls.push_back("settings popup"); }

    // Latitude comes first, then longitude, with a comma and no space, since spaces separate the
    // retailers in an "add" line.
    static std::string at(const GpsCoordinates& position) {
        return shortestDecimalText(position.latitude) + "," + shortestDecimalText(position.longitude);
    }

    std::vector<std::string> calls;
};

}  // namespace quorva::test
