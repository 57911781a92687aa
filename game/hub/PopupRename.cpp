#include "game/hub/PopupRename.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/utils/Utils.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

bool Blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void ContinueHubTutorialAfterRename() {}

PopupRename* PopupRename::ShowFirstRename() {
    if (auto* gm = GameManager::Existing()) gm->GetEngine().SetTimeScale(0);
    return Show();
}

std::string PopupRename::CleanName(const std::string& typed) {
    std::string kept;
    for (unsigned char c : typed)
        if (c >= 0x20 && c != 0x7F)
            kept.push_back(static_cast<char>(c));
        else if (Blank(c))
            kept.push_back(' ');
    size_t begin = 0, end = kept.size();
    while (begin < end && Blank(static_cast<unsigned char>(kept[begin]))) ++begin;
    while (end > begin && Blank(static_cast<unsigned char>(kept[end - 1]))) --end;
    kept = kept.substr(begin, end - begin);
    // Cut at a character's first byte, never inside one.
    int characters = 0;
    for (size_t i = 0; i < kept.size(); ++i)
        if ((static_cast<unsigned char>(kept[i]) & 0xC0) != 0x80 && ++characters > kMaxNameLength)
            return kept.substr(0, i);
    return kept;
}

void PopupRename::Init() {
    auto* gm = Gm();
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(false);
    if (!gm) return;
    const auto& user = gm->data.user;
    if (auto* input = inputName.Get()) {
        input->characterLimit = kMaxNameLength;
        input->SetTextWithoutNotify(user.name);
    }
    SetActive(adIcon, user.firstRename);
    SetActive(shiny, user.firstRename);
    SetActive(notifyExist, false);
    if (auto* t = renameText.Get()) t->SetText("YOUR NAME");
    if (auto* t = renameButtonText.Get()) t->SetText(user.firstRename ? "RENAME" : "OK");
}

std::string PopupRename::Typed() const {
    auto* input = inputName.Get();
    return CleanName(input ? input->GetText() : std::string());
}

void PopupRename::Warn(const char* text) {
    if (auto* t = notifyText.Get()) t->SetText(text);
    SetActive(notifyExist, true);
}

void PopupRename::CheckRenameByAd() {
    const std::string name = Typed();
    if (name.empty()) return Warn(kEmptyText);
    if (Utils::CheckNameExist(name)) return Warn(kTakenText);
    SetActive(notifyExist, false);
    auto* icon = adIcon.Get();
    if (!icon || !icon->ActiveSelf()) return Rename();
    engine::Ref<PopupRename> self(this);
    if (auto* ads = AdManager::Instance())
        ads->ShowRewardedAds(AdPlacement::rename, [self] {
            if (auto* p = self.Get()) p->Rename();
        });
}

void PopupRename::Rename() {
    auto* gm = Gm();
    const std::string name = Typed();
    if (!gm || name.empty()) return;
    gm->data.user.name = name;
    gm->data.user.firstTimeRename = true;
    if (auto* evm = Evm()) evm->OnChangeName.Dispatch();
    Database::SaveData();
    Close();
}

void PopupRename::Close() {
    TypedPanel::Close();
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(true);
    auto* gm = Gm();
    if (!gm || gm->data.user.firstRename) return;
    GetEngine().SetTimeScale(1);
    gm->data.user.firstRename = true;
    Database::SaveData();
    ContinueHubTutorialAfterRename();
}

void PopupRename::RegisterEvent() {
    if (auto* b = renameButton.Get()) b->onClick.AddListener(this, &PopupRename::CheckRenameByAd);
    if (auto* b = closeButton.Get()) b->onClick.AddListener<UIPanel>(this, &UIPanel::Close);
}

void PopupRename::UnregisterEvent() {
    if (auto* b = renameButton.Get()) b->onClick.RemoveListener(this, &PopupRename::CheckRenameByAd);
    if (auto* b = closeButton.Get()) b->onClick.RemoveListener<UIPanel>(this, &UIPanel::Close);
}

}  // namespace game
