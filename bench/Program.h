#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// One of the programs that lie beside this one, running until this is destroyed.
class Program {
public:
    Program(const std::string& name, std::vector<std::string> arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Reads its output up to a line that contains `part`. Throws when the program ends first.
    void waitForLine(const std::string& part);

private:
    pid_t process = -1;
    std::FILE* output = nullptr;
};

}  // namespace bench
