#include "bake/Icons.h"

#include <nlohmann/json.hpp>

namespace bake {

Icons::Icons(const std::string& package) {
    // Not `platform::Json`, whose ordered objects are slow with thousands of keys.
    const auto parsed = nlohmann::json::parse(package);
    for (const auto& [name, icon] : parsed.at("icons").items()) _bodies[name] = icon.at("body");
}

const std::string* Icons::find(const std::string& name) const {
    const auto found = _bodies.find(name);
    return found == _bodies.end() ? nullptr : &found->second;
}

}  // namespace bake
