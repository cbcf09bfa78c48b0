#pragma once

namespace quorva {

// Where a shared ticket goes. The share panel offers saving and copying; the social posts
// keep their own rule for the text that comes with the picture.
enum class ShareActivityType { saveToFile, copyToClipboard, postToTwitter, postToFacebook };

}  // namespace quorva
