// Where a Qt test program stores data and caches, the web engine's profiles among them: under a
// temporary folder of its own process, never the user's data home that programs run side by
// side would share.
#include "tests/Support/QtEventLoop.h"

#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

TEST(OwnDataFolder, DataAndCaches_UnderATemporaryFolderOfThisProcess) {
    testsupport::ensureApplication();
    const std::string own =
        (std::filesystem::temp_directory_path() / ("quorva-test-home-" + std::to_string(::getpid()) + "-")).string();
    for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation}) {
        const std::string path = QStandardPaths::writableLocation(location).toStdString();
        SCOPED_TRACE(path);
        EXPECT_EQ(path.rfind(own, 0), 0u);
    }
}

}  // namespace
