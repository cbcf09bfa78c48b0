#pragma once

#include "app/Utils/Images/RemoteImageLoader.h"

#include <memory>

namespace quorva {

// The process-wide image loader, set up once at launch.
class ImageManager {
public:
    ImageManager() = delete;

    // Cached files expire after one day; `clearImageCache` (the debug setting) empties the disk
    // cache first.
    static void setup(std::shared_ptr<RemoteImageLoader> loader, bool clearImageCache);
    static const std::shared_ptr<RemoteImageLoader>& shared();
};

}  // namespace quorva
