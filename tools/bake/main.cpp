/*
 * Command-line entry of the bake. It reads four required folders and files from the options, lets
 * each part of the content register with one bakery, then runs that bakery.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Bakery.h"
#include "bake/Fonts.h"
#include "bake/Interface.h"
#include "bake/Sources.h"
#include "bake/catalogue/Catalogue.h"
#include "bake/sound/Sounds.h"
#include "platform/core/Digest.h"

namespace {

struct Options {
    std::string sources;
    std::string icons;
    std::string fonts;
    std::string output;
};

int bakeAll(const Options& options, const char* program) {
    const bake::Sources sources(options.sources, options.icons);
    // The bakery receives a digest of this very program, which changes when the program does.
    bake::Bakery bakery(options.output, platform::sha1Hex(sources.read(std::filesystem::absolute(program))));
    bake::addCatalogue(sources, bakery);
    bake::addSounds(sources, bakery);
    bake::addInterface(sources, bakery);
    bake::addFonts(sources, bakery, options.fonts);
    // Comes last, once everything has been declared.
    return bakery.run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Makes the game's content from the sources in data/ and art/.");
    app.add_option("--sources", options.sources, "The folder that holds data/ and art/")->required();
    app.add_option("--icons", options.icons, "The icon package's icons.json")->required();
    app.add_option("--fonts", options.fonts, "A folder that holds Lato and Roboto Slab")->required();
    app.add_option("--output", options.output, "The content folder; whatever else it holds is removed")->required();
    // Returns from main by itself after --help or a wrong option.
    CLI11_PARSE(app, argc, argv);

    try {
        // Nothing is printed when the count is 0, and that is still a success.
        if (const int made = bakeAll(options, argv[0])) fmt::print("Baked {} files\n", made);
        // Errors thrown anywhere in the bake, such as those of family.fail(), end here as one line
        // and exit code 1.
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
