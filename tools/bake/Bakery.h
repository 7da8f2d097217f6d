#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Keeps the content folder in step with its sources. Steps declare the files that they make; `run` makes those
// whose ingredients changed, side by side, and removes the files that no step declares any more.
class Bakery {
public:
    // A new `toolVersion` makes every file again.
    Bakery(std::filesystem::path folder, std::string toolVersion);

    // Declares a file, named from the content folder. `ingredients` is everything that its bytes depend on, besides
    // the tool's code. `make` runs later and on another thread, so it captures by value.
    void add(std::string file, std::string_view ingredients, std::function<std::string()> make);

    // Declares files that are made together; `make` answers their bytes in the same order.
    void addTogether(std::vector<std::string> files, std::string_view ingredients,
                     std::function<std::vector<std::string>()> make);

    // Declares a file whose bytes are already known.
    void addBytes(std::string file, std::string bytes);

    // Answers how many files it made. Throws the error of the first job that failed.
    int run();

private:
    struct Job {
        std::vector<std::string> files;
        std::string stamp;
        std::function<std::vector<std::string>()> make;
    };

    std::set<std::string> readStamps() const;
    void writeStamps(const std::set<std::string>& stamps) const;
    bool filesExist(const Job& job) const;
    void make(const Job& job) const;
    void makeAll(const std::vector<const Job*>& jobs) const;
    void removeUndeclaredFiles() const;

    std::filesystem::path _folder;
    std::filesystem::path _stampsFile;
    std::string _toolVersion;
    std::vector<Job> _jobs;
    std::set<std::string> _declared;
};

}  // namespace bake
