/*
 * Works out where the game keeps its files, makes those folders and takes an exclusive lock on
 * their root. The constructor settles the paths first, then makes and locks the root, and makes
 * the subfolders last. The descriptor in `lock` carries the claim until the destructor closes it.
 */
#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Files.h"
#include "platform/desktop/LaunchError.h"

namespace platform {

namespace {

Path xdgFolder(const char* variable, const char* underHome) {
    const char* location = std::getenv(variable);
    // The XDG specification has relative values ignored, so `XDG_DATA_HOME=data` falls through to
    // HOME.
    if (location && *location == '/') return Path(location) / "zindykiv";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw LaunchError("HOME is not set; name a folder with --data-dir");
    return Path(home) / underHome / "zindykiv";
}

void makeWritable(const Path& folder) {
    std::error_code error = files::makeFolder(folder);
    // Adding a file to a folder takes both write and search permission.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) throw LaunchError("cannot write to the data folder " + folder.string() + ": " + error.message());
}

}  // namespace

DataFolder::DataFolder(const Path& dataDir)
    : _root(dataDir.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : dataDir),
      _folders{.application = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content",
               .storage = _root / "storage",
               .cache = dataDir.empty() ? xdgFolder("XDG_CACHE_HOME", ".cache") : _root / "cache",
               .temporary = _root / "tmp"} {
    makeWritable(_root);
    // Held before anything else is made, so that a game turned away leaves no trace.
    hold();
    // The destructor does not run for a constructor that throws, so the lock must be given up
    // here.
    try {
        for (const Path& folder : {_folders.storage, _folders.cache, _folders.temporary}) makeWritable(folder);
    } catch (const LaunchError&) {
        ::close(lock);
        throw;
    }
}

DataFolder::~DataFolder() {
    ::close(lock);
}

// The lock is on the folder itself: it leaves no file behind, and ends with the process however that ends.
void DataFolder::hold() {
    // Closed on exec, or a program started from the game could inherit the lock and outlive it.
    lock = ::open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0) return;
    // `errno` is read before `close`, which may overwrite it.
    const std::string reason = errno == EWOULDBLOCK ? "another running game holds it" : std::strerror(errno);
    if (lock >= 0) ::close(lock);
    throw LaunchError("cannot use the data folder " + _root.string() + ": " + reason);
}

}  // namespace platform
