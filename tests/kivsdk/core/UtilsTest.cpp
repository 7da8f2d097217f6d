/*
 * Exercises the SDK's helpers: stored values, device facts, ids and password hashes, log lines,
 * redaction, format checks and loose JSON comparison. The fixture tests share a fake `device`,
 * whose facts or configured salt are set first and whose log lines are read afterwards. The
 * storage tests work on real files, so they can also damage, link or limit what lies behind the
 * storage manager. The plain tests at the end just pass values in and compare what comes back, so
 * they need no fixture.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "kivsdk/utils/GUID.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/KivUtils.h"
#include "kivsdk/utils/Redaction.h"
#include "kivsdk/utils/ReflectionUtils.h"
#include "kivsdk/utils/StorageManager.h"
#include "support/Runtime.h"

namespace test {
namespace {

using namespace kivsdk;
using testing::ElementsAre;
using SdkUtils = RuntimeTest;

TEST_F(SdkUtils, StoredValuesComeBackByKindAndDamageIsLogged) {
    StorageManager& storage = StorageManager::instance();
    EXPECT_EQ(storage.loadObject("k"), nullptr);
    EXPECT_FALSE(storage.remove("k"));
    // A missing key is an ordinary answer: neither the load nor the remove above may leave a log
    // line, unlike the damaged file below.
    EXPECT_THAT(device->logLines, ElementsAre());

    // The length is given because the zero byte would otherwise end the literal. These two bytes
    // are not valid text either, so they come back whole only if the value is kept as bytes.
    storage.storeBytes("k", std::string("\0\xff", 2));
    EXPECT_EQ(storage.loadBytes("k"), std::string("\0\xff", 2));
    EXPECT_EQ(storage.loadText("k"), std::nullopt);
    storage.storeText("k", "6");
    EXPECT_EQ(storage.loadObject("k"), "6");
    EXPECT_EQ(storage.loadBytes("k"), std::nullopt);

    // The file is overwritten behind the manager's back. `files::write` returns an error, so false
    // means that it was written.
    ASSERT_FALSE(files::write(storage.resolvePath("k"), "\xff\xff"));
    EXPECT_EQ(storage.loadObject("k"), nullptr);
    EXPECT_TRUE(device->logged("Cannot parse local file for key \"k\" (file corrupted)."));
}

TEST_F(SdkUtils, AKeyNeverLeavesTheStorageFolderOrSharesAFile) {
    StorageManager& storage = StorageManager::instance();
    // Two pairs here would collide under a careless encoding: "../escape" with "..%2Fescape" if
    // the percent sign were not escaped too, and "a\0b" with "a" if the key were cut at its zero
    // byte. Every key is stored before the first is read, so a shared file would show up as a
    // wrong value.
    const std::string keys[] = {"../escape", "..%2Fescape", "/etc/passwd", std::string("a\0b", 3), "a"};
    for (const std::string& key : keys) EXPECT_FALSE(storage.storeText(key, key));
    for (const char* refused : {".", "..", ""}) {
        EXPECT_TRUE(storage.storeText(refused, "x"));
        EXPECT_FALSE(storage.exists(refused));
        storage.remove(refused);
    }
    for (const std::string& key : keys) {
        EXPECT_EQ(storage.resolvePath(key).parent_path(), device->paths.storage);
        EXPECT_EQ(storage.loadText(key), key);
    }
}

TEST_F(SdkUtils, StoringNeverTouchesTheOldFile) {
    StorageManager& storage = StorageManager::instance();
    storage.storeText("save", "old");
    // A hard link is a second name for the same file. Writing in place would change "witness" as
    // well, so its old text proves that "save" was replaced by a new file.
    std::filesystem::create_hard_link(storage.resolvePath("save"), storage.resolvePath("witness"));
    storage.storeText("save", "new");
    EXPECT_EQ(storage.loadText("save"), "new");
    EXPECT_EQ(storage.loadText("witness"), "old");

    // A value that cannot be written whole leaves the one before it.
    std::signal(SIGXFSZ, SIG_IGN);
    // A write past this limit raises SIGXFSZ, which ends the process unless it is ignored;
    // ignored, the write just fails. Lowering the soft limit alone lets the test raise it again
    // without privileges.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = 256;
    setrlimit(RLIMIT_FSIZE, &limit);
    const auto error = storage.storeText("save", std::string(4096, 'x'));
    // Restored before any check, so that the 256 bytes do not limit what the test run writes next.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(error);
    EXPECT_EQ(storage.loadText("save"), "new");
}

TEST_F(SdkUtils, ReadsTheFactsOfAnIPhone) {
    device->facts.manufacturer = "Quorvane iOS";
    device->facts.os = "iPhone OS 7.0.4 iPhone5,2";
    device->facts.locale = "fr-FR-POSIX";
    EXPECT_EQ(KivTools::os(), "iOS 7.0.4");
    EXPECT_EQ(KivTools::deviceModel(), "iPhone5,2");
    EXPECT_EQ(KivTools().getDeviceLocale(), "fr-FR");
    EXPECT_EQ(StorageManager::instance().resolvePath("k"), device->paths.cache / "k");
    // The keyboard fills the width and ends at the bottom edge: 664 + 432 = 1096 here, and 316 +
    // 324 = 640 in landscape below.
    EXPECT_EQ(KivTools::getiOSKeyboardRect(640, 1096), (Rect{0, 664, 640, 432}));
    EXPECT_EQ(KivTools::getiOSKeyboardRect(1136, 640), (Rect{0, 316, 1136, 324}));

    // With nothing after the version, the system is still recognised, but the model falls back to
    // the whole text.
    device->facts.os = "iPhone OS 7.0.4 ";
    EXPECT_EQ(KivTools::os(), "iOS 7.0.4");
    EXPECT_EQ(KivTools::deviceModel(), "iPhone OS 7.0.4 ");

    device->facts.os = "iPhone OS 8.1 iPad4,1";
    device->facts.screenHeight = 1000;
    EXPECT_EQ(KivTools::os(), "iOS iPhone OS 8.1 iPad4,1");
    EXPECT_EQ(KivTools::deviceModel(), "iPhone OS 8.1 iPad4,1");
    EXPECT_THROW(KivTools::getiOSKeyboardRect(640, 1000), std::logic_error);
}

TEST_F(SdkUtils, IdsAndHashesHaveTheFormThatTheBackendKnows) {
    const std::string id = GUID::create();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(GUID::create(), id);

    device->configured.passwordSalt = "c";
    // The expected value is the well-known SHA-256 of "abc", so the salt "c" goes behind the
    // password "ab".
    EXPECT_EQ(KivPasswordUtil::hash("ab"), "ba7636373b41d9e2f21ad155e806639ad2ece9a3b7841b1c721466f4d865d212");
}

TEST_F(SdkUtils, LogLinesJoinTheirDetails) {
    KivLogger::warn("A", "b", 3.0, Error("CODE"));
    KivLogger::error("T");
    EXPECT_THAT(device->logLines, ElementsAre("[Warn][KivSdk] - A - b - 3 - CODE", "[Error][KivSdk] - T"));
}

TEST(Redaction, LeavesOutCredentialsWhereverTheyAre) {
    // Members of an object disappear with their name, whereas a query parameter keeps its name and
    // loses its value. The batch case holds JSON inside a text, and "zipcode" shows that a name
    // merely ending in "code" is kept.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"authToken":"S","fbToken":"S","emailToken":"S","token":"S","code":"S","id":1})", R"({"id":1})"},
        {R"({"a":[{"passwordHash":"S","newPasswordHash":"S","access_token":"S"}]})", R"({"a":[{}]})"},
        {R"({"next":"https://g/me?limit=5&access_token=S&x=1"})",
         R"({"next":"https://g/me?limit=5&access_token=&x=1"})"},
        {R"({"batch":"[{\"token\":\"S\",\"url\":\"a?access_token=S\"}]"})",
         R"({"batch":"[{\"url\":\"a?access_token=\"}]"})"},
        {"access_token=S&zipcode=75", "access_token=&zipcode=75"},
        {R"({"channel":{"subscribeKey":"k","channelNames":["S"]}})", R"({"channel":{"subscribeKey":"k"}})"},
    };
    for (const auto& [answer, logged] : cases) {
        EXPECT_EQ(redaction::ofAnswer(answer), logged);
        // The texts that a form carries serve as they are, and are searched as well.
        if (const auto data = parseJson(answer)) {
            EXPECT_EQ(redaction::ofData(*data, KivUtils::objectToURLVariables(*data)), logged) << answer;
        }
    }
}

TEST(KivUtils, ChecksPhoneNumbersAndEmailAddresses) {
    for (const char* valid : {"+1 (555) 010 999", "123"}) EXPECT_TRUE(KivUtils::isValidPhoneNumber(valid)) << valid;
    for (const char* invalid : {"", "12", "+12", "12a45", "1+23"}) {
        EXPECT_FALSE(KivUtils::isValidPhoneNumber(invalid)) << invalid;
    }
    for (const char* valid : {"a@b.cd", "a.b@c.d.info"}) EXPECT_TRUE(KivUtils::isValidEmailAddress(valid)) << valid;
    for (const char* invalid : {"", "a@b.c", "a@b.cdefg", "@b.cd", "a@.b.cd", "a.b@cd", "a\n@b.cd", ".cd"}) {
        EXPECT_FALSE(KivUtils::isValidEmailAddress(invalid)) << invalid;
    }
}

TEST(ReflectionUtils, ComparesLooselyAndOneSidedly) {
    // The first value sets what is compared: [1,2] matches [1,2,3] but not the other way round. A
    // missing member equals null, and the number 1 equals the text "1", while two texts must be
    // identical.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1", "2", false},
        {"1", R"("1")", true},
        {R"("1")", R"("1.0")", false},
        {"null", "0", false},
        {R"({"x":null})", "{}", true},
        {R"({"x":1})", "null", false},
        {"[1,2]", "[1,2,3]", true},
        {"[1,2,3]", "[1,2]", false},
        {R"({"x":{"y":1}})", R"({"z":0,"x":{"y":2}})", false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(ReflectionUtils::valueCompare(Json::parse(a), Json::parse(b)), equal) << a << " with " << b;
    }
}

TEST(ReflectionUtils, InsertsInOrderAndOnce) {
    std::vector keys{1, 3, 5};
    // The vector has to be sorted beforehand. 4 goes into the middle, 3 is already there and adds
    // nothing, 0 goes to the front and 9 to the end.
    for (const int key : {4, 3, 0, 9}) ReflectionUtils::binaryInsert(key, keys, std::identity());
    EXPECT_THAT(keys, ElementsAre(0, 1, 3, 4, 5, 9));
}

}  // namespace
}  // namespace test
