// URLs from links, configuration and answers, and the percent coding.
#include "FuzzDriver.h"

#include "app/Utils/Extensions/UrlHelpers.h"
#include "platform/core/Url.h"

namespace {

using platform::Url;

// Reads the input as a URL, where the parts' values are dropped and only the two ways of building
// it must agree, then as plain text to be encoded, placed in a URL and recovered.
void run(const std::string& input) {
    const Url url(input);
    if (url.isValid() != Url::fromString(input).has_value()) fuzz::fail("the constructor and fromString disagree");
    url.scheme();
    url.host();
    url.port();
    url.path();
    url.query();
    url.fragment();
    url.pathComponents();
    url.queryItems();
    url.filePath();
    quorva::queryParameters(url);

    Url::percentDecode(input);
    // Encoded texts always make a valid URL and decode back to themselves.
    const std::string segment = Url::percentEncodePathSegment(input);
    // The query form must also hide the characters that separate items: for "a&b=c" the rebuilt
    // URL has to hold one item, not two.
    const std::string query = Url::percentEncodeQueryComponent(input);
    const auto rebuilt = Url::fromString("https://example.org/" + segment + "?q=" + query);
    if (!rebuilt) fuzz::fail("an encoded text made an invalid URL");
    if (Url::percentDecode(segment) != input || Url::percentDecode(query) != input) {
        fuzz::fail("an encoded text did not decode back to itself");
    }
    // An empty input still needs its one item, with an empty value.
    const auto items = rebuilt->queryItems();
    if (!items || items->size() != 1 || (*items)[0].value != input) fuzz::fail("a query value did not come back");
}

}  // namespace

QUORVA_FUZZ_TARGET("url", fuzz::InputKind::text, 2048, run)
