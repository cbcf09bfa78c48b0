/*
 * Records what the tab bar's presenter asks its view to show, as structs that can be compared and
 * that GoogleTest can print. Calls without arguments become empty structs, so their type alone
 * identifies them. An error alert is stored twice: its texts in the sequence of calls, and the
 * whole alert in a separate field for the test to act on.
 */
#pragma once

#include "app/Navigation/TabBar/ZNTTabBarViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <optional>
#include <ostream>
#include <string>

namespace quorva::test {

namespace tabbarview {
struct ShowAppRatingPopup {
    bool operator==(const ShowAppRatingPopup&) const = default;
};
struct RequestReview {
    bool operator==(const RequestReview&) const = default;
};
struct ShowFeedbackAlert {
    bool operator==(const ShowFeedbackAlert&) const = default;
};
struct ShowObsolescenceAlert {
    bool operator==(const ShowObsolescenceAlert&) const = default;
};
struct ShowErrorAlert {
    std::string title;
    std::string message;
    std::string primaryTitle;
    // Stays empty when the alert has no second title, which is not equal to an empty string.
    std::optional<std::string> secondaryTitle;
    bool operator==(const ShowErrorAlert&) const = default;
};
// These overloads sit in the structs' own namespace, where argument-dependent lookup from
// GoogleTest finds them.
inline void PrintTo(const ShowAppRatingPopup&, std::ostream* os) { *os << "ShowAppRatingPopup"; }
inline void PrintTo(const RequestReview&, std::ostream* os) { *os << "RequestReview"; }
inline void PrintTo(const ShowFeedbackAlert&, std::ostream* os) { *os << "ShowFeedbackAlert"; }
inline void PrintTo(const ShowObsolescenceAlert&, std::ostream* os) { *os << "ShowObsolescenceAlert"; }
inline void PrintTo(const ShowErrorAlert& call, std::ostream* os) {
    *os << "ShowErrorAlert{" << call.title << ", " << call.message << ", " << call.primaryTitle << ", "
        << call.secondaryTitle.value_or("-") << "}";
}
}  // namespace tabbarview

// Keeps every call of the tab bar's presenter; the last message pop-in's buttons can be tapped.
class RecordingTabBarView final
    : public ZNTTabBarViewProtocol,
      public RecordingView<tabbarview::ShowAppRatingPopup, tabbarview::RequestReview, tabbarview::ShowFeedbackAlert,
                           tabbarview::ShowObsolescenceAlert, tabbarview::ShowErrorAlert> {
public:
    void showAppRatingPopup() override { record(tabbarview::ShowAppRatingPopup{}); }
    void requestReview() override { record(tabbarview::RequestReview{}); }
    void showAppRatingFeedbackAlert() override { record(tabbarview::ShowFeedbackAlert{}); }
    void showObsolescenceAlert() override { record(tabbarview::ShowObsolescenceAlert{}); }
    void showErrorAlert(const TabBarErrorAlert& alert) override {
        // The record copies four texts and nothing else, so the complete alert is kept here before
        // they are taken out.
        lastAlert = alert;
        record(tabbarview::ShowErrorAlert{alert.title, alert.message, alert.primaryTitle, alert.secondaryTitle});
    }

    // Empty until showErrorAlert is called, then overwritten by each further call. The rating,
    // feedback and obsolescence calls leave it alone, so it may be older than the last recorded
    // call.
    std::optional<TabBarErrorAlert> lastAlert;
};

}  // namespace quorva::test
