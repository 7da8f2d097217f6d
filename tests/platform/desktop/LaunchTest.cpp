/*
 * Checks how flags, environment variables and a settings file decide the device, folders and
 * settings of a desktop launch, and how mistakes surface as a LaunchError. Flags become options,
 * the options name a data folder, and the host is built from both. Environment changes last for
 * the whole process, so a test that depends on a variable sets or clears it first.
 */
#include <gmock/gmock.h>

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/LaunchError.h"
#include "platform/desktop/LaunchOptions.h"
#include "support/Runtime.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

LaunchOptions parse(const std::vector<std::string>& flags) {
    // The first argument stands for the program's name, as in main. The others point into the
    // caller's strings, which outlive the call.
    std::vector<const char*> arguments = {"zindykiv"};
    for (const std::string& flag : flags) arguments.push_back(flag.c_str());
    return LaunchOptions::parse(static_cast<int>(arguments.size()), arguments.data(), "1.2.3").value();
}

TEST(Launch, TheFlagsAndTheEnvironmentDescribeAPhone) {
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // The certificate path is relative and must resolve against the folder of the settings file.
    ASSERT_FALSE(files::write(testFolder() / "settings.json", R"({"trustedCertificate": "cert.pem"})"));
    const auto options =
        parse({"--data-dir", testFolder() / "data", "--size", "320x568", "--settings", testFolder() / "settings.json"});
    const DataFolder data(options.dataDir);
    const DesktopHost desktop(options, data, "1.2.3");

    EXPECT_EQ(desktop.device().manufacturer, "Android");
    EXPECT_EQ(desktop.device().locale, "fr-FR");
    EXPECT_EQ(desktop.device().dpi, 163);
    EXPECT_EQ(desktop.folders().cache, testFolder() / "data/cache");
    EXPECT_EQ(desktop.settings().trustedCertificate, testFolder() / "cert.pem");
    EXPECT_EQ(parse({"--locale", "en-GB"}).locale, "en-GB");
    EXPECT_EQ(localeFromPosixName("C.UTF-8"), "en-US");
}

TEST(Launch, AMistakeIsNamed) {
    ASSERT_FALSE(files::write(testFolder() / "broken.json", "{"));
    // Each case pairs flags with a fragment the message must contain: 1136x640 is wider than high,
    // and 640 lacks its second number.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size", "1136x640"}, "portrait"},
        {{"--size", "640"}, "--size"},
        {{"--account", " "}, "--account"},
        {{"--settings", testFolder() / "missing.json"}, "cannot read the settings file"},
        {{"--settings", testFolder() / "broken.json"}, "not a JSON object"}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { parse(mistake.first); }, ThrowsMessage<LaunchError>(HasSubstr(mistake.second)));
    }
}

TEST(Launch, OneGameHoldsADataFolderAtATime) {
    const Path folder = testFolder() / "data";
    {
        const DataFolder first(folder);
        EXPECT_THAT([&] { DataFolder second(folder); }, ThrowsMessage<LaunchError>(HasSubstr("another running game")));
    }
    // The first holder died with the inner block, which frees the folder for the next one.
    EXPECT_NO_THROW(DataFolder next(folder));

    // A game turned away makes none of its folders, even where they lie outside the held one.
    ::setenv("HOME", testFolder().c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("XDG_CACHE_HOME", (testFolder() / "first").c_str(), 1);
    // An empty path selects the default folders. Both attempts share the data folder under HOME
    // and differ only in the cache, so a "second" folder would show that work was done before the
    // refusal.
    const DataFolder holder({});
    ::setenv("XDG_CACHE_HOME", (testFolder() / "second").c_str(), 1);
    EXPECT_THROW(DataFolder turnedAway({}), LaunchError);
    EXPECT_FALSE(files::exists(testFolder() / "second"));

    // A plain file stands where a parent folder is needed, so the folder cannot be made.
    ASSERT_FALSE(files::write(testFolder() / "file", ""));
    EXPECT_THAT([] { DataFolder blocked(testFolder() / "file/data"); },
                ThrowsMessage<LaunchError>(HasSubstr("cannot write")));
}

TEST(Launch, TheCacheIsNeverTheUsersWholeCache) {
    ::setenv("HOME", testFolder().c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (testFolder() / "caches").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    const DataFolder data({});
    EXPECT_EQ(data.folders().cache, testFolder() / "caches/zindykiv");
    EXPECT_EQ(data.root(), testFolder() / ".local/share/zindykiv");
}

}  // namespace
}  // namespace test
