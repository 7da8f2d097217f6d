#pragma once

#include <map>
#include <string>

#include "bake/catalogue/Family.h"
#include "platform/core/Json.h"

namespace bake {

class Sources;

/// The game's texts by key, gathered from several files into the one strings file.
class Strings {
public:
    /// Adds every data/strings/*.json, each an object of "key": ["English", "Français"].
    void addFiles(const Sources& sources);

    /// Stops the bake when the key is taken or when the two languages differ in their #placeholders#.
    void add(const std::string& file, const std::string& key, Wording wording);

    /// The records {"id", "en_US", "fr_FR"}, sorted by id.
    platform::Json records() const;

private:
    struct Entry {
        std::string file;
        Wording wording;
    };

    std::map<std::string, Entry> _entries;
};

// Makes the blanks that French sets beside some punctuation unbreakable, so that no line starts with a lone "!".
std::string bindFrenchPunctuation(std::string french);

}  // namespace bake
