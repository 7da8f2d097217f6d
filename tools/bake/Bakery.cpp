/*
 * Brings a folder up to date by comparing a hash of each declared job, its stamp, with the stamps
 * saved by the last run. Declaring only records a job and claims its file names. A run keeps the
 * jobs whose stamp is known and whose files exist, makes the others on several threads, and then
 * deletes the files that nobody declared.
 */
#include "bake/Bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "bake/BakeError.h"
#include "platform/core/Digest.h"
#include "platform/core/Text.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    // The flush pushes buffered bytes out before the test, so that a full disk is noticed here and
    // not lost in the destructor.
    if (!(stream << bytes << std::flush)) throw BakeError(path, "", "cannot be written");
}

}  // namespace

Bakery::Bakery(fs::path folder, std::string toolVersion)
    : _folder(std::move(folder)), _stampsFile(_folder / ".stamps"), _toolVersion(std::move(toolVersion)) {}

void Bakery::add(std::string file, std::string_view ingredients, std::function<std::string()> make) {
    addTogether({std::move(file)}, ingredients, [make = std::move(make)] { return std::vector{make()}; });
}

void Bakery::addTogether(std::vector<std::string> files, std::string_view ingredients,
                         std::function<std::vector<std::string>()> make) {
    for (const std::string& file : files) {
        // This also catches a name listed twice in one call. The same set later tells
        // removeUndeclaredFiles what to keep.
        if (!_declared.insert(file).second) throw BakeError(file, "", "two sources make this file");
    }
    // A change of tool version, file names or ingredients gives a new stamp. It is computed before
    // `files` is moved into the job.
    std::string stamp =
        platform::sha1Hex(_toolVersion + platform::text::join(files, "\n") + platform::sha1Hex(ingredients));
    _jobs.push_back({std::move(files), std::move(stamp), std::move(make)});
}

void Bakery::addBytes(std::string file, std::string bytes) {
    add(std::move(file), bytes, [bytes] { return bytes; });
}

int Bakery::run() {
    // A folder with content but no stamps file may belong to something else, and
    // removeUndeclaredFiles would empty it. A missing or empty folder is fine.
    if (fs::exists(_folder) && !fs::is_empty(_folder) && !fs::exists(_stampsFile)) {
        throw BakeError(_folder, "", "holds files that the bake did not make");
    }
    const std::set<std::string> known = readStamps();
    std::set<std::string> stamps;
    std::vector<const Job*> stale;
    for (const Job& job : _jobs) {
        // A file deleted by hand is made again, although its stamp is still known.
        if (known.contains(job.stamp) && filesExist(job)) {
            stamps.insert(job.stamp);
        } else {
            stale.push_back(&job);
        }
    }

    // Stale stamps go first, so that a bake cut short never vouches for a half-written file.
    writeStamps(stamps);
    // If this throws, the stamps of jobs that did finish are not saved, so they are made again
    // next time, and no leftover is removed.
    makeAll(stale);
    int made = 0;
    for (const Job* job : stale) {
        stamps.insert(job->stamp);
        made += static_cast<int>(job->files.size());
    }
    writeStamps(stamps);
    removeUndeclaredFiles();
    return made;
}

std::set<std::string> Bakery::readStamps() const {
    // A missing stamps file reads as an empty set, which makes every job stale.
    std::ifstream stream(_stampsFile);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

void Bakery::writeStamps(const std::set<std::string>& stamps) const {
    writeFile(_stampsFile, platform::text::join({stamps.begin(), stamps.end()}, "\n"));
}

bool Bakery::filesExist(const Job& job) const {
    return std::ranges::all_of(job.files, [this](const std::string& file) { return fs::exists(_folder / file); });
}

void Bakery::make(const Job& job) const {
    const std::vector<std::string> contents = job.make();
    // `at` throws if the job answered fewer contents than it has files.
    for (size_t i = 0; i < job.files.size(); ++i) writeFile(_folder / job.files[i], contents.at(i));
}

void Bakery::makeAll(const std::vector<const Job*>& jobs) const {
    // Each job has its own slot, so workers store errors without a lock.
    std::vector<std::exception_ptr> errors(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            try {
                make(*jobs[i]);
            } catch (...) {
                errors[i] = std::current_exception();
                // Moving the counter to the end keeps workers from taking further jobs; those
                // under way still finish.
                next = jobs.size();
            }
        }
    };

    // hardware_concurrency may answer 0, and then a single thread does the work.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    // Errors wait until all threads are joined. The first in order of declaration wins, not the
    // first in time.
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

void Bakery::removeUndeclaredFiles() const {
    // Paths are collected before anything is deleted, so that the folder does not change under the
    // iterator.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
        const bool declared = _declared.contains(entry.path().lexically_relative(_folder).generic_string());
        if (entry.is_regular_file() && !declared && entry.path() != _stampsFile) leftovers.push_back(entry.path());
    }
    for (const fs::path& path : leftovers) fs::remove(path);
}

}  // namespace bake
