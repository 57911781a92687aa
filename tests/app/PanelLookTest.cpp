// Every panel a player can see reads: its text stands out from what it is drawn over, and every
// button shows what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/scenes/LogoScene.h"
#include "content/ui/Contrast.h"
#include "content/ui/GuiManagerBuilder.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/EventGlobalManager.h"

namespace {

using content::Contrast;

// The shown graphics under root, in the order they are drawn (parents before children, siblings
// in order); objects switched off and disabled graphics are skipped.
void DrawOrder(engine::GameObject& go, std::vector<engine::Graphic*>& out) {
    if (!go.ActiveSelf()) return;
    for (auto* g : go.GetComponents<engine::Graphic>())
        if (g->IsEnabled()) out.push_back(g);
    for (auto& child : go.GetTransform().GetChildren())
        if (auto* c = child.Get()) DrawOrder(*c, out);
}

bool Covers(const engine::Image& image, glm::vec2 world) {
    glm::vec2 local(glm::inverse(image.GetTransform().LocalToWorld()) * glm::vec4(world, 0, 1));
    engine::Rect r = image.GetRectTransform().GetRect();
    if (auto shape = engine::SpriteShapes::Parse(image.sprite);
        shape && image.type != engine::Image::Type::Filled)
        return engine::SpriteShapes::Contains(*shape, r, local);
    return r.Contains(local);
}

// The lowest contrast of the colour over what the graphics before it paint at the point. What
// lies under the panel is unknown, so both a black and a white floor are tried.
float ContrastAt(const std::vector<engine::Graphic*>& order, size_t before, glm::vec2 world, glm::vec4 ink) {
    float worst = 21;
    for (glm::vec3 floor : {glm::vec3(0), glm::vec3(1)}) {
        glm::vec3 below = floor;
        for (size_t i = 0; i < before; ++i)
            if (auto* image = dynamic_cast<engine::Image*>(order[i]); image && Covers(*image, world))
                below = Contrast::Over(image->color, below);
        worst = std::min(worst, Contrast::Ratio(Contrast::Over(ink, below), below));
    }
    return worst;
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string Problem(const engine::GameObject& go, const std::string& what) {
    return go.GetPath() + ": " + what;
}

void CheckText(const std::vector<engine::Graphic*>& order, size_t index, std::vector<std::string>& out) {
    auto* label = dynamic_cast<engine::Label*>(order[index]);
    if (!label || Blank(label->PlainText()) || label->color.a <= 0) return;
    glm::mat4 m = label->GetTransform().LocalToWorld();
    float worst = 21;
    for (const auto& placed : label->LayOut().glyphs) {
        if (placed.glyph.codepoint == U' ') continue;
        glm::vec2 centre(m * glm::vec4(placed.box.Center(), 0, 1));
        glm::vec4 ink = placed.glyph.color;
        ink.a *= label->color.a;
        worst = std::min(worst, ContrastAt(order, index, centre, ink));
    }
    if (worst < Contrast::kMinimumText)
        out.push_back(Problem(label->GetGameObject(), "text contrast " + std::to_string(worst)));
}

bool ShowsSomething(const engine::Button& button) {
    engine::GameObject& go = button.GetGameObject();
    std::vector<engine::Graphic*> inside;
    DrawOrder(go, inside);
    for (auto* g : inside) {
        if (g->color.a <= 0) continue;
        if (auto* l = dynamic_cast<engine::Label*>(g); l && !Blank(l->PlainText())) return true;
        // An icon: a picture of its own, not the button's background.
        if (auto* i = dynamic_cast<engine::Image*>(g);
            i && !i->sprite.empty() && g != button.targetGraphic.Get() && &i->GetGameObject() != &go)
            return true;
    }
    return false;
}

std::vector<std::string> LookProblems(engine::GameObject& root) {
    std::vector<engine::Graphic*> order;
    DrawOrder(root, order);
    std::vector<std::string> out;
    for (size_t i = 0; i < order.size(); ++i) CheckText(order, i, out);
    for (auto* b : root.GetComponentsInChildren<engine::Button>(true))
        if (b->GetGameObject().ActiveSelf() && !ShowsSomething(*b))
            out.push_back(Problem(b->GetGameObject(), "a button with neither a label nor an icon"));
    return out;
}

class PanelLook : public ::testing::Test {
protected:
    engine::Engine e;
    // Built without showing, in a canvas the size of the screen.
    engine::GameObject* holder = &engine::UiFactory::CreateCanvas(e, "Holder")->GetGameObject();

    PanelLook() { holder->SetActive(false); }

    std::vector<std::string> ProblemsOf(const engine::Template& t) {
        return LookProblems(*e.Instantiate(t, holder));
    }
};

TEST_F(PanelLook, EveryRegisteredPanelTemplateReads) {
    auto templates = content::PanelTemplateRegistry::Default().Templates();
    ASSERT_FALSE(templates.empty());
    for (auto& t : templates) EXPECT_EQ(ProblemsOf(t), std::vector<std::string>{}) << t.name;
}

TEST_F(PanelLook, TheLoadingOverlayAndTheLogoRead) {
    e.CreateGameObject("EventGlobalManager")->AddComponent<game::EventGlobalManager>();
    auto* gui = content::GuiManagerBuilder::Build(e, content::PanelTemplateRegistry{});
    auto* loading = gui->GetGameObject().GetTransform().Find("Canvas/LayerLoading/UILoading");
    ASSERT_NE(loading, nullptr);
    loading->SetActive(true);
    EXPECT_EQ(LookProblems(*loading), std::vector<std::string>{});

    content::BuildLogoScene(e);
    engine::GameObject* logo = nullptr;
    for (auto* go : e.FindObjectsOfType<engine::Canvas>())
        if (go->GetGameObject().GetName() == "Canvas" && !go->GetGameObject().GetTransform().GetParent())
            logo = &go->GetGameObject();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(LookProblems(*logo), std::vector<std::string>{});
}

TEST_F(PanelLook, TheCheckCatchesUnreadableTextAndBlankButtons) {
    using content::Theme;
    struct Case {
        const char* what;
        std::function<void(engine::GameObject&)> build;
        size_t problems;
    } cases[] = {
        {"white text on cream",
         [](engine::GameObject& go) {
             auto* card = engine::UiFactory::CreateImage(go.GetEngine(), "Window", &go, {800, 800});
             card->color = Theme::Colors().panel;
             engine::UiFactory::CreateLabel(go.GetEngine(), "Title", &card->GetGameObject(), "Welcome back!",
                                            {700, 90});
         },
         1},
        {"dark text on a dim that lets a light game show through",
         [](engine::GameObject& go) {
             Theme::Dim(go)->color.a = 0.3f;
             Theme::Text(go, "Hint", "Tap to go on", content::ThemeText::Body, content::ThemeSurface::Panel,
                         {700, 90});
         },
         1},
        {"a blank button and one whose label is empty",
         [](engine::GameObject& go) {
             engine::UiFactory::CreateButton(go.GetEngine(), "BtnClaim", &go, {300, 120}, {-200, 0});
             engine::UiFactory::CreateButton(go.GetEngine(), "BtnClaimAds", &go, {300, 120}, {200, 0}, " ");
         },
         2},
        {"themed: a label, an icon, the round close",
         [](engine::GameObject& go) {
             Theme::Dim(go);
             auto& card = Theme::Card(go, "Window", {860, 900}, {}, "Title")->GetGameObject();
             Theme::Button(card, "BtnA", content::ThemeButton::Primary, {300, 120}, {-200, 0}, "Claim");
             Theme::Button(card, "BtnB", content::ThemeButton::Ad, {300, 120}, {200, 0}, {},
                           content::ThemeIcon::Ad);
             Theme::Button(card, "BtnC", content::ThemeButton::Close, {100, 100}, {380, 400});
             Theme::Button(card, "BtnD", content::ThemeButton::Secondary, {300, 120}, {0, -200}, "Later");
         },
         0},
    };
    for (auto& c : cases) {
        engine::GameObject* root = engine::UiFactory::CreateObject(e, c.what, holder, {1080, 1920});
        c.build(*root);
        EXPECT_EQ(LookProblems(*root).size(), c.problems) << c.what;
    }
}

}  // namespace
