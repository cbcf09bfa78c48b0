/*
 * Stands in for the scan feature's use case, tracking and coordinator, so that presenters can be
 * tested without network, analytics or navigation. Tracking and coordinator turn each call into a
 * short text in a list, which lets a test compare the whole sequence at once. The use case instead
 * stores each completion and runs it when the test answers, oldest first, so a check can stay open
 * as long as needed.
 */
#pragma once

#include "app/Feature/Scan/Domain/ScanTrackingUseCaseProtocol.h"
#include "app/Feature/Scan/Domain/ScanUseCaseProtocol.h"
#include "app/Feature/Scan/Presentation/ScanCoordinatorProtocol.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva::test {

// Keeps each check until the test answers it.
class PendingScanUseCase final : public ScanUseCaseProtocol {
public:
    void checkWager(const std::string& text, std::function<void(ScannedWagerStatus)> completion) override {
        texts.push_back(text);
        pending.push_back(std::move(completion));
    }
    // Needs at least one open check, since front() on an empty vector is undefined. The completion
    // leaves the list before it runs, so one that starts another check can add to the list without
    // disturbing this call.
    void answer(ScannedWagerStatus status) {
        auto completion = std::move(pending.front());
        pending.erase(pending.begin());
        completion(status);
    }
    std::vector<std::string> texts;
    std::vector<std::function<void(ScannedWagerStatus)>> pending;
};

class RecordingScanTracking final : public ScanTrackingUseCaseProtocol {
public:
    void trackCameraAuthorizationScreen(bool isRefused) override {
        hits.push_back(isRefused ? "authorization.refused" : "authorization");
    }
    void trackScannerScreen() override { hits.push_back("scanner"); }
    void trackScannedWager(const ScannedWagerStatus& status) override { hits.push_back("wager " + status.description()); }
    void trackCaptureError(const std::string& message) override { hits.push_back("error " + message); }
    void trackCameraAuthorizationClick(bool isRefused) override { hits.push_back(isRefused ? "parametres" : "continuer"); }
    std::vector<std::string> hits;
};

class RecordingScanCoordinator final : public ScanCoordinatorProtocol {
public:
    void navigateToScan() override { calls.push_back("scan"); }
    void openSettings() override { calls.push_back("settings"); }
    void closeScanner() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

}  // namespace quorva::test
