/*
 * Checks a folder of resources: the dictionary read from its Info.json, the lookup of files by
 * name and extension, and the shared main bundle. The tests build small folders and compare what
 * the bundle finds there. Lookups answer with a null pointer or an empty optional when there is
 * nothing to give, so results are checked before they are followed. The last test reads the
 * resources that ship with the app.
 */
#include "platform/storage/Bundle.h"

#include "tests/Support/SourceDirectory.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using quorva::test::TemporaryDirectory;
using quorva::test::writeTextFile;

TEST(Bundle, InfoDictionary_AbsentUnlessInfoJsonIsAnObject) {
    const struct {
        const char* name;
        std::optional<std::string> content;
        bool present;
    } cases[] = {
        {"missing file", std::nullopt, false},
        {"invalid json", "{\"a\": ", false},
        {"array", "[1]", false},
        {"text", "\"x\"", false},
        {"object", R"({"ZNTAppGroupIdentifier": "group.x", "n": 3})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory dir;
        // No content means that no file is written, which is not the same as an empty one.
        if (c.content) writeTextFile(dir / "Info.json", *c.content);
        const Bundle bundle(dir.path());
        EXPECT_EQ(bundle.infoDictionary() != nullptr, c.present);
        // Without a dictionary, a lookup by key must answer null too, even where the broken text
        // was meant to hold something.
        if (!c.present) {
            EXPECT_EQ(bundle.object("ZNTAppGroupIdentifier"), nullptr);
            continue;
        }
        ASSERT_NE(bundle.object("ZNTAppGroupIdentifier"), nullptr);
        EXPECT_EQ(*bundle.object("ZNTAppGroupIdentifier"), "group.x");
        EXPECT_EQ(*bundle.object("n"), 3);
        EXPECT_EQ(bundle.object("missing"), nullptr);
    }
}

TEST(Bundle, PathForResource_FindsFilesInSubFoldersButNeverOutside) {
    TemporaryDirectory dir;
    writeTextFile(dir / "res" / "HTML" / "StatsWidget.html", "<html/>");
    writeTextFile(dir / "res" / "Makefile", "no extension");
    // This file really exists beside the served folder, so a path that climbs out would find it
    // and the checks below would fail.
    writeTextFile(dir / "secret.txt", "outside");
    const Bundle bundle(dir / "res");

    EXPECT_EQ(bundle.pathForResource("HTML/StatsWidget", "html"), dir / "res" / "HTML" / "StatsWidget.html");
    EXPECT_EQ(bundle.stringForResource("HTML/StatsWidget", "html"), "<html/>");
    EXPECT_EQ(bundle.dataForResource("HTML/StatsWidget", "html"),
              (std::vector<std::uint8_t>{'<', 'h', 't', 'm', 'l', '/', '>'}));
    EXPECT_EQ(bundle.stringForResource("Makefile", ""), "no extension");
    EXPECT_EQ(bundle.pathForResource("HTML/Missing", "html"), std::nullopt);
    EXPECT_EQ(bundle.dataForResource("HTML/Missing", "html"), std::nullopt);
    // A folder has a path but no data.
    EXPECT_EQ(bundle.pathForResource("HTML", ""), dir / "res" / "HTML");
    EXPECT_EQ(bundle.dataForResource("HTML", ""), std::nullopt);

    // The extension can climb as well as the name: in the last case the steps up from
    // StatsWidget.html lead to HTML, to res and then to its parent, where secret.txt lies. The
    // second case goes from HTML to res and out in the same way.
    const struct {
        const char* name;
        const char* ext;
    } escapes[] = {
        {"../secret", "txt"},     {"HTML/../../secret", "txt"}, {"/etc/hostname", ""},
        {"..\\secret", "txt"},    {"", "txt"},                  {"..", ""},
        {"HTML/StatsWidget", "html/../../../secret.txt"},
    };
    for (const auto& e : escapes) {
        SCOPED_TRACE(std::string(e.name) + " . " + e.ext);
        EXPECT_EQ(bundle.pathForResource(e.name, e.ext), std::nullopt);
        EXPECT_EQ(bundle.dataForResource(e.name, e.ext), std::nullopt);
    }
}

TEST(Bundle, Main_CanBeReplacedAndEarlierReferencesStayValid) {
    TemporaryDirectory dir;
    writeTextFile(dir / "Info.json", R"({"CFBundleVersion": "test"})");
    const Bundle& before = Bundle::main();
    // A copy, so the comparison after the replacement does not rest on the bundle it is checking.
    const auto beforeDirectory = before.resourceDirectory();
    Bundle::setMain(std::make_shared<const Bundle>(dir.path()));
    EXPECT_EQ(Bundle::main().resourceDirectory(), dir.path());
    ASSERT_NE(Bundle::main().object("CFBundleVersion"), nullptr);
    EXPECT_EQ(*Bundle::main().object("CFBundleVersion"), "test");
    // The replaced bundle must outlive its replacement, because callers may still hold a reference
    // from main().
    EXPECT_EQ(before.resourceDirectory(), beforeDirectory);
    // The main bundle is shared by the whole process, so later tests need one on the old folder
    // again. This is a new object on that folder, not the earlier one.
    Bundle::setMain(std::make_shared<const Bundle>(beforeDirectory));
}

TEST(Bundle, ShippedInfoJson_DeclaresTheAppGroupAndUrlScheme) {
    // These values come from the source tree, so a change to the shipped Info.json has to be
    // matched here.
    const Bundle bundle(quorva::test::sourceDirectory() / "resources");
    ASSERT_NE(bundle.infoDictionary(), nullptr);
    EXPECT_EQ(*bundle.object("ZNTAppGroupIdentifier"), "group.com.krx.quorvasport");
    EXPECT_EQ((*bundle.object("CFBundleURLTypes"))[0]["CFBundleURLSchemes"][0], "quorvasport");
    ASSERT_NE(bundle.object("ProjectConfiguration"), nullptr);
    EXPECT_TRUE(bundle.object("ProjectConfiguration")->is_object());
}

}  // namespace
}  // namespace platform
