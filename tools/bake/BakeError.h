#pragma once

#include <stdexcept>
#include <string>

namespace bake {

// A fault in a source. It stops the bake, which prints "file: id: reason".
class BakeError : public std::runtime_error {
public:
    // `id` names the record or picture at fault; it is empty when the whole file is.
    BakeError(const std::string& file, const std::string& id, const std::string& reason)
        : std::runtime_error(file + ": " + (id.empty() ? "" : id + ": ") + reason) {}
};

}  // namespace bake
