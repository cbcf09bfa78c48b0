/*
 * Keeps navigation as plain data that a test can set and read back, with no window involved.
 * Setting the tabs builds one stack per root and selects the first; pushes, pops and resets then
 * work on those stacks. Presentation is separate state: a dismissal either runs its completion
 * inside the call or keeps it until the test ends it. Menu, alert, rating and link calls are just
 * counted or recorded.
 */
#pragma once

#include "app/Utils/Navigation/AppCoordinatorTabBarProtocol.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// The tab bar as state: five stacks, the selection, what is presented, the menu and the
// floating button. Dismissals end at once unless `holdsDismissals` keeps them for the test;
// `namesPresentedUntilDismissed` keeps the presented screen named until its dismissal ends, as
// the window's tab bar does while the screen slides away.
class FakeAppCoordinatorTabBar final : public AppCoordinatorTabBarProtocol {
public:
    void setTabs(const std::vector<AppScreen>& roots) override {
        stacks.clear();
        for (const auto& root : roots) stacks.push_back({root});
        // With no roots the selection is -1, which makes later pushes return false.
        selected = roots.empty() ? -1 : 0;
    }
    int selectedIndex() const override { return selected; }
    void selectTab(int index) override { selected = index; }
    void resetStack(int index) override {
        // Each stack starts with its root, so cutting it to one screen keeps that root. An index
        // out of range is ignored.
        if (index >= 0 && index < static_cast<int>(stacks.size())) stacks[index].resize(1);
    }
    bool pushOnSelectedTab(const AppScreen& screen, bool resetFirst, bool hidesBottomBar) override {
        if (selected < 0 || selected >= static_cast<int>(stacks.size())) return false;
        // Resetting before the push leaves the root plus the new screen: a stack of three becomes
        // two deep, not four.
        if (resetFirst) resetStack(selected);
        stacks[selected].push_back(screen);
        lastPushHidBottomBar = hidesBottomBar;
        return true;
    }
    void popSelectedTab() override {
        // The root is never popped, so a stack keeps at least one screen.
        if (selected >= 0 && stacks[selected].size() > 1) stacks[selected].pop_back();
    }
    // Set by the test and not derived from the stacks, so a push leaves it unchanged.
    std::optional<AppScreenIdentity> topScreenOfSelectedTab() const override { return topIdentity; }
    void closeMenu() override { ++menuClosings; }
    void setFloatingButtonVisible(bool visible) override { floatingButtonVisible = visible; }
    void present(const AppScreen& screen, Presentation presentation) override {
        presented = screen;
        presentation_ = presentation;
        ++presentations;
    }
    std::optional<AppScreen::Kind> presentedScreen() const override {
        if (!presented) return std::nullopt;
        return presented->kind;
    }
    void dismissPresented(bool, std::function<void()> completion) override {
        ++dismissals;
        // Cleared before the completion runs, so a screen the completion presents is not wiped
        // afterwards.
        if (!namesPresentedUntilDismissed) presented.reset();
        if (holdsDismissals) {
            heldCompletions.push_back(std::move(completion));
        } else if (completion) {
            completion();
        }
    }
    void showErrorAlert(const std::string& title, const std::string&, const std::string&,
                        std::function<void()> primaryAction, const std::string&) override {
        alertTitles.push_back(title);
        alertPrimaryAction = std::move(primaryAction);
    }
    void showAppRatingPopup() override { ++ratingPopups; }
    void handleKowletLink(const std::string& url) override { kowletLinks.push_back(url); }

    // Ends the held dismissals, in the order they were asked for.
    void endDismissals() {
        // The list is moved out first, so a completion that asks for another dismissal queues it
        // for the next call and does not disturb this loop.
        auto held = std::move(heldCompletions);
        heldCompletions.clear();
        for (auto& completion : held) {
            presented.reset();
            if (completion) completion();
        }
    }

    // The top screen of the selected stack.
    const AppScreen& top() const { return stacks.at(selected).back(); }

    std::vector<std::vector<AppScreen>> stacks;
    int selected = -1;
    bool lastPushHidBottomBar = false;
    std::optional<AppScreenIdentity> topIdentity;
    int menuClosings = 0;
    bool floatingButtonVisible = true;
    std::optional<AppScreen> presented;
    Presentation presentation_ = Presentation::sheet;
    int presentations = 0;
    bool holdsDismissals = false;
    bool namesPresentedUntilDismissed = false;
    int dismissals = 0;
    std::vector<std::function<void()>> heldCompletions;
    std::vector<std::string> alertTitles;
    std::function<void()> alertPrimaryAction;
    int ratingPopups = 0;
    std::vector<std::string> kowletLinks;
};

}  // namespace quorva::test
