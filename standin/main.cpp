// Runs the stand-in on its own, so that several games can meet on it.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "standin/LocalServer.h"

namespace {

using namespace standin;

int fail(const std::string& problem) {
    std::cerr << "zindykiv-standin: " << problem << '\n';
    return EXIT_FAILURE;
}

// The build puts the baked content beside the programs.
Path defaultContentFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

// Threads inherit the mask, so the signals reach nothing but `sigwait`.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int serve(const Servers::Options& options, int port) {
    const auto stopSignals = blockStopSignals();
    // What the user has added to the file, such as debug accounts, is kept.
    const auto settingsFile = options.dataFolder / "settings.json";
    const auto earlier = Settings::parse(files::read(settingsFile).value_or("{}"));
    if (const auto* problem = std::get_if<std::string>(&earlier)) return fail(settingsFile.string() + ": " + *problem);

    LocalServer server(options);
    if (const auto problem = server.start(port)) return fail(*problem);
    if (const auto error =
            files::write(settingsFile, server.settings(std::get<Settings>(earlier)).toJson().dump(4) + "\n")) {
        return fail("cannot write " + settingsFile.string() + ": " + error.message());
    }
    std::cout << "Serving https://localhost:" << server.port() << ". Start the game with --settings "
              << settingsFile.string() << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Servers::Options options{.contentFolder = defaultContentFolder()};
    int port = 0;
    CLI::App app("Local stand-ins for the servers that ZindyKiv talks to.", "zindykiv-standin");
    app.add_option("--data-dir", options.dataFolder, "Where the state, cert.pem and settings.json go")->required();
    app.add_option("--port", port, "The port on localhost; any free one by default")->check(CLI::Range(0, 65535));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return error.get_exit_code() == EXIT_SUCCESS ? app.exit(error) : fail(error.what());
    }
    return serve(options, port);
}
