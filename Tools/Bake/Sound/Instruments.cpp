/*
 * Finds instruments in a fixed table and renders their notes with FluidSynth. Notes become press
 * and release events, which are sorted by time; playing then alternates between rendering up to an
 * event and applying it. The number of frames rendered so far serves as the clock. Each call to
 * playNotes makes its own synthesiser, so no notes or controller settings carry over from one call
 * to the next.
 */
#include "Sound/Instruments.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "Core/BakeError.h"

namespace bake {
namespace {

// Programs count from 0.
// clang-format off
constexpr Instrument kInstruments[] = {
    {"piano", 0},         {"celesta", 8},       {"glockenspiel", 9},   {"music-box", 10},
    {"vibraphone", 11},   {"marimba", 12},      {"xylophone", 13},     {"organ", 17},
    {"nylon-guitar", 24}, {"clean-guitar", 27}, {"upright-bass", 32},  {"finger-bass", 33},
    {"synth-bass", 38},   {"pizzicato", 45},    {"harp", 46},          {"timpani", 47},
    {"strings", 48},      {"trumpet", 56},      {"trombone", 57},      {"brass", 61},
    {"clarinet", 71},     {"ocarina", 79},      {"square-lead", 80},   {"saw-lead", 81},
    {"steel-drums", 114}, {"applause", 126},

    {"kick", 0, 36},       {"side-stick", 0, 37}, {"snare", 0, 38},     {"clap", 0, 39},
    {"closed-hat", 0, 42}, {"low-tom", 0, 45},    {"crash", 0, 49},     {"tambourine", 0, 54},
    {"shaker", 0, 70},     {"high-block", 0, 76}, {"low-block", 0, 77},
};
// clang-format on

constexpr int kMelodyChannel = 0;
// General MIDI keeps channel 10 for percussion, which is 9 when counted from 0.
constexpr int kDrumChannel = 9;
constexpr int kReverbController = 91;
constexpr int kHighestMidiValue = 127;
constexpr double kRingOutSeconds = 3;

class Sampler {
public:
    Sampler() {
        // FluidSynth fills its global tables while the first synthesiser is made.
        static std::mutex creation;
        // Held until the constructor returns, so loading the sound font is serialised as well,
        // while rendering is not.
        const std::lock_guard lock(creation);
        // A list with nothing but its terminator leaves no audio drivers registered; the sound is
        // fetched by renderUntil instead of being played on a device.
        const char* noAudioDrivers[] = {nullptr};
        fluid_audio_driver_register(noAudioDrivers);

        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        if (!synth_ || fluid_synth_sfload(synth_.get(), kSoundFontPath, 1) == FLUID_FAILED) {
            throw BakeError(kSoundFontPath, 0, "cannot load the sound font (package timgm6mb-soundfont)");
        }
    }

    fluid_synth_t* synth() { return synth_.get(); }

    // Appends only the frames that are still lacking. Several events at one frame therefore add
    // nothing between them, and the early return keeps the index below from pointing past the end.
    void renderUntil(size_t frame, Samples& stereo) {
        const size_t done = stereo.frames();
        if (frame <= done) return;
        stereo.values.resize(frame * 2);
        // Taken after the resize, which may move the buffer. Left and right start at offsets 0 and
        // 1 and both advance by 2, which interleaves them.
        float* out = &stereo.values[done * 2];
        fluid_synth_write_float(synth(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
    }

private:
    // Declared before the synthesiser so that it is destroyed after it, since the synthesiser uses
    // these settings.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

// The order of the members is the sort order: time first, then velocity, then key.
struct KeyEvent {
    size_t frame;
    int velocity;  ///< 0 lets the key go, and so sorts before a new press at the same time.
    int key;

    auto operator<=>(const KeyEvent&) const =
        default;  // NOLINT(modernize-use-nullptr): it mistakes the generated "!= 0"
};

}  // namespace

// The result points into the static table, so it stays valid for the whole run and can be stored.
const Instrument* findInstrument(std::string_view name) {
    const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

Samples playNotes(const Instrument& instrument, const std::vector<Note>& notes, double reverb) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        const int key = instrument.isDrum() ? instrument.drumKey : note.key;
        events.push_back({framesIn(note.start), note.velocity, key});
        // A drum rings for as long as it likes.
        if (!instrument.isDrum()) events.push_back({framesIn(note.start + note.length), 0, key});
    }
    std::sort(events.begin(), events.end());

    Sampler sampler;
    const int channel = instrument.isDrum() ? kDrumChannel : kMelodyChannel;
    fluid_synth_program_change(sampler.synth(), channel, instrument.program);
    // The share is scaled to the MIDI range and cut to a whole number: 0.35 gives 44.
    fluid_synth_cc(sampler.synth(), channel, kReverbController, static_cast<int>(reverb * kHighestMidiValue));
    fluid_synth_reverb_on(sampler.synth(), -1, reverb > 0);

    Samples stereo{2};
    for (const KeyEvent& event : events) {
        sampler.renderUntil(event.frame, stereo);
        // By MIDI convention a press with velocity 0 is a release, so one call serves both kinds
        // of event.
        fluid_synth_noteon(sampler.synth(), channel, event.key, event.velocity);
    }
    // Leaves three seconds after the last event for notes to ring out. Without any notes this
    // gives three seconds of silence.
    sampler.renderUntil(stereo.frames() + framesIn(kRingOutSeconds), stereo);
    return stereo;
}

}  // namespace bake
