#pragma once

namespace quorva {

// Whether a collapsible block shows its content; `hidden` blocks have no control to change it.
enum class ExpandState { hidden, expanded, collapsed };

}  // namespace quorva
