#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Icons.h"
#include "platform/core/Json.h"

namespace bake {

// What the bake reads: the repository's files, named from its root ("data/goals.json"), and the icon package.
// Every failure is a BakeError.
class Sources {
public:
    Sources(std::filesystem::path root, const std::filesystem::path& iconPackage);

    // An absolute path is read as it stands.
    std::string read(const std::string& file) const;
    platform::Json readJson(const std::string& file) const;
    bool exists(const std::string& file) const { return std::filesystem::exists(_root / file); }

    // The files of a folder and of its subfolders that end in `extension` (".svg"), sorted.
    std::vector<std::string> list(const std::string& folder, const std::string& extension) const;

    const Icons& icons() const { return _icons; }

private:
    std::filesystem::path _root;
    Icons _icons;
};

}  // namespace bake
