#include "platform/net/CurlLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

// A loader that counts its calls and hands out one library.
struct CountingLoader {
    std::atomic<int> calls{0};
    std::shared_ptr<const CurlLibrary> library = CurlLibrary::load("libquorva-no-such-curl.so.4");

    CurlLoad::Loader loader() {
        return [this] {
            ++calls;
            return library;
        };
    }
};

TEST(CurlLoad, TheFirstCallerBeginsTheOnlyLoad_EveryCallerGetsItsLibrary) {
    CountingLoader counting;
    CurlLoad load(counting.loader());
    std::vector<std::shared_ptr<const CurlLibrary>> got(4);
    std::vector<std::thread> callers;
    for (auto& slot : got) callers.emplace_back([&load, &slot] { slot = load.library(); });
    for (auto& caller : callers) caller.join();

    EXPECT_EQ(counting.calls, 1);
    for (const auto& library : got) EXPECT_EQ(library, counting.library);
}

}  // namespace
}  // namespace platform
