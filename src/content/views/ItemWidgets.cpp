/*
 * Makes the frames, icons, counts and marks that item cards are put together from, and the whole
 * forms made of them. The small makers add a child to a card and fill in that child's own fields,
 * while the As... makers turn an existing node into a form. AsItemForm stacks frame, icon and
 * count on one layer, in that drawing order; a level or an equip mark is for the caller to add.
 */
#include "content/views/ItemWidgets.h"

#include "content/kit/ui/Skin.h"
#include "engine/animation/Animator.h"

namespace Zentoria::Content::kit {

namespace {

constexpr float IconInset = 12.0f;
constexpr Vec2 CornerInset{10.0f, 9.0f};

// Places the node before adding the component, so the As... makers can go on sizing and arranging
// it through the returned element.
template <class T>
Element<T> Attach(Node& node) {
    Place(node);
    return Element<T>(node.Add<T>());
}

}  // namespace

Element<UIFrag_RarityFrame> RarityFrame(Node& card) {
    auto frame = Make<UIFrag_RarityFrame>(card, "RarityFrame").Fill();
    frame->IMG_Frame = Card(frame).Fill();
    // All three fields hold one image, so a colour or a visibility set through any of them changes
    // the whole card.
    frame->IMG_Outline = frame->IMG_SubOutline = frame->IMG_Frame;  // The card's sprite has its outlines drawn in.
    frame->IMG_CircleHalo =
        Picture(frame, Sprite::Of(Sprite::Shape::Glow), palette::White.WithAlpha(0.55f)).Fill(gap::Tight);
    // The negative inset lets the ornaments reach past the card's edge. They start hidden and
    // without a picture.
    for (Ref<Image>* ornament :
         {&frame->IMG_GradeLegendaryFrame, &frame->IMG_GradeAncientFrame, &frame->IMG_GradeEpicFrame}) {
        *ornament = Icon(frame).Fill(-gap::Tight).Hidden();
    }
    return frame;
}

Element<UIFrag_ItemIcon> ItemIcon(Node& card) {
    auto icon = Make<UIFrag_ItemIcon>(card, "ItemIcon").Fill(IconInset);
    icon->IMG_Icon = Icon(icon).Fill();
    return icon;
}

Element<UIFrag_Count> ItemCount(Node& card) {
    auto count = Make<UIFrag_Count>(card, "Count").Fill();
    count->TMP_Count = Label(count, {}, font::Small).At(Align::BottomRight, CornerInset);
    return count;
}

Element<UIFrag_Level> ItemLevel(Node& card) {
    auto level = Make<UIFrag_Level>(card, "Level").Fill();
    level->TMP_Level = Label(level, {}, font::Small).At(Align::BottomLeft, CornerInset);
    return level;
}

Element<UIFrag_EquipIcon> EquipMark(Node& card) {
    auto mark = Make<UIFrag_EquipIcon>(card, "EquipMark").Size(side::Small).At(Align::TopLeft, Vec2(-gap::Tight));
    mark->IMG_TextBG = Picture(mark, skin::Ball(ColorOf(Tone::Positive))).Fill();
    mark->IMG_CheckIcon = Icon(mark, "check", side::Tiny).At(Align::Center);
    return mark;
}

std::pair<Ref<Image>, Ref<Image>> AffordableFrames(Node& button, Tone tone) {
    const auto face = [&button](Tone itsTone) -> Ref<Image> {
        auto picture = Picture(button, skin::Chunk(ColorOf(itsTone))).Fill();
        // Each face goes beneath what the button already holds. The braces below run left to
        // right, so the neutral face is put in last and ends up lowest, with the toned one
        // covering it while both are visible.
        picture.GetNode().SetAsFirstSibling();
        return picture;
    };
    return {face(tone), face(Tone::Neutral)};
}

Element<> BobbingArrow(Node& parent) {
    auto turning = Area(parent, "GuideArrow").Size(0.0f);
    Icon(turning, "arrow_down", side::Touch).Named("Arrow").At(Align::Bottom, {0.0f, gap::Loose});
    AnimationClip bob(0.7f);
    // The first and last keys match, so the loop has no jump. The arrow is highest at 0.35 and
    // back down at 0.7, where it is squashed to 1.15 wide and 0.88 high, as if it had landed.
    bob.Loop()
        .Move("Arrow", {{0.0f, {}}, {0.35f, Math::Up * gap::Loose, Ease::Out}, {0.7f, {}, Ease::In}})
        .Scale("Arrow",
               {{0.0f, {1.15f, 0.88f, 1.0f}}, {0.15f, Math::One}, {0.6f, Math::One}, {0.7f, {1.15f, 0.88f, 1.0f}}});
    turning.GetNode().Add<Animator>(AnimatorController::Single("Bob", bob));
    return turning;
}

Element<ItemForm> AsItemForm(Node& node) {
    auto form = Attach<ItemForm>(node);
    auto card = Layer(form, "Card");
    form->_rarityFrame = RarityFrame(card);
    form->_itemIcon = ItemIcon(card);
    form->_countView = ItemCount(card);
    // Built on the first call and then shared by all item forms, so a change to it at run time
    // would reach each of them. Its clip finds the layer by the name "Card", which has to stay the
    // same as above.
    static const AnimatorControllerPtr states = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->Add("Idle");
        controller->Add("Appear", AnimationClip(0.3f).Grow("Card", {{0.0f, 0.0f}, {0.3f, 1.0f, Ease::Back}}));
        return controller;
    }();
    form->_anim = node.Add<Animator>(states);
    return form;
}

Element<CostForm> AsCostForm(Node& node) {
    auto form = Attach<CostForm>(node).Size(side::Card * 0.85f);
    form->IMG_Frame = Card(form).Fill();
    form->IMG_Icon = Icon(form).Fill({IconInset, gap::Loose, IconInset, IconInset});
    form->TMP_ScrollCount = Label(form, {}, font::Small).At(Align::Bottom, {0.0f, CornerInset.y});
    form->GO_Outline = Highlight(form).Hidden();
    return form;
}

Element<InfoPanel> AsInfoPanel(Node& node) {
    auto panel = Attach<InfoPanel>(node).AsRow(gap::Tight).HugWidth().HugHeight();
    panel->IMG_Icon = Icon(panel, {}, side::Small);
    panel->TMP_Label = Label(panel);
    return panel;
}

}  // namespace Zentoria::Content::kit
