/*
 * Holds one image loader for the process; setup prepares its disk cache before publishing it, and
 * until then shared() yields a null pointer.
 */
#include "app/Utils/Images/ImageManager.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {
namespace {

std::shared_ptr<RemoteImageLoader>& sharedLoader() {
    static std::shared_ptr<RemoteImageLoader> loader;
    return loader;
}

}  // namespace

void ImageManager::setup(std::shared_ptr<RemoteImageLoader> loader, bool clearImageCache) {
    loader->cache()->setExpiration(std::chrono::hours(24));
    if (clearImageCache) {
        loader->cache()->clear();
        DLOG_DEBUG(std::string("DEBUG 🔎🔎🔎 Le cache des images a été vidé."));
    }
    // Moved last, because the cache calls above still use `loader`.
    sharedLoader() = std::move(loader);
}

const std::shared_ptr<RemoteImageLoader>& ImageManager::shared() { return sharedLoader(); }

}  // namespace quorva
