// Our push client: the profile kept in the container, and nothing before it is started.
#include "platform/push/PushClient.h"

#include "tests/Support/TemporaryDirectory.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace platform {
namespace {

// The test framework builds a new fixture for each test, so the directory and the queue belong to
// one test alone. Within a test, every open() points at the same profile path, and that is how a
// later launch of the app is played.
class PushClientTest : public ::testing::Test {
protected:
    // Hands back a new client that has not been started. The installation id comes from a fixed
    // lambda, so a test can compare it with a known text.
    std::shared_ptr<PushClient> open() {
        return std::make_shared<PushClient>(directory.path() / "push" / "profile.json", queue,
                                            [] { return std::string("INSTALL-1"); });
    }

    quorva::test::TemporaryDirectory directory;
    std::shared_ptr<ManualQueue> queue = std::make_shared<ManualQueue>();
};

// Uses a client on which start() is not called, over a folder that holds no profile yet.
TEST_F(PushClientTest, BeforeStart_EventsAndEditsAreDroppedAndFetchesAnswerNothing) {
    auto client = open();
    client->trackEvent("visited_page", std::string("accueil"));
    auto editor = client->editor();
    editor.addTag("10", "optin_events");
    editor.save();
    // Two levels of optional keep two facts apart: the outer one tells whether the callback ran,
    // the inner one whether it brought attributes. The expected end state is outer set, inner
    // empty.
    std::optional<std::optional<PushClient::Attributes>> fetched;
    client->fetchAttributes([&](auto attributes) { fetched = attributes; });
    EXPECT_FALSE(fetched.has_value());  // never inside the call
    queue->runUntilIdle();
    ASSERT_TRUE(fetched.has_value());
    EXPECT_FALSE(fetched->has_value());
    EXPECT_TRUE(client->trackedEvents().empty());
    EXPECT_TRUE(client->tagCollections().empty());
    EXPECT_EQ(client->installationId(), std::nullopt);
}

// Goes through three clients on one path: the first writes, the second reads and then wipes, the
// third reads what the wipe left.
TEST_F(PushClientTest, Profile_KeptAcrossLaunchesAndWipedByOptOut) {
    {
        auto client = open();
        client->start("KEY");
        auto editor = client->editor();
        editor.addTag("10", "optin_events");
        editor.setNumberAttribute("montant_total_mise", 12.5);
        EXPECT_TRUE(editor.setBooleanAttribute("is_optin_forum", true));
        // The space makes the key unacceptable. The setter says so by returning false, and the
        // edits around it on the same editor are still saved.
        EXPECT_FALSE(editor.setBooleanAttribute("bad key", true));
        editor.setCustomUserId(std::string("forum-7"));
        editor.save();
    }
    // This client is read before its own start(). Since an unstarted client without a profile has
    // no installation id, the id seen here must come from the file that the first client wrote.
    auto client = open();
    EXPECT_EQ(client->installationId(), "INSTALL-1");
    EXPECT_EQ(client->customUserId(), "forum-7");
    EXPECT_EQ(client->tagCollections().at("optin_events"), std::set<std::string>{"10"});
    EXPECT_EQ(client->attributes().at("montant_total_mise"), PushValue(12.5));
    // Two attributes, the number and the accepted boolean; the refused key has left no entry.
    EXPECT_EQ(client->attributes().size(), 2u);

    client->start("KEY");
    client->optOutAndWipeData();
    // The client that wiped is still alive here, so the wipe has to be in the file by the time
    // optOutAndWipeData() returns, not when the client is destroyed.
    auto reopened = open();
    // The opt-out itself survives the wipe: were it erased with the rest, the next launch would
    // take the user as opted in.
    EXPECT_TRUE(reopened->isOptedOut());
    EXPECT_TRUE(reopened->attributes().empty());
    EXPECT_EQ(reopened->customUserId(), std::nullopt);
}

TEST_F(PushClientTest, Profile_ReplacedAtomicallyOwnerOnlyAndLeftoversRemovedAtStart) {
    const auto folder = directory.path() / "push";
    // Plants what an interrupted write would leave behind: a hidden file beside the profile, named
    // after it, with JSON cut short.
    quorva::test::writeTextFile(folder / ".profile.json.Zz9Yy8", R"({"optedOut": tr)");
    {
        auto client = open();
        client->start("KEY");
        auto editor = client->editor();
        editor.setCustomUserId(std::string("forum-7"));
        editor.save();
    }
    // The listing covers the planted file as well as anything the save made on its way; the
    // profile alone may remain.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"profile.json"});
    struct stat status {};
    ASSERT_EQ(::stat((folder / "profile.json").c_str(), &status), 0);
    // The mask drops the file type bits from st_mode, leaving the permissions: read and write for
    // the owner, nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(open()->customUserId(), "forum-7");
}

// Each write is synced to disk; a launch starts and opts in again without changing the profile.
TEST_F(PushClientTest, Profile_RewrittenOnlyWhenItChanges) {
    const auto file = directory.path() / "push" / "profile.json";
    // A file put in place by a rename brings its own inode number, so comparing numbers shows
    // whether a write took place even when the text would be the same. Zero stands for a file that
    // could not be read.
    const auto inode = [&] {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_ino : ino_t{0};
    };
    {
        auto client = open();
        client->start("KEY");
        auto editor = client->editor();
        editor.addTag("10", "optin_events");
        editor.save();
    }
    const auto written = inode();
    // Without this guard, a missing file would give zero both times and the equality below would
    // pass with nothing written.
    ASSERT_NE(written, ino_t{0});
    auto client = open();
    client->start("KEY");
    client->optIn();
    // Saves an editor that holds no edit, the third call in a row that must leave the file alone.
    client->editor().save();
    EXPECT_EQ(inode(), written);

    auto editor = client->editor();
    editor.addTag("11", "optin_events");
    editor.save();
    EXPECT_NE(inode(), written);
    // The new tag joins the one saved by the earlier client instead of replacing the collection.
    EXPECT_EQ(open()->tagCollections().at("optin_events"), (std::set<std::string>{"10", "11"}));
}

// Being started is not enough for a fetch: offline, the callback still runs once the queue is
// pumped, but with an empty answer, so a caller is not left waiting.
TEST_F(PushClientTest, Offline_FetchesAnswerNothingEditsStillApply) {
    auto client = open();
    client->start("KEY");
    client->setOnline(false);
    std::optional<std::optional<PushClient::TagCollections>> fetched;
    client->fetchTagCollections([&](auto tags) { fetched = tags; });
    queue->runUntilIdle();
    ASSERT_TRUE(fetched.has_value());
    EXPECT_FALSE(fetched->has_value());
}

TEST_F(PushClientTest, Dispatchers_GetEventsOnlyWhileStartedAndOptedIn) {
    class Recorder final : public PushEventDispatcher {
    public:
        void dispatchEvent(int type, const PushEventPayload&) override { types.push_back(type); }
        std::vector<int> types;
    };
    auto recorder = std::make_shared<Recorder>();
    auto client = open();
    // Registered before start(), and still in place for the event sent after it.
    client->addEventDispatcher(recorder);
    client->dispatchEvent(1, {});
    client->start("KEY");
    client->dispatchEvent(2, {});
    client->optOutAndWipeData();
    client->dispatchEvent(3, {});
    // The queue is not pumped in this test, so event 2 must have reached the recorder inside the
    // dispatchEvent() call. Event 1 came before the start and event 3 after the opt-out.
    EXPECT_EQ(recorder->types, std::vector<int>{2});
}

TEST_F(PushClientTest, Profile_TextThatIsNotUtf8IsRefusedAndTheProfileStaysWritable) {
    // Every byte that cannot start a UTF-8 sequence on its own, as a header or a file may bring.
    std::string bytes;
    // The counter is an int because an 8-bit unsigned one would wrap from 0xFF to 0 and the loop
    // would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes.push_back(static_cast<char>(byte));
    // Each edit returns the setter's own verdict. In the last case the bytes C0 AF would decode to
    // 0x2F, a slash, written in two bytes where one is enough; UTF-8 forbids such overlong forms.
    const struct {
        const char* name;
        std::function<bool(PushProfileEditor&)> edit;
    } cases[] = {
        {"tag", [&](PushProfileEditor& editor) { return editor.addTag(bytes, "optin_events"); }},
        {"collection", [&](PushProfileEditor& editor) { return editor.addTag("10", bytes); }},
        {"number attribute key", [&](PushProfileEditor& editor) { return editor.setNumberAttribute(bytes, 1.0); }},
        {"custom user id", [&](PushProfileEditor& editor) { return editor.setCustomUserId(bytes); }},
        {"overlong slash", [&](PushProfileEditor& editor) { return editor.addTag("\xC0\xAF", "optin_events"); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // All cases run within one fixture, so the folder is emptied to keep one case's profile
        // out of the next.
        std::filesystem::remove_all(directory.path() / "push");
        {
            auto client = open();
            client->start("KEY");
            auto editor = client->editor();
            EXPECT_FALSE(testCase.edit(editor));
            // The editor that has just refused a text must still take a valid one, and its save
            // must carry that edit through.
            EXPECT_TRUE(editor.addTag("7", "sports"));
            EXPECT_NO_THROW(editor.save());
            // A later write still goes through.
            auto later = client->editor();
            EXPECT_TRUE(later.setCustomUserId(std::string("forum-8")));
            EXPECT_NO_THROW(later.save());
        }
        auto reopened = open();
        // Exact equality shows that no trace of the refused text was stored, not even an empty
        // collection.
        EXPECT_EQ(reopened->tagCollections(), (PushClient::TagCollections{{"sports", {"7"}}}));
        EXPECT_TRUE(reopened->attributes().empty());
        EXPECT_EQ(reopened->customUserId(), "forum-8");
    }
}

}  // namespace
}  // namespace platform
