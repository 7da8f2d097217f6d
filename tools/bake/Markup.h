#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace bake {

class Sources;

// Turns the project's SVG dialect (<variant>, <defaults>, <part>, <icon> and {placeholders}) into plain SVG.
// docs/CONTENT.md describes the dialect.
class Markup {
public:
    using Values = std::map<std::string, std::string>;

    // `file` and `id` go into errors.
    Markup(const Sources& sources, std::string file, std::string id, const std::string& text);

    // The attributes of each <variant>.
    std::vector<Values> variants() const;

    // Fills the placeholders from `values`, then from <defaults>, and draws parts and icons in place. Call it once.
    void expand(Values values);

    pugi::xml_node root() const { return _document.document_element(); }

private:
    void expandNode(pugi::xml_node node, const Values& values) const;
    std::string filled(std::string text, const Values& values) const;
    void drawPart(pugi::xml_node node) const;
    void drawIcon(pugi::xml_node node) const;
    std::string recoloured(const std::string& body, const std::string& pairs) const;
    [[noreturn]] void fail(const std::string& reason) const;

    const Sources& _sources;
    std::string _file;
    std::string _id;
    pugi::xml_document _document;
    int _depth = 0;
};

// The node and all it holds, as XML.
std::string xmlText(pugi::xml_node node, unsigned format = pugi::format_raw);

}  // namespace bake
