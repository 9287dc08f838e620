#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Folders {
    std::string content;        ///< The sources.
    std::string output;         ///< Holds "package", "packs" and "staging".
    std::string contactSheets;  ///< Empty unless contact sheets are wanted.
};

/// The way to sources and to what earlier stages baked. It remembers what was asked of it, so a job declares no
/// inputs: it is redone when anything that it read or listed last time is different.
class Inputs {
public:
    explicit Inputs(const Folders& folders) : folders_(folders) {}

    /// A file relative to the content folder, or a system file by its absolute path. Throws when it is missing.
    std::string read(const std::string& path);
    bool exists(const std::string& path);
    /// The sources at any depth under a folder, sorted, as paths that `read` takes.
    std::vector<std::string> list(const std::string& folder, const std::string& suffix = "");

    /// The same for baked files, relative to the output folder: "staging/Credit/sheet.png".
    std::string readBaked(const std::string& path);
    std::vector<std::string> listBaked(const std::string& folder, const std::string& suffix = "");

    const Folders& folders() const { return folders_; }

    /// Every question asked so far, with the fingerprint of its answer.
    const std::map<std::string, std::string>& answers() const { return answers_; }
    /// The fingerprint of what one of those questions would be answered now.
    static std::string answerNow(const Folders& folders, const std::string& question);

private:
    std::string readFrom(char root, const std::string& path);
    std::vector<std::string> listFrom(char root, const std::string& folder, const std::string& suffix);

    const Folders& folders_;
    std::map<std::string, std::string> answers_;
};

/// What a running job reads and writes through.
class JobFiles : public Inputs {
public:
    using Inputs::Inputs;

    /// Writes a file relative to the output folder: "package/Font/score.fnt". It is deleted again when the job is gone
    /// or no longer writes it.
    void write(const std::string& path, std::string_view bytes);

    /// The size of each file written.
    const std::map<std::string, size_t>& written() const { return written_; }

private:
    std::map<std::string, size_t> written_;
};

/// A piece of work that runs beside others on any thread. It reports a mistake by throwing `BakeError`.
struct Job {
    std::string name;  ///< Unique within its step; `--only` looks for its text in "step/name".
    std::function<void(JobFiles&)> run;
    std::string key;  ///< Whatever else the result depends on: things `run` captured that it does not read again.
    bool drawsContactSheet = false;  ///< Such a job always runs when contact sheets are wanted.
    bool ignoresOnly = false;        ///< Runs whatever `--only` says.
};

/// A stage is planned and run only when the one before it is complete.
enum class Stage { Sources, Packs };

/// One kind of baking.
struct Step {
    std::string name;
    Stage stage;
    std::string version;  ///< When it changes, all of the step's jobs are redone.
    /// Runs at every bake, so it only finds out which jobs there are.
    std::function<std::vector<Job>(Inputs&)> plan;
};

}  // namespace bake
