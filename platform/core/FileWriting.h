#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace platform {

// Writes all of `data` to `descriptor`, going on after short writes and interruptions.
inline bool writeAll(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const auto written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace platform
