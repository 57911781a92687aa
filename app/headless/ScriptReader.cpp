/*
 * Splits a script into commands, with one command of lookahead. Peek reads ahead into _peeked and
 * Next hands that out, so both see the same command, and the line number moves on only when Next
 * takes it.
 */
#include "app/headless/ScriptReader.h"

#include <cctype>
#include <istream>

namespace app {

ScriptReader::Words ScriptReader::SplitCommand(const std::string& line) {
    Words words;
    size_t i = 0;
    // isspace is undefined for negative values, which bytes of UTF-8 text can be where char is
    // signed.
    auto space = [&](size_t k) { return std::isspace(static_cast<unsigned char>(line[k])) != 0; };
    while (i < line.size()) {
        while (i < line.size() && space(i)) ++i;
        // Checked only at the start of a word: "a#b" stays one word.
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && !space(i)) ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ScriptReader::ReadCommand(Words& words, int& line) {
    std::string text;
    while (std::getline(_in, text)) {
        // Skipped lines count too, so reported numbers match the script.
        ++_linesRead;
        if (_linesRead == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        words = SplitCommand(text);
        if (words.empty()) continue;
        line = _linesRead;
        return true;
    }
    return false;
}

const ScriptReader::Words* ScriptReader::Peek() {
    if (!_peeked) {
        Words words;
        if (!ReadCommand(words, _peekedLine)) return nullptr;
        _peeked = std::move(words);
    }
    return &*_peeked;
}

std::optional<ScriptReader::Words> ScriptReader::Next() {
    if (!Peek()) return std::nullopt;
    std::optional<Words> words = std::move(_peeked);
    // A moved-from optional still holds a value; without the reset, Peek would return the emptied
    // words again.
    _peeked.reset();
    _lineOfLast = _peekedLine;
    return words;
}

}  // namespace app
