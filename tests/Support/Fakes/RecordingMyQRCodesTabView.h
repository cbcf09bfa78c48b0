/*
 * Fake QR-code tab that records the presenter's calls, from the alert switch and the sections to
 * sharing, snackbars and popups, as values of seven small types. They go through one record(), so
 * their order across kinds can be checked. The printers shorten what is large, such as the image,
 * while the equality still covers the whole value.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTabViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorva::test {

struct SetAlertSwitch {
    bool isOn = false;
    bool operator==(const SetAlertSwitch&) const = default;
};
struct DisplaySections {
    std::vector<MyQRCodesSection> sections;
    bool operator==(const DisplaySections&) const = default;
};
// Without fields all instances are equal, so what a test can check is that the call came, how
// often and where in the order.
struct ShowEmptyState {
    bool operator==(const ShowEmptyState&) const = default;
};
// Equality compares the image byte by byte, not just its size.
struct ShareCode {
    std::vector<std::uint8_t> imageData;
    std::string message;
    bool operator==(const ShareCode&) const = default;
};
struct ShowSnackbar {
    std::string message;
    bool operator==(const ShowSnackbar&) const = default;
};
struct ShowNoNetworkAlert {
    bool operator==(const ShowNoNetworkAlert&) const = default;
};
struct ShowNotificationsDisabledPopup {
    bool operator==(const ShowNotificationsDisabledPopup&) const = default;
};

inline void PrintTo(const SetAlertSwitch& call, std::ostream* out) { *out << "switch " << (call.isOn ? "on" : "off"); }
// Each section prints its model and then its rows after bars: a model m with rows r1 and r2 gives
// "display [m | r1 | r2]". A section without rows is just "[m]".
inline void PrintTo(const DisplaySections& call, std::ostream* out) {
    *out << "display";
    for (const auto& section : call.sections) {
        *out << " [";
        PrintTo(section.model, out);
        for (const auto& row : section.elements(true)) {
            *out << " | ";
            PrintTo(row, out);
        }
        *out << "]";
    }
}
inline void PrintTo(const ShowEmptyState&, std::ostream* out) { *out << "empty"; }
// Three bytes with the text "hi" give "share 3 bytes 'hi'". Two images of the same size print
// alike, so a failure may show identical lines for unequal calls.
inline void PrintTo(const ShareCode& call, std::ostream* out) {
    *out << "share " << call.imageData.size() << " bytes '" << call.message << "'";
}
inline void PrintTo(const ShowSnackbar& call, std::ostream* out) { *out << "snackbar '" << call.message << "'"; }
inline void PrintTo(const ShowNoNetworkAlert&, std::ostream* out) { *out << "no network"; }
inline void PrintTo(const ShowNotificationsDisabledPopup&, std::ostream* out) { *out << "notifications disabled"; }

class RecordingMyQRCodesTabView final
    : public MyQRCodesTabViewProtocol,
      public RecordingView<SetAlertSwitch, DisplaySections, ShowEmptyState, ShareCode, ShowSnackbar,
                           ShowNoNetworkAlert, ShowNotificationsDisabledPopup> {
public:
    // The second flag is dropped, so a test cannot tell from the record with which value it was
    // passed.
    void setAlertSwitchOn(bool isOn, bool) override { record(SetAlertSwitch{isOn}); }
    void display(const std::vector<MyQRCodesSection>& sections) override { record(DisplaySections{sections}); }
    void showEmptyState() override { record(ShowEmptyState{}); }
    void share(const std::vector<std::uint8_t>& imageData, const std::string& message) override {
        // Copies the bytes and the text, so the record stays valid after the caller's buffers are
        // gone.
        record(ShareCode{imageData, message});
    }
    void showSnackbar(const std::string& message) override { record(ShowSnackbar{message}); }
    void showNoNetworkAlert() override { record(ShowNoNetworkAlert{}); }
    void showNotificationsDisabledPopup() override { record(ShowNotificationsDisabledPopup{}); }
};

}  // namespace quorva::test
