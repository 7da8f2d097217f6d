/*
 * Writes log lines to the host and describes the call stack for debugging. Both stack methods take
 * their frames from `callStack` and answer a fixed text when it yields none.
 */
#include "logic/managers/app/Logger.h"

#include <execinfo.h>

#include <array>

#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace logic {

namespace {

// One line for each function, the innermost first, starting with this one.
[[gnu::noinline]] std::vector<std::string> callStack() {
    // Deeper stacks are cut off after 128 frames, which drops the outermost functions.
    std::array<void*, 128> frames;
    const int count = ::backtrace(frames.data(), frames.size());
    // The names come as one allocated block, so a single `free` releases them all, after they were
    // copied into the vector.
    const std::unique_ptr<char*, decltype(&std::free)> names(::backtrace_symbols(frames.data(), count), std::free);
    return names ? std::vector<std::string>(names.get(), names.get() + count) : std::vector<std::string>();
}

}  // namespace

void Logger::log(Level level, const std::string& title, const std::vector<std::string>& details) {
    // Indexed by `Level`, so the order must match the enum's.
    constexpr const char* prefixes[] = {"[Info] - ", "[Warn] - ", "[Error] - "};
    const std::string joined = text::join(details, " - ");
    host().log(prefixes[static_cast<int>(level)] + title + (joined.empty() ? "" : " - " + joined));
}

std::string Logger::getLineInfo(int numStepsBack) {
    const auto stack = callStack();
    if (stack.empty()) return "<line info not available>";
    // Frame 0 is `callStack` and frame 1 this method, so the caller is frame 2. The index stops at
    // the outermost frame: with 5 frames and 10 steps back, 12 becomes 4.
    const std::string& frame = stack[std::min<size_t>(2 + std::max(numStepsBack, 0), stack.size() - 1)];
    // A running program knows addresses, not line numbers.
    return text::trim(frame.substr(0, frame.find('['))) + "<line # not available>";
}

std::string Logger::getStackTrace() {
    const auto stack = callStack();
    return stack.empty() ? "<stack trace not available>" : text::join(stack, "\n");
}

}  // namespace logic
