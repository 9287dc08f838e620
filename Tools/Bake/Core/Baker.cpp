/*
 * Bakes one stage at a time: it plans the jobs, runs those whose stamps no longer match, then
 * deletes files that no stamp claims any more. A stamp holds a job's key, the answers to what it
 * asked and the sizes of what it wrote, and is the only memory between bakes. Planning and
 * cleaning up happen on one thread; just the jobs run in parallel, and they share the stamps and
 * the result under a mutex.
 */
#include "Core/Baker.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "Core/BakeError.h"
#include "Core/Files.h"
#include "Core/Stamps.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr char kStampFile[] = "bake-stamps.json";

// `id` is "step/name" and finds the stamp; `key` is a fingerprint of the step's version and the
// job's own key, so a change to either makes the job due.
struct PlannedJob {
    std::string id;
    std::string step;
    std::string key;
    Job job;
};

class Baker {
public:
    // `stamps_` is declared after `options_` because `outputPath` already needs the options here.
    explicit Baker(const BakeOptions& options) : options_(options), stamps_(loadStamps(outputPath(kStampFile))) {}

    BakeResult run(const std::vector<Step>& steps) {
        for (const Stage stage : {Stage::Sources, Stage::Packs}) {
            if (!result_.errors.empty()) break;
            // The stage before may have rewritten baked files, so its answers are not reused.
            answers_.clear();
            // Taken before any stamp is forgotten, so that the files of jobs now gone are among
            // those to delete.
            const std::set<std::string> before = claimedOutputs();
            forgetStepsNotAmong(steps);
            std::vector<PlannedJob> jobs;
            for (const Step& step : steps)
                if (step.stage == stage) plan(step, jobs);
            runInParallel(jobs);
            // Must follow the jobs: a file that moved from one job to another is claimed by its
            // new owner by now, and stays.
            removeUnclaimed(before);
        }
        refuseSharedOutputs();
        // Stamps are saved after errors too, so the jobs that succeeded are not redone.
        if (changed_) saveStamps(outputPath(kStampFile), stamps_);
        return result_;
    }

private:
    std::string outputPath(const std::string& path) const { return fs::path(options_.folders.output) / path; }

    /// A step that the baker no longer has would otherwise claim its files for ever.
    void forgetStepsNotAmong(const std::vector<Step>& steps) {
        const auto isGone = [&](const auto& entry) {
            return std::ranges::count(steps, entry.second.step, &Step::name) == 0;
        };
        if (std::erase_if(stamps_, isGone) > 0) changed_ = true;
    }

    /// Adds the step's jobs that are due, and forgets those that it no longer has.
    void plan(const Step& step, std::vector<PlannedJob>& due) {
        std::set<std::string> ids;
        try {
            Inputs inputs(options_.folders);
            for (Job& job : step.plan(inputs)) {
                PlannedJob planned{step.name + "/" + job.name, step.name, fingerprint(step.version + '\n' + job.key),
                                   std::move(job)};
                if (!ids.insert(planned.id).second) throw std::runtime_error("two jobs are named " + planned.id);
                // The id is already in `ids`, so a job that `only` leaves out keeps its stamp and
                // its files. An empty `only` is found in every id and leaves out nothing.
                if (!planned.job.ignoresOnly && planned.id.find(options_.only) == std::string::npos) continue;
                if (isUpToDate(planned))
                    ++result_.upToDate;
                else
                    due.push_back(std::move(planned));
            }
        } catch (const std::exception& error) {
            result_.errors.emplace_back(error.what());
            // `ids` may be incomplete here. Going on would forget jobs that still exist, and their
            // files would be deleted.
            return;
        }
        const auto isGone = [&](const auto& entry) {
            return entry.second.step == step.name && !ids.contains(entry.first);
        };
        if (std::erase_if(stamps_, isGone) > 0) changed_ = true;
    }

    // Goes from cheap to costly: the key, then the sizes of the outputs, then the inputs, which
    // may have to be read.
    bool isUpToDate(const PlannedJob& planned) {
        if (planned.job.drawsContactSheet && !options_.folders.contactSheets.empty()) return false;
        const auto stamp = stamps_.find(planned.id);
        if (stamp == stamps_.end() || stamp->second.key != planned.key) return false;
        for (const auto& [path, size] : stamp->second.outputs) {
            std::error_code missing;
            // For a missing file the size is the largest possible number, which matches no stamp.
            if (fs::file_size(outputPath(path), missing) != size) return false;
        }
        return std::ranges::all_of(stamp->second.inputs, [this](const auto& input) {
            // The first job to ask a question in a stage works out the answer, and later ones
            // reuse it.
            const auto [answer, isNew] = answers_.try_emplace(input.first);
            if (isNew) answer->second = Inputs::answerNow(options_.folders, input.first);
            return answer->second == input.second;
        });
    }

    void runInParallel(const std::vector<PlannedJob>& jobs) {
        std::atomic<size_t> next = 0;
        int done = 0;
        const auto work = [&] {
            // The shared counter hands out each index once, so no two threads run the same job.
            for (size_t i = next++; i < jobs.size(); i = next++) {
                runJob(jobs[i]);
                const std::scoped_lock lock(mutex_);
                if (options_.onProgress) options_.onProgress(jobs[i].id, ++done, static_cast<int>(jobs.size()));
            }
        };
        // The threads are joined when this vector goes, before the counter and `work` that they
        // refer to.
        std::vector<std::jthread> threads;
        while (threads.size() < std::min<size_t>(options_.threads, jobs.size())) threads.emplace_back(work);
    }

    void runJob(const PlannedJob& planned) {
        JobFiles files(options_.folders);
        std::optional<std::string> failure;
        try {
            planned.job.run(files);
        } catch (const BakeError& error) {
            // A `BakeError` already names its file and line; other exceptions get the job's id
            // instead.
            failure = error.what();
        } catch (const std::exception& error) {
            failure = planned.id + ": " + error.what();
        }

        const std::scoped_lock lock(mutex_);
        changed_ = true;
        Stamp& stamp = stamps_[planned.id];
        if (!failure) {
            // Replaces the old outputs as well, so a file that the job no longer writes loses its
            // claim.
            stamp = {planned.step, planned.key, files.answers(), files.written()};
            ++result_.baked;
            return;
        }
        // The last good outputs stay, and stay this job's.
        stamp.step = planned.step;
        // A fingerprint is never empty, so the job is due again at the next bake.
        stamp.key.clear();
        stamp.outputs.insert(files.written().begin(), files.written().end());
        // Jobs that stumble over the same mistake report it once.
        if (std::ranges::count(result_.errors, *failure) == 0) result_.errors.push_back(*failure);
    }

    std::set<std::string> claimedOutputs() const {
        std::set<std::string> outputs;
        for (const auto& [id, stamp] : stamps_)
            for (const auto& [path, size] : stamp.outputs) outputs.insert(path);
        return outputs;
    }

    void removeUnclaimed(const std::set<std::string>& candidates) const {
        const std::set<std::string> claimed = claimedOutputs();
        for (const std::string& path : candidates) {
            if (claimed.contains(path)) continue;
            std::error_code notEmpty;
            // With an error code, removing a folder that still holds something just returns false,
            // which ends the climb below. For "package/Font/score.fnt" it tries "package/Font",
            // then "package", and stops before the output folder itself.
            fs::remove(outputPath(path), notEmpty);
            fs::path folder = fs::path(path).parent_path();
            while (!folder.empty() && fs::remove(outputPath(folder), notEmpty)) folder = folder.parent_path();
        }
    }

    /// Which of two jobs wrote a shared file last would be chance.
    void refuseSharedOutputs() {
        // In these cases some stamps may date from an earlier bake, and could list a file that
        // their job would no longer write.
        if (!options_.only.empty() || !result_.errors.empty()) return;
        std::map<std::string, std::string> writers;
        for (auto& [id, stamp] : stamps_) {
            for (const auto& [path, size] : stamp.outputs) {
                const auto [writer, isFirst] = writers.try_emplace(path, id);
                if (isFirst) continue;
                result_.errors.push_back(path + " is written by both " + writer->second + " and " + id);
                // The file holds the bytes of just one of them, so both jobs must run again, even
                // if only one is changed.
                stamp.key = stamps_[writer->second].key = "";
                changed_ = true;
            }
        }
    }

    const BakeOptions& options_;
    Stamps stamps_;
    std::map<std::string, std::string> answers_;  ///< Spares reading a file once for each job that uses it.
    BakeResult result_;
    bool changed_ = false;
    // Guards `stamps_`, `result_`, `changed_` and the progress report while jobs run.
    std::mutex mutex_;
};

}  // namespace

BakeResult runBake(const std::vector<Step>& steps, const BakeOptions& options) {
    return Baker(options).run(steps);
}

}  // namespace bake
