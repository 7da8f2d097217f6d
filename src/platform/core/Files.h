#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Json.h"

namespace platform {

using Path = std::filesystem::path;

// Synchronous file access. Nothing throws: an operation that changes something answers its error, if any.
namespace files {

std::optional<std::string> read(const Path& path);
// Writes a temporary file and renames it, so a crash or a full disk keeps the old content. Makes missing
// folders. The file is for its owner alone (0600).
[[nodiscard]] std::error_code write(const Path& path, std::string_view content);

// Serialised-object files: one value each, in CBOR. None when the file is missing or damaged.
std::optional<Json> readObject(const Path& path);
[[nodiscard]] std::error_code writeObject(const Path& path, const Json& value);

bool exists(const Path& path);
// Makes the folder and its missing parents, each for its owner alone (0700).
std::error_code makeFolder(const Path& path);
// Removes a file, or a folder with all it holds, following no link. A missing path is no error.
std::error_code remove(const Path& path);

// A file shipped with the app, named from the application folder.
std::optional<std::string> readEmbedded(const Path& name);
// The same, parsed; null when it is missing or malformed.
Json readEmbeddedJson(const Path& name);

}  // namespace files
}  // namespace platform
