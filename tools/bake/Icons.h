#pragma once

#include <map>
#include <string>

namespace bake {

// The icon package: flat drawings by name ("four-leaf-clover"), each on a square of `Icons::SIDE` units.
class Icons {
public:
    static constexpr int SIDE = 32;

    // From the text of the package's icons.json.
    explicit Icons(const std::string& package);

    // The icon's SVG elements, or null for an unknown name.
    const std::string* find(const std::string& name) const;

private:
    std::map<std::string, std::string> _bodies;
};

}  // namespace bake
