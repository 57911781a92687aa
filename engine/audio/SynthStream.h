// Synthesises a patch block by block, sample for sample what a whole render gives, so a long sound
// (the music) is played without holding all of its samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace engine {

class SynthStream {
public:
    SynthStream(SynthPatch patch, int sampleRate);

    size_t Length() const { return _length; }
    size_t Position() const { return _position; }
    bool AtEnd() const { return _position >= _length; }

    // Writes the next samples, count at most (fewer at the end); returns how many it wrote.
    size_t Read(float* out, size_t count);
    // Moves on by count samples as if they had been read.
    void Skip(size_t count);
    // Back to the first sample (allocates nothing: the audio thread loops music with it).
    void Restart();

private:
    // Where one layer is in its notes, and its oscillator's and filter's running state.
    struct Cursor {
        size_t layer = 0;  // index into the patch's layers
        std::vector<SynthNote> notes;
        int repeats = 1;
        double duty = 0.5, noiseMix = 0, lowpass = 1, glide = 0;
        int repeat = 0;
        size_t note = 0;
        bool inNote = false;
        bool done = false;
        double start = 0, length = 0;
        size_t first = 0, count = 0, i = 0;
        double phase = 0, filtered = 0;
        uint32_t noiseState = 0;
    };
    Cursor MakeCursor(size_t layer) const;
    bool NextNote(Cursor& c) const;
    void RenderLayer(Cursor& c, float* out, size_t from, size_t to) const;

    SynthPatch _patch;
    int _sampleRate;
    size_t _length;
    size_t _position = 0;
    std::vector<Cursor> _cursors;
};

}  // namespace engine
