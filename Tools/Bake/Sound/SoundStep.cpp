/*
 * Turns each score into one Ogg file, and each effects source into one Ogg file per effect that it
 * lists. Planning just finds the sources; reading, synthesis and encoding wait until a job runs
 * and go through its JobFiles.
 */
#include "Sound/SoundStep.h"

#include <filesystem>

#include "Sound/OggEncoder.h"
#include "Sound/Score.h"
#include "Sound/Synthesiser.h"

namespace bake {
namespace {

void bakeTune(JobFiles& files, const std::string& source) {
    const std::string name = std::filesystem::path(source).stem();
    files.write("package/Sound/bgm/" + name + ".ogg", encodeOgg(perform(readScore(source, files.read(source)))));
}

void bakeEffects(JobFiles& files, const std::string& source) {
    for (const Effect& effect : readEffects(source, files.read(source))) {
        files.write("package/Sound/effect/" + effect.name + ".ogg", encodeOgg(synthesise(effect)));
    }
}

}  // namespace

std::vector<Job> planSound(Inputs& inputs) {
    std::vector<Job> jobs;
    for (const std::string& source : inputs.list("Sound/Music", ".score")) {
        // The lambda holds its own copy of the path, because the list it came from is gone when
        // the job runs.
        jobs.push_back({source, [source](JobFiles& files) { bakeTune(files, source); }});
    }
    for (const std::string& source : inputs.list("Sound/Effects", ".effects")) {
        jobs.push_back({source, [source](JobFiles& files) { bakeEffects(files, source); }});
    }
    return jobs;
}

}  // namespace bake
