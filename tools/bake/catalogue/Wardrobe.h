#pragma once

#include <map>
#include <optional>
#include <string>

namespace bake {

class Sources;

/// The coats and props of art/collectibles, with which a family's subject is dressed.
class Wardrobe {
public:
    struct Box {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    struct Prop {
        std::string markup;
        Box box;  // The room that it takes, in its own units.
    };

    explicit Wardrobe(const Sources& sources);

    /// Our own drawing for a slot: "hat" and "crown" give the symbol "hat-crown".
    std::optional<Prop> ownProp(const std::string& slot, const std::string& name) const;

    std::optional<Prop> icon(const std::string& name) const;

    /// The gradient or pattern element whose id is `name`, or null.
    const std::string* coat(const std::string& name) const;

private:
    const Sources& _sources;
    std::map<std::string, Prop> _props;
    std::map<std::string, std::string> _coats;
};

}  // namespace bake
