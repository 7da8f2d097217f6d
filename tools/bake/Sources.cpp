/*
 * Reads files below a root folder and turns failures into BakeErrors that name the file. JSON goes
 * through the plain reader, so a missing file and a malformed one are reported alike.
 */
#include "bake/Sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/BakeError.h"

namespace bake {

namespace fs = std::filesystem;

// The icons are read through read(), so _root has to be declared before _icons. An absolute path
// replaces the root when the two are joined.
Sources::Sources(fs::path root, const fs::path& iconPackage)
    : _root(std::move(root)), _icons(read(fs::absolute(iconPackage))) {}

std::string Sources::read(const std::string& file) const {
    std::ifstream stream(_root / file, std::ios::binary);
    if (!stream) throw BakeError(file, "", "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

platform::Json Sources::readJson(const std::string& file) const {
    try {
        return platform::Json::parse(read(file));
    } catch (const platform::Json::exception& error) {
        throw BakeError(file, "", error.what());
    }
}

std::vector<std::string> Sources::list(const std::string& folder, const std::string& extension) const {
    if (!fs::is_directory(_root / folder)) throw BakeError(folder, "", "is not a folder");
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(_root / folder)) {
        if (entry.path().extension() != extension) continue;
        files.push_back((folder / entry.path().lexically_relative(_root / folder)).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
