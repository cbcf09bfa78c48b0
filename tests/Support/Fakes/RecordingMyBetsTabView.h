/*
 * Fake my-bets tab that logs the presenter's calls as text lines and keeps the latest content
 * beside them for closer checks. It also has a little live state, the switch and the loading
 * alert, which the presenter can query or depend on. Unlike a plain recorder it therefore answers
 * differently according to earlier calls.
 */
#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewProtocol.h"

#include <string>
#include <vector>

namespace quorva::test {

// Keeps every call of the my-bets presenter as a line, and the last sections, chips and alert.
class RecordingMyBetsTabView final : public MyBetsTabViewProtocol {
public:
    void showSections(const std::vector<MyBetsSection>& shown) override {
        calls.push_back("showSections " + std::to_string(shown.size()));
        sections = shown;
    }
    // The flag is written out both ways: "showEmptyView none chips" or "showEmptyView none
    // nochips" for the text "none".
    void showEmptyView(const std::string& text, bool isChipFilterVisible) override {
        calls.push_back("showEmptyView " + text + (isChipFilterVisible ? " chips" : " nochips"));
    }
    void updateChipFilters(const std::optional<std::vector<ChipFilterUIModel>>& shown) override {
        // No list and an empty list end the same: chips is cleared and the line reads
        // "updateChipFilters 0".
        chips = shown.value_or(std::vector<ChipFilterUIModel>{});
        calls.push_back("updateChipFilters " + std::to_string(chips.size()));
    }
    void showLiveNotificationsBannerInTableHeader() override { calls.push_back("banner header"); }
    void showLiveNotificationsBannerInContainer() override { calls.push_back("banner container"); }
    void hideLiveNotificationsBanner() override { calls.push_back("banner hidden"); }
    bool isLiveNotificationsSwitchOn() const override { return switchOn; }
    void setLiveNotificationsSwitchOn(bool isOn, bool) override {
        switchOn = isOn;
        calls.push_back(std::string("switch ") + (isOn ? "on" : "off"));
    }
    void showLoadingAlert() override {
        loading = true;
        calls.push_back("loading");
    }
    bool dismissLoadingAlert(std::function<void()> completion) override {
        // With no loading alert up, the completion is not run and nothing is logged; the caller
        // learns it from the false result.
        if (!loading) return false;
        // Cleared before the completion runs, so a completion that shows a new loading alert is
        // not undone afterwards. The completion runs at once, inside this call, and must not be
        // empty.
        loading = false;
        calls.push_back("loading dismissed");
        completion();
        return true;
    }
    void showErrorAlert(const std::string& title, const std::string& message, AlertButton primary,
                        std::optional<AlertButton> secondary) override {
        // The log holds only the title; message and buttons describe the latest alert and are
        // replaced by the next. An alert with one button resets alertSecondary to no value.
        calls.push_back("alert " + title);
        alertMessage = message;
        alertPrimary = std::move(primary);
        alertSecondary = std::move(secondary);
    }
    void showSnackbar(const std::string& message) override { calls.push_back("snackbar " + message); }

    std::vector<std::string> calls;
    std::vector<MyBetsSection> sections;
    std::vector<ChipFilterUIModel> chips;
    // A test may set it beforehand to choose what isLiveNotificationsSwitchOn() answers; a call
    // from the presenter then overwrites it.
    bool switchOn = false;
    bool loading = false;
    std::string alertMessage;
    std::optional<AlertButton> alertPrimary;
    std::optional<AlertButton> alertSecondary;
};

}  // namespace quorva::test
