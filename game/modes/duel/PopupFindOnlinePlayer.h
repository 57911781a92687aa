// Matchmaking into a tournament duel: a scripted search that reveals the opponent under a random
// name, spends one fight of the day and loads the duel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupFindOnlinePlayer : public TypedPanel<PopupFindOnlinePlayer, UiPanelType::PopupFindOnlinePlayer> {
public:
    static constexpr float kDotSeconds = 0.35f;
    static constexpr float kLastSearchSeconds = 1.0f;
    static constexpr float kRevealSeconds = 1.5f;
    static constexpr float kSpinSeconds = 5.0f;
    static constexpr int kDuelSpawn = 1;

    engine::Ref<engine::Image> playerAvatar, enemyAvatar;
    engine::Ref<engine::Label> searchingText;
    engine::Ref<engine::Label> playerName, enemyName;
    engine::Ref<engine::Image> loadIcon;
    std::vector<std::string> playerSprite;
    std::string fingdingSprite;
    int numberLoopFind = 1;

    void FightPlayer();
    void Close() override;

protected:
    void Init() override;

private:
    engine::Routine Search();
    void SetSearching(const std::string& text);
    void Reveal();
    void StartDuel();
};

}  // namespace game
