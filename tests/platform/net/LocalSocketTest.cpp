#include "platform/net/LocalSocket.h"

#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <optional>
#include <cstdlib>
#include <unistd.h>
#include <sys/wait.h>
#include <signal.h>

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
    EXPECT_FALSE(server->hasWaitingConnection());

    auto client = LocalSocket::connect(path, 1s);
    ASSERT_TRUE(client);
    EXPECT_TRUE(server->hasWaitingConnection());
    auto peer = server->accept();
    ASSERT_TRUE(peer);
    EXPECT_FALSE(server->hasWaitingConnection()) << "the one waiting was taken";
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
    EXPECT_EQ(LocalSocket::pathFor("/run/user/links.socket"), "/run/user/links.socket");

    const std::string tooLong = "/tmp/" + std::string(120, 'a');
    std::string error;
    EXPECT_FALSE(LocalSocket::listen(tooLong, error));
    EXPECT_NE(error.find("too long"), std::string::npos) << error;
    EXPECT_FALSE(LocalSocket::connect(tooLong, 1s));
    EXPECT_FALSE(LocalSocket::listen("/no-such-folder/links.socket", error));
}

// A plain name lives only in a runtime folder of this user that no one else may enter.
TEST(LocalSocket, PlainNamesLiveInThePrivateRuntimeFolderOnly) {
    quorva::test::TemporaryDirectory folder;
    const auto make = [&](const char* name, mode_t mode) {
        const auto path = folder.path() / name;
        std::filesystem::create_directory(path);
        ::chmod(path.c_str(), mode);
        return path.string();
    };
    const testsupport::ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR");
    const struct {
        const char* name;
        std::optional<std::string> runtime;
        bool placed;
    } cases[] = {
        {"no runtime folder", std::nullopt, false},
        {"private runtime folder", make("private", 0700), true},
        {"runtime folder others may enter", make("open", 0755), false},
        {"the shared temporary folder", "/tmp", false},
        {"a relative runtime folder", "run/user", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtimeFolder.set(c.runtime);
        const std::string path = LocalSocket::pathFor("quorva-sport-links");
        EXPECT_EQ(path, c.placed ? *c.runtime + "/quorva-sport-links" : std::string());
        std::string error;
        auto server = LocalSocket::listen("quorva-sport-links", error);
        EXPECT_EQ(server.has_value(), c.placed) << error;
        if (server) {
            EXPECT_TRUE(LocalSocket::connect("quorva-sport-links", 1s));
        }
    }
}

// A listener of another user, in a folder that user may write to, hears nothing from us.
TEST(LocalSocket, Connect_RefusesAListenerOfAnotherUser) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
    quorva::test::TemporaryDirectory folder;
    ::chmod(folder.path().c_str(), 0777);
    const struct {
        const char* name;
        uid_t listener;
        bool reached;
    } cases[] = {{"this user", ::getuid(), true}, {"another user", 65534, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = (folder.path() / (std::to_string(c.listener) + ".socket")).string();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (::setgid(c.listener) != 0 || ::setuid(c.listener) != 0) _exit(2);
            std::string error;
            auto server = LocalSocket::listen(path, error);
            if (!server) _exit(3);
            // Reachable by anyone, so only the owner check can refuse it.
            ::chmod(path.c_str(), 0666);
            const char byte = 'r';
            if (::write(ready[1], &byte, 1) != 1) _exit(4);
            for (;;) ::pause();  // until the test kills it
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        EXPECT_EQ(LocalSocket::connect(path, 1s).has_value(), c.reached);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
    }
}

}  // namespace
}  // namespace platform
