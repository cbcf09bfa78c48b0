// The check every picture from outside passes before a decoder sees it.
#include "FuzzDriver.h"

#include "app/Utils/Images/PictureCheck.h"

#include <string>

namespace {

using quorva::PictureCheck;

void run(const std::string& input) {
    const auto checked = PictureCheck::check(input);
    // A refusal is a valid outcome for any input, so only accepted pictures are held to the rules
    // below.
    if (checked.isFailure()) return;
    const auto& picture = checked.value();
    // A drawing must carry no size, so it leaves here, before the checks that read one.
    if (picture.format == PictureCheck::Format::svg) {
        if (picture.size) fuzz::fail("a drawing given a canvas size");
        return;
    }
    // Checked ahead of the bounds, which dereference the size.
    if (!picture.size) fuzz::fail("a picture passed without its size");
    if (!PictureCheck::isWithinBounds(picture.size->width, picture.size->height)) {
        fuzz::fail("a canvas past the bounds was taken");
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("picture", fuzz::InputKind::binary, 8192, run)
