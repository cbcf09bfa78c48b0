/*
 * Stands in for the tracking of the code screens: each override turns its call into a short string
 * and appends it to one vector, so a test can check events and their relative order with one
 * comparison. Where a single slip or a link is passed, its id or text follows a colon; nothing is
 * sent on, and the list grows until the test clears it.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingRepositoryProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Every hit the code screens asked for, as "<name>" or "<name>:<slip id or value>", in order.
class RecordingMyQRCodesTrackingRepository final : public MyQRCodesTrackingRepositoryProtocol {
public:
    void trackScreen(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips) override {
        // Keeps the number of slips, not their ids: three slips give "screen:3", an empty list
        // "screen:0". The pointers are not dereferenced, so null entries count too.
        hits.push_back("screen:" + std::to_string(betSlips.size()));
    }
    void trackDisplayedQRCode(const BaseBetSlipDomainModel& betSlip) override { hits.push_back("displayed:" + betSlip.id()); }
    void trackDisplayedQRCodeAttribution() override { hits.push_back("attribution"); }
    void trackRestart(const BaseBetSlipDomainModel& betSlip) override { hits.push_back("restart:" + betSlip.id()); }
    void trackShare(const BaseBetSlipDomainModel& betSlip) override { hits.push_back("share:" + betSlip.id()); }
    void trackDelete(const BaseBetSlipDomainModel& betSlip) override { hits.push_back("delete:" + betSlip.id()); }
    void trackOpenQRCode(const BaseBetSlipDomainModel& betSlip) override { hits.push_back("open:" + betSlip.id()); }
    void trackNotificationsSwitch(bool isOn) override { hits.push_back(isOn ? "switch:on" : "switch:off"); }
    void trackPageArrow() override { hits.push_back("arrow"); }
    void trackPageSwipe() override { hits.push_back("swipe"); }
    void trackScreenshot() override { hits.push_back("screenshot"); }
    void trackRetry() override { hits.push_back("retry"); }
    void trackPointsOfSaleMap() override { hits.push_back("map"); }
    void trackMoreActionsShown() override { hits.push_back("more"); }
    void trackMoreActionsCancelled() override { hits.push_back("more:cancel"); }
    // The link goes in unescaped, so its own colons stay in the text.
    void trackShowGrids(const std::string& deeplink) override { hits.push_back("grids:" + deeplink); }

    std::vector<std::string> hits;
};

}  // namespace quorva::test
