#pragma once

namespace quorva {

// The state a control is drawn in.
enum class ControlState { normal, highlighted, disabled, selected };

}  // namespace quorva
