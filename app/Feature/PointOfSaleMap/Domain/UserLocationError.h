#pragma once

namespace quorva {

// Why no position came: refused access is told apart, the map then offers its setting.
enum class UserLocationError { failure, denied };

}  // namespace quorva
