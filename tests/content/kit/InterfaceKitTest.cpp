/*
 * Puts the pieces of the interface kit together into sample views and uses these in a running
 * session. Each view is built as a template, opened on a canvas of its own and given a component
 * that records which controls were used. The tests measure texts and controls on several displays,
 * or tap nodes by name and compare the records. The last test does without the sample views and
 * counts memory allocations while bars and labels change.
 */
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/kit/ui/Ui.h"
#include "drive/AllocationCounter.h"
#include "drive/Session.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::Content {
namespace {

using kit::Tone;

// Records the node names of buttons and toggles in the order in which they report, so a test can
// compare both which controls were reached and when.
class GalleryView : public UIBase {
public:
    void OnButtonEvent(Button& button) override { _heard.push_back(button.GetNode().Name()); }
    void OnToggleEvent(Toggle& toggle) override { _heard.push_back(toggle.GetNode().Name()); }

    std::vector<std::string> _heard;
};

void BuildPopup(Node& root) {
    auto popup = kit::Popup(root, "Boss Ahead!");
    auto stage = kit::Well(popup.content).Height(250);
    kit::Sunburst(stage, 250);
    kit::Icon(stage, "skull", 130);
    kit::Body(popup.content, "The Slime King guards the gate. Defeat him to open the road to the desert.");
    // Chinese text goes through the same checks of size and width as the Latin text does.
    kit::Body(popup.content, "需要击败首领，才能前往下一个区域。");
    kit::Divider(popup.content);
    kit::Note(popup.content, "Rewards");
    auto rewards = kit::Row(popup.content);
    for (const auto& [icon, tone] :
         {std::pair("coin", Tone::Positive), {"gem", Tone::Primary}, {"sword", Tone::Magic}}) {
        auto card = kit::Card(rewards, tone);
        kit::Icon(card, icon).Fill(22);
        kit::Label(card, "x250", kit::font::Small).At(Align::BottomRight, {12, 10});
    }
    kit::Slot(rewards, "lock");
    auto bar = kit::Bar(popup.content);
    bar->SetProgress(0.62f);
    bar->_progressBar->ForceRefresh();
    bar->SetText("5 / 8");
    kit::Button(popup.footer, "BTN_Cancel", "Later", Tone::Neutral);
    kit::RedDot(kit::IconButton(popup.footer, "BTN_Fight", "swords", "Fight", Tone::Positive));
}

// The tests tap some of these nodes by name, such as "BTN_Buy", "Auto", "Kind" and "BTN_Weapon",
// and pick the option "Wood". Renaming one of them here means changing the tests as well.
void BuildScreen(Node& root) {
    auto screen = kit::FullScreen(root, "Abilities");
    auto wallet = kit::Row(screen.content, kit::gap::Loose).Pad(kit::gap::Tight);
    for (const char* icon : {"coin", "gem", "heart"}) {
        kit::Counter(wallet, icon).Part<Text>("Value")->SetText("12.4K");
    }
    auto tabs = kit::Row(screen.content);
    kit::Tab(tabs, "Attack", "Attack").Wide()->SetOn(true);
    kit::Tab(tabs, "Defence", "Defence").Wide();
    kit::Checkbox(tabs, "Auto", "Auto")->SetOn(true);
    auto form = kit::Row(screen.content);
    kit::Field(form, "Amount", "Amount").Wide();
    kit::Chooser(form, "Kind")->SetOptions({"Gold", "Gem", "Wood", "Rock", "Soul stone", "Scroll", "Key"});

    auto list = kit::ScrollList(kit::Well(screen.content).Tall()).Fill();
    // All nine entries call their button "BTN_Buy". The record holds names only, so it cannot tell
    // which of the entries was bought.
    for (const char* icon : {"sword", "heart", "boot", "shield", "bolt", "target", "bag", "magnet", "flame"}) {
        auto entry = kit::Panel(kit::Items(list)).AsRow().Pad(kit::PanelPadding).HugHeight();
        kit::Icon(kit::Card(entry, Tone::Gold, 96), icon);
        auto words = kit::Column(entry, kit::gap::Tight).Wide().Aligned(Align::Left);
        auto heading = kit::Row(words).Aligned(Align::Left);
        kit::Plain(heading, "Attack 等级");
        kit::Badge(heading, "Lv12", Tone::Magic);
        kit::Label(words, "120 > <color=#6BE05A>135</color>");
        kit::LegacyBar(words, Tone::Positive, 18)->SetProgress(0.4f);
        auto buy = kit::PriceButton(entry, "BTN_Buy", "Level Up", "coin").Width(190);
        buy.Part<Text>("Price")->SetText("1,250");
        // Turns off the button of one entry, so that a disabled control is measured too. The
        // string_view makes this a comparison of texts, where two plain pointers would be compared
        // by address.
        buy->SetInteractable(icon != std::string_view("boot"));
    }
    kit::MenuButton(screen.footer, "BTN_Weapon", "sword", "Weapon");
    kit::MenuButton(screen.footer, "BTN_Draw", "anvil", "Draw", Tone::Gold);
    kit::RoundButton(screen.footer, "BTN_Info", "info");
    kit::Amount(kit::Bubble(screen.footer), "clock", "02:59");
}

void BuildIcons(Node& root) {
    auto grid = kit::ScrollGrid(kit::FullScreen(root, "Icons", Tone::Magic).content, 0, Vec2(94)).Tall();
    // Takes whatever is registered below "Icons/", so a new icon joins the checks without a change
    // here.
    for (const std::string& path : Resources::Paths<Sprite>("Icons/")) {
        kit::Icon(kit::Items(grid), path);
    }
}

/// Set ZENTORIA_SHOTS to a folder to get pictures of the gallery.
class InterfaceKitTest : public testing::Test {
public:
    InterfaceKitTest() {
        _session.RunFrames();
        // Switches off what the session has brought up by itself. The gallery canvas is created
        // afterwards and stays the only active root, so nothing else can take a tap.
        for (Node* root : Scenes::Roots()) {
            root->SetActive(false);
        }
        _canvas = kit::ScreenCanvas(Node::Create("Gallery"));
    }
    // Runs after each test, so an error that was logged at any point fails the test even if its
    // own checks passed.
    ~InterfaceKitTest() override {
        EXPECT_EQ(Log::ErrorCount(), 0);
        std::filesystem::remove_all(_folder);
    }

protected:
    // The view gets half a second to settle before it is measured or tapped. The recording
    // component is added to the finished tree.
    GalleryView& Open(void (*build)(Node&)) {
        Node& root = Template("View", build).Instantiate(_canvas);
        _session.RunSeconds(0.5);
        return root.Add<GalleryView>();
    }

    // Touches the screen at the centre of the node and does not press the control directly.
    // Whatever lies on top at that point gets the finger, which is what the tests on popups and
    // dropdowns rely on.
    void Tap(const GalleryView& view, std::string_view name) {
        _session.Tap(view.GetNode().FindDescendant(name)->GetRect()->ScreenRect().Center());
    }

    // The random number keeps tests that run at the same time out of each other's data. This
    // member has to stay above the session, which is given the folder when it is initialized.
    std::filesystem::path _folder =
        std::filesystem::path(testing::TempDir()) / fmt::format("zentoria-kit-{}", std::random_device()());
    Drive::Session _session{{.dataFolder = _folder}};
    Ref<Node> _canvas;
};

TEST_F(InterfaceKitTest, EveryPieceFitsItsTextAndTakesAFingerOnEveryScreen) {
    // A display of 720 by 1280, a taller one of the same width, and a wider one of the same
    // height.
    for (const glm::ivec2& size : {glm::ivec2(720, 1280), {720, 1680}, {960, 1280}}) {
        Screen::SetDisplaySize(size.x, size.y);
        for (const auto& [name, build] :
             {std::pair("popup", &BuildPopup), {"screen", &BuildScreen}, {"icons", &BuildIcons}}) {
            Node& root = Open(build).GetNode();
            for (Text* text : root.GetAllInChildren<Text>()) {
                EXPECT_GE(text->DrawnFontSize(), kit::font::Smallest) << text->GetText();
                // The preferred width belongs to the full font size, but a text may be drawn
                // smaller to fit. A text 200 wide at size 40 takes 150 when it is drawn at size
                // 30. Text that wraps is excused, since it breaks into lines instead.
                const float drawnWidth = text->PreferredWidth() * text->DrawnFontSize() / text->FontSize();
                EXPECT_TRUE(text->Wraps() || drawnWidth <= text->GetRect().Width() + 0.1f) << text->GetText();
            }
            for (const Selectable* control : root.GetAllInChildren<Selectable>()) {
                const Node& node = control->GetNode();
                const Rect pixels = control->GetRect().ScreenRect();
                // The shorter side has to be large enough for a finger. The small allowance here
                // and below is for rounding.
                EXPECT_GE(std::min(pixels.Width(), pixels.Height()), kit::side::Touch - 0.1f) << node.Path();
                // Only the left and right edges are checked, because the entries of a scrolling
                // list may lie above or below the display.
                EXPECT_TRUE(pixels.min.x >= -0.1f && pixels.max.x <= static_cast<float>(size.x) + 0.1f) << node.Path();
            }
            // The name tells view and display apart, as in "popup-720x1280.png".
            if (const char* folder = std::getenv("ZENTORIA_SHOTS")) {
                EXPECT_EQ(_session.Execute(fmt::format("shot {}/{}-{}x{}.png", folder, name, size.x, size.y))["ok"],
                          true);
            }
            // Otherwise the views would pile up on the canvas, and the next picture would show
            // them on top of each other.
            root.Destroy();
        }
    }
}

TEST_F(InterfaceKitTest, ButtonsAndTogglesReportToTheirViewAndAPopupBlocksWhatIsBehind) {
    GalleryView& screen = Open(BuildScreen);
    Tap(screen, "BTN_Buy");
    Tap(screen, "Auto");
    GalleryView& popup = Open(BuildPopup);
    // The popup was opened later and covers the screen. This tap must turn up in neither of the
    // two records below.
    Tap(screen, "BTN_Weapon");
    Tap(popup, "BTN_Fight");
    // BuildPopup makes no button of this name. It comes with the kit's popup itself.
    Tap(popup, "BTN_Close");

    EXPECT_THAT(screen._heard, testing::ElementsAre("BTN_Buy", "Auto"));
    EXPECT_THAT(popup._heard, testing::ElementsAre("BTN_Fight", "BTN_Close"));
}

TEST_F(InterfaceKitTest, AnOpenDropdownLiesOverTheListBelowIt) {
    GalleryView& screen = Open(BuildScreen);
    const Dropdown& kind = *screen.GetNode().GetInChildren<Dropdown>();
    Tap(screen, "Kind");
    Tap(screen, "Wood");
    EXPECT_EQ(kind.CaptionText(), "Wood");

    // With the options open again, a tap elsewhere must close them and do nothing more, even
    // though it lands on a button.
    Tap(screen, "Kind");
    Tap(screen, "BTN_Weapon");
    EXPECT_FALSE(kind.IsOpen());
    // Covers both taps: neither picking "Wood", where the options lie over the list, nor the tap
    // that closed them may have reached a button underneath.
    EXPECT_THAT(screen._heard, testing::IsEmpty());
}

TEST_F(InterfaceKitTest, MovingBarsAndChangingNumbersAllocateNothingOnceWarm) {
    std::vector<Ref<Wexlon::Common::UI::ProgressView>> bars;
    for (int index = 0; index < 40; ++index) {
        auto hud = kit::Column(*_canvas);
        kit::Label(hud, "Lv.7");
        bars.push_back(kit::Bar(hud));
    }
    // Each frame moves the parent of a bar, changes its label and sets its progress, so layout,
    // text and drawing all have work to do. The numbers run from "0" to "21109" and thus grow in
    // length on the way.
    const auto play = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            for (const auto& bar : bars) {
                Node& hud = *bar->GetNode().Parent();
                hud.SetLocalPosition({frame * 5, frame, 0});
                hud.GetInChildren<Text>()->SetText(std::to_string(frame * 1111));
                bar->SetProgress(static_cast<float>(frame) / 20);
            }
            _session.RunFrames();
        }
    };
    // The first round lets buffers and caches grow to the size they need. The second one repeats
    // exactly the same frames and values, so whatever it still allocates would be allocated again
    // in each later round.
    play();
    const std::uint64_t warm = Drive::AllocationCount();
    play();
    EXPECT_EQ(Drive::AllocationCount(), warm);
}

}  // namespace
}  // namespace Zentoria::Content
