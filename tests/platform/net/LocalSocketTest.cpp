#include "platform/net/LocalSocket.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(LocalSocket, CarriesBytesFromAConnectedPeer_AndSeesItLeave) {
    quorva::test::TemporaryDirectory folder;
    const std::string path = (folder.path() / "links.socket").string();
    std::string error;
    auto server = LocalSocket::listen(path, error);
    ASSERT_TRUE(server) << error;
    EXPECT_FALSE(server->accept()) << "nobody connected yet";

    auto client = LocalSocket::connect(path, 1s);
    ASSERT_TRUE(client);
    auto peer = server->accept();
    ASSERT_TRUE(peer);
    ASSERT_TRUE(client->writeAll("quorvasport://home\n"));

    std::string got;
    EXPECT_TRUE(peer->readAvailable(got, 4));
    EXPECT_EQ(got, "quor") << "no more than the limit is read";
    client.reset();
    EXPECT_FALSE(peer->readAvailable(got, 100)) << "the peer has gone";
    EXPECT_EQ(got, "quorvasport://home\n");
}

TEST(LocalSocket, Listen_IsForThisUserOnly_ReplacesAFileLeftBehind_AndRemovesItsOwn) {
    quorva::test::TemporaryDirectory folder;
    const auto path = folder.path() / "stale.socket";
    std::ofstream(path) << "left by an instance that died";
    std::string error;
    {
        auto server = LocalSocket::listen(path.string(), error);
        ASSERT_TRUE(server) << error;
        struct stat status{};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_TRUE(LocalSocket::connect(path.string(), 1s));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0) << "no building folder stays";
    EXPECT_FALSE(LocalSocket::connect(path.string(), 1s));
}

TEST(LocalSocket, NamesAndPathsItCannotUse) {
    EXPECT_EQ(LocalSocket::pathFor("quorva-sport-links-1000"),
              (std::filesystem::temp_directory_path() / "quorva-sport-links-1000").string());
    EXPECT_EQ(LocalSocket::pathFor("/run/user/links.socket"), "/run/user/links.socket");

    const std::string tooLong = "/tmp/" + std::string(120, 'a');
    std::string error;
    EXPECT_FALSE(LocalSocket::listen(tooLong, error));
    EXPECT_NE(error.find("too long"), std::string::npos) << error;
    EXPECT_FALSE(LocalSocket::connect(tooLong, 1s));
    EXPECT_FALSE(LocalSocket::listen("/no-such-folder/links.socket", error));
}

}  // namespace
}  // namespace platform
