// Saving and loading of the whole GameData as one JSON text under the "GameData" preference.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/save/GameData.h"
#include "game/core/save/SaveFormatError.h"

namespace engine {
class Engine;
}

namespace game {

class Database {
public:
    static constexpr const char* Key = "GameData";
    // When no file can hold it (preferences kept in memory, a folder that refuses the file), a text
    // that could not be read is kept under this preference key followed by the local time.
    static constexpr const char* UnreadableKeyPrefix = "GameData.unreadable.";

    enum class LoadStatus {
        Absent,     // no saved game: first run
        Null,       // the text holds nothing (null or blank): also a first run
        Loaded,     // data holds the saved game (records that were null or missing start fresh)
        Unreadable  // the text was kept as keptAs; start from a fresh record
    };

    struct LoadResult {
        LoadStatus status = LoadStatus::Absent;
        std::optional<GameData> data;  // set when Loaded
        // Set whenever some of the text could not be used (Unreadable, or Loaded with records
        // started fresh): the file, or failing that the preference key, now holding the text.
        std::string keptAs;
        std::string error;  // why it could not be used
    };

    // The saved layout: one object per record, no whitespace, members in declaration order,
    // numbers as JsonText writes them, date-times as ISO 8601 with the given offset for local values.
    static std::string Serialize(const GameData& data, int utcOffsetMinutes);

    // A fresh record with every member present in the text laid over it; unknown keys are ignored,
    // KeyCount is clamped, a null array or dictionary keeps its default. A record (user, setting,
    // ...) that is null or missing starts fresh and its name is added to freshRecords. Returns
    // nothing for the literal null or a blank text. Throws SaveFormatError, naming the member, for
    // a text that is not JSON, a member of the wrong type or an impossible date.
    // now stamps the members of a fresh record (see GameData).
    static std::optional<GameData> Deserialize(const std::string& text, int utcOffsetMinutes,
                                               engine::DateTime now = {},
                                               std::vector<std::string>* freshRecords = nullptr);

    // Stores the text under Key and hands the preferences file to the background writer: quitting
    // and going to the background wait for it.
    static void SaveData(engine::Engine& engine, const GameData& data);

    // Reads Key. A text that cannot be read in full is never lost: before anything may save over
    // it, it is kept as a file of its own in the data folder (UnreadableCopies), the error goes to
    // the engine log, and Unreadable tells the caller to start from a fresh record; a text whose
    // only fault is a null or missing record loads with that record fresh, kept aside the same way.
    // Indices and counts of a loaded save are brought into range (SaveClamp), each change logged.
    static LoadResult LoadData(engine::Engine& engine);

    // The game's own save: the game manager's record in the running engine. Does nothing when
    // there is no game manager (after quit).
    static void SaveData();

private:
    static void KeepAside(engine::Engine& engine, const std::string& text, LoadResult& result);
};

}  // namespace game
