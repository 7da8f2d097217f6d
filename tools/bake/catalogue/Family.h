#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

class Sources;

/// A text in both of the game's languages.
struct Wording {
    std::string english;
    std::string french;
};

/// One line of a family: the regular or one of its variations.
struct Member {
    std::string look;  // Its coat and props.
    Wording name;
    Wording description;
};

/// One record of a catalogue table (docs/CATALOGUE.md): a header with settings, then the regular and its variations.
struct Family {
    static constexpr size_t SIZE = 7;

    std::string file;
    std::string folder;  // Of its pictures: the name of its table.
    int id = 0;
    std::string picture;
    std::map<std::string, std::string> settings;
    std::vector<Member> members;

    /// The records of data/catalogue/<folder>.txt.
    static std::vector<Family> readTable(const Sources& sources, const std::string& folder);

    bool has(const std::string& key) const { return settings.contains(key); }
    const std::string& setting(const std::string& key) const;
    std::string setting(const std::string& key, const std::string& fallback) const;
    double number(const std::string& key) const;
    double number(const std::string& key, double fallback) const;
    std::vector<double> numbers(const std::string& key) const;
    int level() const;

    /// "duck" for the regular, then "duck_a" to "duck_f"; "phoenix1" to "phoenix7" for the phoenixes.
    std::string pictureOf(size_t member) const;
    bool isPhoenix() const { return folder == "phoenixes"; }

    /// Stops the bake with this record's file and id.
    [[noreturn]] void fail(const std::string& reason) const;
};

/// The hand-written tables of data/catalogue.
struct Tables {
    std::vector<Family> items;
    std::vector<Family> challenges;
    std::vector<Family> wonders;
    Family phoenixes;
    std::vector<Wording> levelTitles;

    static Tables read(const Sources& sources);

    /// Items, challenges, wonders, then the phoenixes.
    std::vector<const Family*> families() const;
};

/// "data/catalogue/<name>.txt".
std::string tableFile(const std::string& name);

}  // namespace bake
