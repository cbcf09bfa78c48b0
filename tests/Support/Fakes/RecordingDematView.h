/*
 * Fake view that records each request to show or hide the new-bet badge as a comparable struct,
 * with a printer that puts "badge shown" or "badge hidden" in a failed test's message.
 */
#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/DematViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <ostream>

namespace quorva::test {

struct ShowNewBetIndicator {
    bool isVisible = false;
    bool operator==(const ShowNewBetIndicator&) const = default;
};

inline void PrintTo(const ShowNewBetIndicator& call, std::ostream* out) {
    *out << "badge " << (call.isVisible ? "shown" : "hidden");
}

class RecordingDematView final : public DematViewProtocol, public RecordingView<ShowNewBetIndicator> {
public:
    void showNewBetIndicator(bool isVisible) override { record(ShowNewBetIndicator{isVisible}); }
};

}  // namespace quorva::test
