// Reads the sound patches of content/audio: one JSON object per file, clip name to patch. A patch
// is one layer written inline or {"gain", "length", "layers": [...]}; notes are a small text such as
// "C4 E4*2 - G4" (a rest is "-", "*2" holds a note for two steps).
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/SynthPatch.h"

namespace content {

struct NamedPatch {
    std::string name;
    engine::SynthPatch patch;
};

// Parses one file's text. Each error names the file, the clip and the field; a file with any error
// adds nothing.
bool ParseSoundPatches(const std::string& text, const std::string& fileName, std::vector<NamedPatch>& out,
                       std::vector<std::string>& errors);
// Reads every *.json file of `dir` in name order into the bank. A clip name used twice is an error.
bool LoadSoundPatches(const std::filesystem::path& dir, engine::AudioClipBank& bank,
                      std::vector<std::string>& errors);
// "A4" is 440 Hz; sharps with '#', flats with 'b'. Returns a negative number for a bad name.
double NoteFrequency(const std::string& name);

}  // namespace content
