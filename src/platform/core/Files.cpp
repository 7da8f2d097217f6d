/*
 * Reads and replaces whole files, answering failures with empty results or error codes. A write
 * fills a temporary file, flushes and closes it, and only then renames it over the target. Object
 * files are CBOR on top of the same `read` and `write`, and embedded files are looked up in the
 * host's application folder.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Host.h"

namespace platform::files {

namespace {

// Must follow the failed call directly, because another system call may overwrite `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        // A write interrupted by a signal is tried again. One that took only part of the content
        // goes round the loop with the rest.
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(written);
    }
    // Flushed before `write` renames the file; otherwise a crash could leave the new name on
    // content that never reached the disk.
    return ::fdatasync(file) == 0 ? std::error_code() : lastError();
}

// Builds the value, but gives up where a damaged file would exhaust the stack or the memory.
class BoundedReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit BoundedReader(Json& value) : json_sax_dom_parser(value, false) {}

    // The length claimed by the file is withheld from the base class, which throws when it exceeds
    // what a container can hold.
    bool start_object(size_t) { return ++depth <= MAX_JSON_DEPTH && json_sax_dom_parser::start_object(UNKNOWN_SIZE); }
    bool start_array(size_t) { return ++depth <= MAX_JSON_DEPTH && json_sax_dom_parser::start_array(UNKNOWN_SIZE); }
    // Each end gives its level back, so the limit counts nesting and not the number of containers.
    bool end_object() { return --depth >= 0 && json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth >= 0 && json_sax_dom_parser::end_array(); }

private:
    static constexpr size_t UNKNOWN_SIZE = -1;
    int depth = 0;
};

}  // namespace

std::optional<std::string> read(const Path& path) {
    std::error_code error;
    // Folders and pipes are turned away before opening, which for a pipe could block.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    std::string content(error ? 0 : size, '\0');
    content.resize(file.read(content.data(), std::ssize(content)).gcount());
    // The size is only a guess: the file may have grown, and the system's own files claim to be empty.
    content.append(std::istreambuf_iterator<char>(file), {});
    return content;
}

std::error_code write(const Path& path, std::string_view content) {
    if (const auto error = makeFolder(path.parent_path())) return error;
    // In the target's own folder, so that the rename stays within one file system and replaces the
    // old file in a single step.
    std::string temporary = path.parent_path() / ".writing-XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return lastError();

    std::error_code error = writeAll(file, content);
    // An earlier error is kept, since it tells more than a failed close.
    if (::close(file) != 0 && !error) error = lastError();
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) ::unlink(temporary.c_str());
    return error;
}

std::optional<Json> readObject(const Path& path) {
    const auto bytes = read(path);
    std::optional<Json> value(std::in_place);
    BoundedReader reader(*value);
    // Bytes left over after the one value also count as damage.
    if (!bytes || !Json::sax_parse(*bytes, &reader, Json::input_format_t::cbor)) return std::nullopt;
    return value;
}

std::error_code writeObject(const Path& path, const Json& value) {
    std::string bytes;
    Json::to_cbor(value, bytes);
    return write(path, bytes);
}

bool exists(const Path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::error_code makeFolder(const Path& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) return {};
    // Parents come first. The check for a relative part ends the recursion at the root, which is
    // its own parent.
    if (path.has_relative_path() && (error = makeFolder(path.parent_path()))) return error;
    if (::mkdir(path.c_str(), S_IRWXU) == 0) return {};
    const auto failure = lastError();
    // Another process may have made the folder in the meantime, or the path may end in a slash;
    // either way an existing folder counts as success.
    return std::filesystem::is_directory(path, error) ? std::error_code() : failure;
}

std::error_code remove(const Path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return error;
}

std::optional<std::string> readEmbedded(const Path& name) {
    return read(host().folders().application / name);
}

Json readEmbeddedJson(const Path& name) {
    auto value = parseJson(readEmbedded(name).value_or(""));
    return value ? std::move(*value) : Json();
}

}  // namespace platform::files
