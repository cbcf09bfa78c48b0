// The desktop's system version, read from os-release.
#include "app/Utils/Helpers/OsReleaseVersion.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace quorva {
namespace {

TEST(OsReleaseVersionTest, Parse_TakesVersionIdAsAShellWouldReadIt) {
    struct Case {
        const char* name;
        std::string text;
        std::string version;
    };
    // Several keys here contain "12" or begin with VERSION; the answer has to come from VERSION_ID
    // alone, without its quotes.
    const std::string debian = "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                               "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n";
    // Whatever cannot be taken as a plain value gives an empty text and not a partial one: an open
    // quote, a "$(...)" that is neither run nor returned, or a value one character over
    // kMaxValueLength. Indented keys and longer names ending in VERSION_ID do not count as the
    // key.
    for (const Case& c : {
             Case{"double quotes", debian, "12"},
             Case{"bare value", "ID=ubuntu\nVERSION_ID=24.04\n", "24.04"},
             Case{"single quotes", "VERSION_ID='11.4'\n", "11.4"},
             Case{"escaped quote", "VERSION_ID=\"1\\\"2\"\n", "1\"2"},
             Case{"carriage returns", "ID=x\r\nVERSION_ID=\"12.1\"\r\n", "12.1"},
             Case{"last assignment wins", "VERSION_ID=1\nVERSION_ID=2\n", "2"},
             Case{"no newline at the end", "VERSION_ID=13", "13"},
             Case{"key must start the line", "  VERSION_ID=9\nXVERSION_ID=8\n", ""},
             Case{"absent (rolling release)", "NAME=Arch Linux\nID=arch\n", ""},
             Case{"unterminated quote", "VERSION_ID=\"12\n", ""},
             Case{"command substitution", "VERSION_ID=$(reboot)\n", ""},
             Case{"value too long", "VERSION_ID=" + std::string(OsReleaseVersion::kMaxValueLength + 1, '1') + "\n", ""},
             Case{"empty text", "", ""},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OsReleaseVersion::parse(c.text), c.version);
    }
}

TEST(OsReleaseVersionTest, Read_StopsAtItsLimitAndAnswersEmptyWithoutAFile) {
    test::TemporaryDirectory directory;
    const auto file = directory.path() / "os-release";
    {
        // The block closes the stream, so everything is on disk before read() opens the file.
        std::ofstream out(file, std::ios::binary);
        // The filler alone is kMaxBytes long, which puts the second assignment past the limit. The
        // last assignment wins, so reading further would answer "99".
        out << "VERSION_ID=\"12\"\n" << std::string(OsReleaseVersion::kMaxBytes, '#') << "\nVERSION_ID=99\n";
    }
    // What lies past the limit is not read.
    EXPECT_EQ(OsReleaseVersion::read(file), "12");
    EXPECT_EQ(OsReleaseVersion::read(directory.path() / "missing"), "");
    // A directory in place of the file gives an empty text, as a missing file does.
    EXPECT_EQ(OsReleaseVersion::read(directory.path()), "");
}

}  // namespace
}  // namespace quorva
