/*
 * Runs a neighbouring program as a child process and reads what it prints through a pipe. The
 * constructor starts it, waitForLine reads on until some text turns up, and the destructor kills
 * and reaps it. Lines are used up as they are read, so a later wait sees only what follows.
 */
#include "Program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Text.h"
#include "support/Runtime.h"

namespace bench {

namespace {

// A program that hangs is ended after this long, and so fails whoever waits for it.
constexpr unsigned LIFETIME_SECONDS = 600;

}  // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments) {
    std::string path = test::contentFolder().parent_path() / name;
    // These pointers lead into path and arguments, which must stay unchanged until execv.
    std::vector<char*> argv = {path.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0 || (process = ::fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    if (process == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::alarm(LIFETIME_SECONDS);
        ::execv(path.c_str(), argv.data());
        ::_exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    output = ::fdopen(ends[0], "r");
}

Program::~Program() {
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
    std::fclose(output);
}

void Program::waitForLine(const std::string& part) {
    std::array<char, 4096> line{};
    // Ends when the program's output closes, as on its exit.
    while (std::fgets(line.data(), line.size(), output)) {
        if (platform::text::contains(line.data(), part)) return;
    }
    throw std::runtime_error("A program ended before it said " + part + ". Its last words: " + line.data());
}

}  // namespace bench
