/*
 * Exercises file writing, reading and removal in a scratch folder, along with the key store that
 * keeps its key in such a file. Writing and removing return something that is true on failure,
 * hence the inverted checks, while reading returns an optional that is empty when there is nothing
 * usable.
 */
#include <sys/resource.h>

#include <csignal>

#include "support/Runtime.h"

namespace test {
namespace {

namespace fs = std::filesystem;

TEST(Files, AreForTheirOwnerAlone) {
    const Path file = testFolder() / "a" / "b" / "file";
    ASSERT_FALSE(files::write(file, "content"));
    EXPECT_EQ(files::read(file), "content");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(testFolder() / "a").permissions(), fs::perms(0700));
}

TEST(Files, AFullDiskKeepsTheOldContentAndLeavesNothingBehind) {
    const Path file = testFolder() / "file";
    ASSERT_FALSE(files::write(file, "old"));
    // The limit holds for a whole process, and an unprivileged one cannot raise its hard limit
    // again, so it is set in a process of its own.
    inOwnProcess([&] {
        // Passing the limit raises this signal, which would end the process. Ignored, it lets the
        // write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        EXPECT_TRUE(files::write(file, std::string(1000, 'x')));
    });
    EXPECT_EQ(files::read(file), "old");
    // The one entry is the file itself: a failed write must not leave a partial file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(testFolder()), {}), 1);
}

TEST(Files, RemovingFollowsNoLink) {
    ASSERT_FALSE(files::write(testFolder() / "precious" / "file", "x"));
    files::makeFolder(testFolder() / "cache");
    fs::create_directory_symlink(testFolder() / "precious", testFolder() / "cache" / "link");
    // Only the link goes, not the folder it points to.
    EXPECT_FALSE(files::remove(testFolder() / "cache"));
    EXPECT_TRUE(files::exists(testFolder() / "precious" / "file"));
}

TEST(Files, AnObjectComesBackAndADamagedOneIsNone) {
    const Path file = testFolder() / "object";
    const Json value = {{"z", 1.5}, {"a", {true, nullptr, "é"}}, {"bytes", Json::binary({1, 2})}};
    ASSERT_FALSE(files::writeObject(file, value));
    EXPECT_EQ(files::readObject(file), std::optional(value));

    const std::string bottomless(100'000, '\x81');
    const std::string hugeArray = "\x9B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
    for (const std::string& damaged : {std::string(), files::read(file)->substr(0, 9), bottomless, hugeArray}) {
        ASSERT_FALSE(files::write(file, damaged));
        EXPECT_FALSE(files::readObject(file));
    }
}

TEST(KeyStore, OnlyTheSameInstallationUnsealsAnUnchangedText) {
    const Path keyFile = testFolder() / "key";
    // Each call builds a new store, so the key has to come back from the file. Sealing the same
    // text twice gives different results, yet both stores can unseal them.
    std::string sealed = FileKeyStore(keyFile).seal("token");
    EXPECT_NE(sealed, FileKeyStore(keyFile).seal("token"));
    EXPECT_EQ(FileKeyStore(keyFile).unseal(sealed), "token");
    EXPECT_FALSE(FileKeyStore(testFolder() / "other").unseal(sealed));
    EXPECT_FALSE(FileKeyStore(keyFile).unseal("token"));
    // Picks a digit that differs from the present one, so the text is certain to change.
    sealed.back() = sealed.back() == '0' ? '1' : '0';
    EXPECT_FALSE(FileKeyStore(keyFile).unseal(sealed));
}

}  // namespace
}  // namespace test
