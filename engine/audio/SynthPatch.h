// A recipe for a synthesised sound: layers of oscillators or noise, each a note or a run of notes
// with its own envelope, mixed into one clip.
#pragma once

#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

struct SynthNote {
    float frequency = 0;  // Hz; 0 is a rest
    float seconds = 0;    // how long the note lasts
};

struct SynthLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440;         // Hz of the single note when `notes` is empty
    float duration = 0.2f;         // seconds of the single note when `notes` is empty
    std::vector<SynthNote> notes;  // played one after another, `repeat` times
    int repeat = 1;
    float glide = 1;  // pitch ratio reached at the end of each note (0.5 falls an octave)
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level held after the decay, 0..1
    float release = 0.05f;
    float volume = 0.5f;
    float noise = 0;    // share of white noise mixed into the oscillator, 0..1
    float duty = 0.5f;  // pulse width of the square wave
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    float lowpassHz = 0;  // one-pole low-pass; 0 leaves the sound as it is
    float delay = 0;      // seconds of silence before the layer starts
};

struct SynthPatch {
    std::vector<SynthLayer> layers;
    float gain = 1;
    float length = 0;  // seconds; 0 takes the end of the longest layer
};

}  // namespace engine
