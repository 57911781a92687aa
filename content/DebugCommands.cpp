/*
 * Carries out the debug commands of a script. RunDebugCommand picks one helper by the second word
 * and the number of words. The helper first makes sure that the scene objects it needs are there,
 * then does its one action: it creates a fighter, moves the avatar, dispatches an event, or opens
 * or changes a panel. A false result comes with a text in error: the usage line for words that do
 * not parse, or what the command needs when it is given in the wrong scene. The helpers keep
 * nothing between commands.
 */
#include "content/DebugCommands.h"

#include "game/combat/CharacterManager.h"
#include "game/combat/GatePoint.h"
#include "game/combat/StandInFighter.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/hub/Blacksmith.h"
#include "game/hub/Chest.h"
#include "game/hud/PlayScreen.h"
#include "game/modes/duel/PopupFightTourament.h"
#include "game/modes/leaderboard/PopupLeaderboard.h"

namespace content {

namespace {
constexpr double kFighterHealth = 1e6;  // it is there to drive the waves, not to lose
constexpr const char* kUsage =
    "usage: debug fighter [DAMAGE] | debug gate | debug boss | debug visit "
    "weaponsmith|armorsmith|coinchest|gemchest|luckywheel | debug tournament | debug date | debug "
    "leaderboard POINTS";

bool Fighter(engine::Engine& engine, const std::vector<std::string>& words, std::string& error) {
    double damage = 10;
    // Without a third word the damage stays at 10.
    if (words.size() == 3) {
        try {
            size_t used = 0;
            damage = std::stod(words[2], &used);
            // stod stops at the first character it cannot use, so "12x" reads 12 with used at 2 of
            // 3 characters and is refused. Writing the test as !(damage > 0) refuses NaN along
            // with zero and negative numbers.
            if (used != words[2].size() || !(damage > 0)) throw std::invalid_argument("damage");
        } catch (...) {
            // Reached both by the throw above and by stod's own exceptions for text that is no
            // number or is out of range, so all of them get the same answer.
            error = kUsage;
            return false;
        }
    }
    if (!game::WaveManager::Existing()) {
        error = "debug fighter needs a stage scene";
        return false;
    }
    engine::GameObject* spawn = engine.FindObjectByName("Spawn0");
    // A stage without an object named Spawn0 gets its fighter at the origin instead of an error.
    glm::vec3 at = spawn ? spawn->GetTransform().GetPosition() : glm::vec3(0.0f);
    game::StandInFighter::Create(engine, at, damage, kFighterHealth);
    return true;
}

// Puts the hub avatar into the hub's gate, as walking there does.
bool Gate(std::string& error) {
    auto* cm = game::CharacterManager::Existing();
    engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
    game::GatePoint* gate = cm ? cm->gatePoint.Get() : nullptr;
    // Having a gate is not enough: it must also be one that loads on entering, which is how this
    // command and Visit recognise the hub.
    if (!avatar || !gate || !gate->loadsOnEnter) {
        error = "debug gate needs the hub with its avatar";
        return false;
    }
    // Only the position changes here. True means that the avatar was placed, not that a scene has
    // loaded; that is left to the gate.
    avatar->GetTransform().SetPosition(gate->GetTransform().GetPosition());
    return true;
}

// What the stage's boss button sends.
bool FightBoss(std::string& error) {
    if (!game::WaveManager::Existing()) {
        error = "debug boss needs a stage scene";
        return false;
    }
    if (auto* evm = game::EventGlobalManager::Instance()) evm->OnFightBoss.Dispatch();
    return true;
}

// Puts the hub avatar into a smith's, a chest's or the wheel's trigger, as walking there does.
bool Visit(engine::Engine& engine, const std::string& station, std::string& error) {
    // Script word first, then the name of the scene object. A new station needs a pair here and
    // its word in kUsage, which is what an unknown word is answered with.
    static const std::pair<const char*, const char*> kStations[] = {{"weaponsmith", "WeaponSmith"},
                                                                    {"armorsmith", "ArmorSmith"},
                                                                    {"coinchest", "CoinChest"},
                                                                    {"gemchest", "GemChest"},
                                                                    {"luckywheel", "LuckyWheel"}};
    const char* object = nullptr;
    for (auto& [word, name] : kStations)
        if (station == word) object = name;
    if (!object) {
        error = kUsage;
        return false;
    }
    engine::GameObject* avatar = game::CharacterManager::GetCurrentPlayer();
    engine::GameObject* target = engine.FindObjectByName(object);
    auto* cm = game::CharacterManager::Existing();
    // The gate is not where the avatar goes in this command; it is looked up only to tell whether
    // this is the hub.
    game::GatePoint* gate = cm ? cm->gatePoint.Get() : nullptr;
    if (!avatar || !target || !gate || !gate->loadsOnEnter) {
        error = "debug visit needs the hub with its avatar";
        return false;
    }
    avatar->GetTransform().SetPosition(target->GetTransform().GetPosition());
    return true;
}

// Opens the tournament popup in the hub, as its station does.
bool Tournament(std::string& error) {
    engine::Scene* scene = game::CharacterManager::Existing()
                               ? game::CharacterManager::Existing()->GetGameObject().GetScene()
                               : nullptr;
    // The order matters: Show is called only once the scene is known to be the hub, so the popup
    // is not opened elsewhere. If Show itself fails, the same message is given.
    if (!scene || scene->GetName() != "Gameplay" || !game::PopupFightTourament::Show()) {
        error = "debug tournament needs the hub";
        return false;
    }
    return true;
}

// What reaching the hub's girl does: her date button shows on the play screen.
bool NearGirl(std::string& error) {
    auto* hud = game::PlayScreen::Instance();
    engine::Scene* scene = hud ? hud->GetEngine().GetActiveScene() : nullptr;
    // A play screen alone does not pass; the active scene must be the hub as well.
    if (!hud || !scene || scene->GetName() != "Gameplay") {
        error = "debug date needs the hub with its play screen";
        return false;
    }
    hud->SetDateButtonState(true);
    return true;
}

// What the fight tournament's leaderboard button does with the tournament's points.
bool Leaderboard(const std::string& points, std::string& error) {
    int value = 0;
    try {
        size_t used = 0;
        value = std::stoi(points, &used);
        // The whole word must be a number of zero or more: "0" passes, "-1" is refused for its
        // sign, and "3.5" because stoi uses only 1 of its 3 characters.
        if (used != points.size() || value < 0) throw std::invalid_argument("points");
    } catch (...) {
        error = kUsage;
        return false;
    }
    if (!game::PopupLeaderboard::Show(value)) {
        error = "debug leaderboard needs the game's panels";
        return false;
    }
    return true;
}
}  // namespace

// The word count is tested before words[1] is read, so a bare "debug" falls through to the usage
// text without reading past the end. So does a command with a word too many, such as "debug gate
// now". The first word is not checked here.
bool RunDebugCommand(engine::Engine& engine, const std::vector<std::string>& words, std::string& error) {
    if (words.size() >= 2 && words.size() <= 3 && words[1] == "fighter") return Fighter(engine, words, error);
    if (words.size() == 2 && words[1] == "gate") return Gate(error);
    if (words.size() == 2 && words[1] == "boss") return FightBoss(error);
    if (words.size() == 3 && words[1] == "visit") return Visit(engine, words[2], error);
    if (words.size() == 2 && words[1] == "tournament") return Tournament(error);
    if (words.size() == 2 && words[1] == "date") return NearGirl(error);
    if (words.size() == 3 && words[1] == "leaderboard") return Leaderboard(words[2], error);
    error = kUsage;
    return false;
}

}  // namespace content
