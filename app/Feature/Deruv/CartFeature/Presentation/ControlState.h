#pragma once

namespace quorva {

// The state a control is drawn in.
enum class ControlState { normal, disabled, selected };

}  // namespace quorva
