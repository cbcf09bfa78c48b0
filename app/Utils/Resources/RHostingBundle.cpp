/*
 * Tells the resource accessors which bundle and locale apply, forwarding to the main bundle and
 * string lookup.
 */
#include "app/Utils/Resources/LocalizedStringLookup.h"
#include "app/Utils/Resources/R.h"

namespace quorva::R {

const platform::Bundle& hostingBundle() {
    return platform::Bundle::main();
}

const std::string& applicationLocale() {
    return LocalizedStringLookup::hosting().applicationLocale();
}

}  // namespace quorva::R
