/*
 * Captures the calls a splash screen presenter makes on its view as typed values that can be
 * compared and printed. Each override builds one struct from SplashScreenCall and hands it to the
 * RecordingView base, while the PrintTo overloads give GoogleTest readable failure text. The
 * alert's callback takes a separate path, as it cannot be compared.
 */
#pragma once

#include "app/Feature/SplashScreen/Presentation/SplashScreenViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorva::test {

namespace SplashScreenCall {
struct SetProgress {
    float percent = 0;
    bool operator==(const SetProgress&) const = default;
};
struct SetAppVersionText {
    std::string text;
    bool operator==(const SetAppVersionText&) const = default;
};
struct SetLoading {
    // Starts as true, so a default-built SetLoading{} equals the record of setLoading(true), not
    // of setLoading(false).
    bool isLoading = true;
    bool operator==(const SetLoading&) const = default;
};
struct ShowPartners {
    std::vector<SplashScreenPartnerUIModel> partners;
    bool operator==(const ShowPartners&) const = default;
};
struct OpenURL {
    std::string url;
    bool operator==(const OpenURL&) const = default;
};
// The alert's texts; its action is kept beside the record for the test to tap.
struct ShowErrorAlert {
    std::string title;
    std::string message;
    std::string primaryTitle;
    bool operator==(const ShowErrorAlert&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the structs they print.
inline void PrintTo(const SetProgress& call, std::ostream* out) { *out << "progress " << call.percent; }
inline void PrintTo(const SetAppVersionText& call, std::ostream* out) { *out << "version \"" << call.text << "\""; }
// Without boolalpha the flag prints as a digit: "loading 1" or "loading 0".
inline void PrintTo(const SetLoading& call, std::ostream* out) { *out << "loading " << call.isLoading; }
inline void PrintTo(const ShowPartners& call, std::ostream* out) {
    *out << "partners[";
    // Prints image addresses alone, while equality compares whole partners, so two lists that
    // print alike may still differ. An empty list prints "partners[ ]".
    for (const auto& partner : call.partners) *out << " " << partner.imageUrl.absoluteString();
    *out << " ]";
}
inline void PrintTo(const OpenURL& call, std::ostream* out) { *out << "open " << call.url; }
inline void PrintTo(const ShowErrorAlert& call, std::ostream* out) {
    *out << "alert \"" << call.title << "\" \"" << call.message << "\" [" << call.primaryTitle << "]";
}
}  // namespace SplashScreenCall

class RecordingSplashScreenView final
    : public SplashScreenViewProtocol,
      public RecordingView<SplashScreenCall::SetProgress, SplashScreenCall::SetAppVersionText, SplashScreenCall::SetLoading,
                           SplashScreenCall::ShowPartners, SplashScreenCall::OpenURL, SplashScreenCall::ShowErrorAlert> {
public:
    void setProgress(float percent) override { record(SplashScreenCall::SetProgress{percent}); }
    void setAppVersionText(const std::string& text) override { record(SplashScreenCall::SetAppVersionText{text}); }
    void setLoading(bool isLoading) override { record(SplashScreenCall::SetLoading{isLoading}); }
    void showPartners(const std::vector<SplashScreenPartnerUIModel>& partners) override {
        record(SplashScreenCall::ShowPartners{partners});
    }
    void openURL(const platform::Url& url) override { record(SplashScreenCall::OpenURL{url.absoluteString()}); }
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction) override {
        // The callback stays out of the record because std::function has no equality between two
        // functions, and a member of that type would delete the defaulted operator==.
        record(SplashScreenCall::ShowErrorAlert{title, message, primaryTitle});
        lastAlertAction = std::move(primaryAction);
    }

    // Belongs to the latest alert: a second one replaces it. It is empty before the first alert,
    // and calling an empty std::function throws std::bad_function_call.
    std::function<void()> lastAlertAction;
};

}  // namespace quorva::test
