// Player preferences: string, int and float keys kept in one file in the data folder.
// Each save replaces the file atomically (see SaveWriter), so a crash mid-write leaves the previous
// file in place. SaveSoon only copies the values on the calling thread; a background writer makes
// the text and writes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Log;
class SaveWriter;

class PlayerPrefs {
public:
    // A larger file is kept aside unread rather than parsed into memory.
    static constexpr uintmax_t MaxFileBytes = 16u * 1024 * 1024;

    // An empty path keeps the preferences in memory only.
    PlayerPrefs();
    ~PlayerPrefs();  // waits for the writer
    PlayerPrefs(PlayerPrefs&&) noexcept;
    PlayerPrefs& operator=(PlayerPrefs&&) noexcept;
    void Open(const std::filesystem::path& file, Log* log);
    // The values of a preferences file's text, in memory only; nothing when the text is not laid
    // out as one (an object of nothing but "strings", "ints" and "floats" sections, valid as Open
    // reads them).
    static std::optional<PlayerPrefs> FromText(const std::string& text);

    bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
    void DeleteKey(const std::string& key);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    // Any key's value as text, whatever its kind; nothing when absent.
    std::optional<std::string> GetRaw(const std::string& key) const;
    // Writes the file now (after any save still waiting). Returns false (and logs) when it, or an
    // earlier save, could not be written.
    bool Save();
    // Hands the values as they stand to the background writer and returns; a failure is logged at
    // the next save or flush.
    void SaveSoon();
    // Waits until every save handed over so far is on disk (or has failed, logged). False on a failure.
    bool Flush();
    // The background writer, present once a file was saved.
    SaveWriter* Writer() { return _writer.get(); }

    const std::filesystem::path& File() const { return _file; }
    // Set when the file existed but could not be read and was moved aside to this path.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return _setAside; }

private:
    void ReadDocument(const nlohmann::json& doc);
    void SetAside(const std::string& reason);
    bool Report(const std::vector<std::string>& failures);

    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value>;
    static std::string Encode(const Values& values);

    Values _values;
    std::filesystem::path _file;
    std::optional<std::filesystem::path> _setAside;
    Log* _log = nullptr;
    std::unique_ptr<SaveWriter> _writer;
};

}  // namespace engine
