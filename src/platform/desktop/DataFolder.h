#pragma once

#include <filesystem>

#include "platform/core/Host.h"

namespace platform {

// The folders that the game writes, held against other running games for as long as this lives. They lie under
// `dataDir`, or without one in the game's own subfolders of the user's XDG locations.
class DataFolder {
public:
    // Throws `LaunchError` when the folder cannot be written or another game holds it.
    explicit DataFolder(const std::filesystem::path& dataDir);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& root() const { return _root; }
    // The application folder is the content beside the program.
    const Folders& folders() const { return _folders; }

private:
    void hold();

    std::filesystem::path _root;
    Folders _folders;
    int lock = -1;
};

}  // namespace platform
