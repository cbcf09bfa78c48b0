// The code image check of the remote cart service's answer.
#include "FuzzDriver.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.h"

namespace {

using quorva::ServiceCartAnswerCheck;

void run(const std::string& input) {
    const auto size = ServiceCartAnswerCheck::pngImageSize(input);
    // No size means the image was refused, which is always acceptable. The checks below apply only
    // to images that were taken.
    if (!size) return;
    if (input.size() > ServiceCartAnswerCheck::kMaxImageBytes) fuzz::fail("an image over the size limit was taken");
    // Each side must lie between 1 and kMaxImageSide, both ends included. Zero is tested on its
    // own because it would pass the upper limit.
    if (size->width == 0 || size->height == 0 || size->width > ServiceCartAnswerCheck::kMaxImageSide ||
        size->height > ServiceCartAnswerCheck::kMaxImageSide) {
        fuzz::fail("an image side out of range was taken");
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("png", fuzz::InputKind::binary, 4096, run)
