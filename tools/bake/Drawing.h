#pragma once

#include <string>
#include <vector>

#include "platform/core/Bitmap.h"

namespace bake {

class Sources;

// One picture as a self-contained SVG document, with the source that it came from.
// Sources may use the <icon>, <part> and <variant> elements of docs/CONTENT.md; they are expanded here.
struct Drawing {
    std::string file;
    std::string name;
    std::string svg;
    int width = 0;
    int height = 0;

    // From SVG text built in code. Its root needs `width` and `height`; `file` and `name` go into errors.
    static Drawing fromText(const Sources& sources, std::string file, std::string name, const std::string& text);

    // One drawing per <variant> of the file or, without any, one named after the file.
    static std::vector<Drawing> fromFile(const Sources& sources, const std::string& file);

    // The drawings of every SVG file in and below the folder.
    static std::vector<Drawing> fromFolder(const Sources& sources, const std::string& folder);

    // Rasterises it at `scale` times its size. Any thread may call it.
    platform::Bitmap render(double scale = 1) const;
};

}  // namespace bake
