#include "game/core/GameManager.h"

#include <cmath>

#include "game/core/EventGlobalManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/framework/PerRun.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/GUIManager.h"
#include "sdk/mediation/MediationSdk.h"

namespace game {

GameManager::GameManager() : gameSetting(QVGameSetting::ForRun()) {}

GameManagerFeatures& GameManager::Features() {
    return PerRun<GameManagerFeatures>();
}

void GameManager::Save() {
    Database::SaveData(GetEngine(), data);
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    engine::Engine& e = GetEngine();
    auto loaded = Database::LoadData(e);
    _unreadableSave = !loaded.keptAs.empty();
    if (loaded.status == Database::LoadStatus::Loaded) {
        data = std::move(*loaded.data);
    } else {
        data = GameData(e.Clock().Now());
        Save();
    }
    if (auto& afterLoad = Features().afterLoad) afterLoad(*this);
    if (auto* gui = GUIManager::Instance()) gui->Init();
    gameInited = true;
    if (auto* evm = EventGlobalManager::Instance()) evm->OnGameInited.Dispatch();
    lastClaimOnlineGiftTime = static_cast<float>(e.GetTime().time);
    sdk::MediationSdk::Of(e).StartAdQuality(gameSetting.androidAppKey);
    screenWidth = e.GetPlatform().screenWidth;
    screenHeight = e.GetPlatform().screenHeight;
}

void GameManager::OnEnable() {
    if (auto* evm = EventGlobalManager::Instance())
        evm->OnUpdateSetting.Add(this, &GameManager::UpdateGraphicSetting);
}

void GameManager::OnDisable() {
    // Only while the hub still exists: asking for it here would build a new one during teardown.
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnUpdateSetting.Remove(this, &GameManager::UpdateGraphicSetting);
}

void GameManager::Start() {
    engine::Engine& e = GetEngine();
    e.GetPlatform().keepAwake = true;
    if (auto& startServices = Features().startServices) startServices();
    if (auto* evm = EventGlobalManager::Instance()) evm->OnUpdateSetting.Dispatch();
    if (auto& consent = Features().consentStep) consent([this] { LoadGameplay(); });
    data.user.lastOfferAds = e.Clock().Now();
}

void GameManager::LoadGameplay() {
    SceneIndex first;
    if (data.user.totalLv > 1) {
        first = SceneIndex::Gameplay;
    } else {
        AnalyticManager::LogEvent(AnalyticEvent::WaveStart, AnalyticParam::level,
                                  std::to_string(data.user.totalLv));
        first = static_cast<SceneIndex>(GetCurrentLevel());
    }
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(first, Features().gameplayLoaded, false);
    if (auto& startAds = Features().startAds) startAds();
}

void GameManager::SetGameSpeed(float value) {
    _gameSpeed = value;
    if (auto* evm = EventGlobalManager::Instance()) evm->OnChangeGameSpeed.Dispatch(value);
}

void GameManager::SetPowerMul(int value) {
    _powerMul = value;
    if (auto* evm = EventGlobalManager::Instance()) evm->OnChangePowerMul.Dispatch(value);
}

void GameManager::AddMoney(double value) {
    data.user.money += value;
    if (auto* evm = EventGlobalManager::Instance()) evm->OnMoneyChange.Dispatch(true);
}

bool GameManager::SpendMoney(double value) {
    bool ok = data.user.money >= value;
    if (ok) data.user.money -= value;
    if (auto* evm = EventGlobalManager::Instance()) evm->OnMoneyChange.Dispatch(ok);
    return ok;
}

void GameManager::AddGem(int value) {
    data.user.gem += value;
    if (auto* evm = EventGlobalManager::Instance()) evm->OnGemChange.Dispatch(true);
}

bool GameManager::SpendGem(int value) {
    bool ok = data.user.gem >= value;
    if (ok) data.user.gem -= value;
    if (auto* evm = EventGlobalManager::Instance()) evm->OnGemChange.Dispatch(ok);
    return ok;
}

void GameManager::AddExp(int value) {
    if (auto& add = Features().addExp) add(value);
}

void GameManager::NextLevel() {
    data.user.totalLv += 1;
    if (data.user.wave < 3) {
        data.user.wave += 1;
    } else {
        data.user.wave = 1;
        data.user.level += 1;
    }
    Save();
}

int GameManager::GetCurrentLevel() const {
    int r = data.user.level % 5;
    return r == 0 ? 9 : r + 4;
}

double GameManager::GetUpgradePrice(int currentLevel) const {
    auto* cfg = ConfigManager::Instance();
    return cfg ? cfg->pramConfig.weaponUpgradePriceParamConfig.PlayerCurve(currentLevel) : 0;
}

double GameManager::GetLevelBonus(int level) {
    float steps = std::floor(static_cast<float>(level) / 50.0f);
    return std::pow(1.5, static_cast<double>(steps));
}

double GameManager::GetIncomeLevelBonus(int level) {
    float steps = std::floor(static_cast<float>(level) / 50.0f);
    return std::pow(2.0, static_cast<double>(steps));
}

bool GameManager::GetProbability(float percent) {
    // One seeded source for the run keeps fights repeatable for a seed.
    return GetEngine().Rng().NextDouble() < static_cast<double>(percent / 100.0f);
}

void GameManager::NextSkill() {
    autoSkill += 1;
    if (autoSkill >= data.skillData.skillUnlock || autoSkill > 4) autoSkill = 0;
}

bool GameManager::CheckPetUnlock(int index) const {
    for (int i : data.petData.petUnlock)
        if (i == index) return true;
    return false;
}

std::string GameManager::GameVersion() const {
    return gameSetting.gameVersion + "." + std::to_string(gameSetting.bundleVersion) + "." +
           std::to_string(gameSetting.buildVersion);
}

int GameManager::GetCurrentExpRequire() const {
    int i = data.user.level - 1;
    if (data.expRequire.empty()) return 0;
    if (i < 0) i = 0;
    if (i >= static_cast<int>(data.expRequire.size())) i = static_cast<int>(data.expRequire.size()) - 1;
    return data.expRequire[static_cast<size_t>(i)];
}

int GameManager::RoundToNearestHundred(int value) {
    return static_cast<int>(std::lround(value / 100.0) * 100);
}

bool GameManager::EnableAds() {
    auto* rc = RemoteConfigManager::Existing();
    return !(rc && !rc->shouldShowAds);
}

bool GameManager::EnableRewardAds() {
    auto* rc = RemoteConfigManager::Existing();
    return rc ? rc->shouldShowAds : true;
}

namespace {
bool CooldownOver(float cooldown, const engine::DateTime& stamp) {
    auto* gm = GameManager::Instance();
    if (!gm) return false;
    int64_t elapsed = engine::DateTime::WholeSecondsBetween(gm->GetEngine().Clock().Now(), stamp);
    return static_cast<double>(cooldown) - static_cast<double>(elapsed) < 0;
}
}  // namespace

bool GameManager::InterCountdownFinished() {
    auto* rc = RemoteConfigManager::Existing();
    auto* gm = GameManager::Instance();
    if (!rc || !gm) return false;
    return CooldownOver(rc->interCooldown, gm->data.user.lastShowAds);
}

bool GameManager::PowerLevelCappingCountdownFinished() {
    auto* rc = RemoteConfigManager::Existing();
    auto* gm = GameManager::Instance();
    if (!rc || !gm) return false;
    return CooldownOver(rc->cappingPowerup, gm->data.user.lastClickPowerUpButton);
}

bool GameManager::NetworkAvailable() {
    auto* e = engine::Engine::Current();
    return e && e->GetPlatform().internetReachable;
}

void GameManager::UpdateGraphicSetting() {
    auto& platform = GetEngine().GetPlatform();
    if (data.setting.highPerformance == 1) {
        platform.targetFrameRate = 60;
        platform.SetResolution(static_cast<int>(static_cast<float>(screenWidth) * 0.95f),
                               static_cast<int>(static_cast<float>(screenHeight) * 0.95f));
    } else {
        platform.targetFrameRate = 30;
        platform.SetResolution(screenWidth / 2, screenHeight / 2);
    }
}

void GameManager::CheckShowOffline() {
    engine::Engine& e = GetEngine();
    double elapsed = engine::DateTime::SecondsBetween(e.Clock().Now(), data.user.lastTimeLogOut);
    engine::Scene* scene = e.GetActiveScene();
    bool inHub = scene && scene->GetName() == "Gameplay";
    if (elapsed > timeToShowOfflineReward && (inHub || data.user.totalLv > 1))
        if (auto& show = Features().showOfflineReward) show();
}

void GameManager::StampLogoutAndSave() {
    data.user.lastTimeLogOut = GetEngine().Clock().Now();
    Save();
}

engine::Routine GameManager::CheckOfflineSoon() {
    co_await engine::WaitForSecondsRealtime{0.3f};
    CheckShowOffline();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused) return;
    GetEngine().GetLog().Info("Logout");
    StampLogoutAndSave();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) {
        StartCoroutine(CheckOfflineSoon());
        return;
    }
    GetEngine().GetLog().Info("Logout");
    StampLogoutAndSave();
}

void GameManager::OnApplicationQuit() {
    GetEngine().GetLog().Info("Logout");
    StampLogoutAndSave();
    Singleton<GameManager>::OnApplicationQuit();
}

}  // namespace game
