// What a second start sends the running instance through the link socket, and the
// destination the link names.
#include "FuzzDriver.h"

#include "app/Navigation/DeepLinkURLToDestinationMapping.h"
#include "app/Navigation/LinkMessage.h"
#include "platform/core/Url.h"

namespace {

using quorva::LinkMessage;

void run(const std::string& input) {
    const auto reading = LinkMessage::read(input);
    if (reading.state == LinkMessage::State::incomplete) {
        if (input.find(LinkMessage::kEnd) != std::string::npos) fuzz::fail("an ended message read as incomplete");
        if (input.size() > LinkMessage::kMaximumLinkBytes) fuzz::fail("an endless message was kept waiting");
        return;
    }
    if (reading.state == LinkMessage::State::refused) return;
    const std::string& message = reading.message;
    if (LinkMessage::refusal(message)) fuzz::fail("a refused link was read whole");
    if (input.compare(0, message.size() + 1, message + LinkMessage::kEnd) != 0) fuzz::fail("the message is not what came first");
    // What a second start sends reads back as itself.
    if (LinkMessage::read(message + LinkMessage::kEnd) != reading) fuzz::fail("a sent link did not read back");
    (void)quorva::DeepLinkURLToDestinationMapping::destination(platform::Url::fromString(message));
}

}  // namespace

QUORVA_FUZZ_TARGET("linkmessage", fuzz::InputKind::text, 8192, run)
