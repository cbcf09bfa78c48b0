// The crypto module loads from the build's modules folder with its whole table; a missing file
// is refused with the reason.
#include "platform/crypto/CryptoModule.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CryptoModuleTest, TheRealModuleLoadsWithItsTable_AMissingFileIsRefusedWithTheReason) {
    std::string error;
    const CryptoModuleEntry* module = loadCryptoModule(kCryptoModuleFileName, error);
    ASSERT_NE(module, nullptr) << error;
    EXPECT_EQ(module->md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(cryptoModule(), module);

    std::string refusal;
    EXPECT_EQ(loadCryptoModule("libquorva_no_such_module.so", refusal), nullptr);
    EXPECT_NE(refusal.find("libquorva_no_such_module.so cannot be loaded"), std::string::npos) << refusal;
}

}  // namespace
}  // namespace platform
