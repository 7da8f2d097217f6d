/*
 * Keeps a plain pointer to the current shell, which set() replaces without owning it.
 */
#include "logic/Shell.h"

#include <stdexcept>

namespace logic {

namespace {
Shell* current = nullptr;
}

Shell& Shell::get() {
    if (!current) throw std::logic_error("No shell is set");
    return *current;
}

void Shell::set(Shell* shell) {
    current = shell;
}

}  // namespace logic
