// Reads a runner script one command at a time. Every whitespace character separates words; a UTF-8
// byte-order mark opening the script, a word starting with '#' and what follows it on the line,
// and lines with no command left are all skipped.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

class ScriptReader {
public:
    using Words = std::vector<std::string>;

    explicit ScriptReader(std::istream& in) : _in(in) {}

    // The next command's words; nothing at the end of the script.
    std::optional<Words> Next();
    // The next command without taking it.
    const Words* Peek();
    // The script line of the command Next returned last.
    int LineNumber() const { return _lineOfLast; }

    static Words SplitCommand(const std::string& line);

private:
    bool ReadCommand(Words& words, int& line);

    std::istream& _in;
    int _linesRead = 0;
    int _lineOfLast = 0;
    std::optional<Words> _peeked;
    int _peekedLine = 0;
};

}  // namespace app
