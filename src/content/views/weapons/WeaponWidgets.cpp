/*
 * Builds the node trees that the weapon screens share and keeps references to their parts in form
 * objects, so that data can be filled in afterwards; the text labels start out empty. WeaponCard
 * is the common core, which both the summary and a slot embed. Effects are built hidden, with an
 * animator already on the node. An effect nested in a larger one is switched on at once, so that
 * activating the outer node sets off the whole group.
 */
#include "content/views/weapons/WeaponWidgets.h"

#include "engine/animation/Animator.h"
#include "foundation/ui/UISimpleRotation.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::Content::kit {

namespace {

// The clip's length, and the last key of the star tracks. It must stay above 0.4, where the stars
// start to fade and the ring is already gone.
constexpr float BurstSeconds = 0.8f;

// Size and layers grow with the rarity's number: 2 gives a reach of 820 + 180 = 1000 and a halo of
// 1200. A value below Common borrows Common's color, but the size still follows the raw number.
Element<> RarityAura(Node& parent, E_Rarity rarity) {
    const Color color = SO_ConfigData::Instance().GetColorByRarity(std::max(rarity, E_Rarity::Common));
    const Color light = palette::Lighter(color, 0.35f);
    const int rank = Enum::ToInt(rarity);
    const float reach = 820.0f + 90.0f * static_cast<float>(rank);

    auto aura = Area(parent, "Aura").Size(0).At(Align::Center).Hidden();
    Halo(aura, reach * 1.2f).Tinted(color.WithAlpha(0.7f));
    Sunburst(aura, reach).Tinted(light.WithAlpha(rarity >= E_Rarity::Magic ? 0.75f : 0.4f));
    if (rarity >= E_Rarity::Unique) {
        auto counterRays = Sunburst(aura, reach * 0.8f).Tinted(palette::White.WithAlpha(0.4f));
        // Relies on Sunburst having put a UISimpleRotation on its node. The own speed keeps these
        // rays moving apart from the larger ones.
        counterRays.GetNode().Get<UISimpleRotation>()->SetRotationSpeed(15.0f);
    }
    if (rarity >= E_Rarity::Superior) {
        // Burst comes hidden, so its own flag is set here and the aura's flag alone decides. The
        // star count is even by construction (rank 3 gives 8), so near and far stars alternate all
        // the way round.
        Burst(aura, reach * 0.5f, light, 2 * rank + 2).GetNode().SetActive(true);
    }
    return aura;
}

}  // namespace

// The parts scale with the card: at size 200 the icon's margin is 18 and the level's font would be
// 36, before the clamp that keeps it within the readable range.
Element<WeaponForm> WeaponCard(Node& parent, float size) {
    auto form = Make<WeaponForm>(parent, "WeaponCard").Size(size);
    form->_rarityFrame = RarityFrame(form);
    form->_itemIcon = ItemIcon(form).Fill(size * 0.09f);
    form->_levelView = ItemLevel(form);
    form->_levelView->TMP_Level->SetFontSize(Math::Clamp(size * 0.18f, font::Smallest, font::Large));
    return form;
}

Element<Image> RarityBadge(Node& parent, Vec2 size, float fontSize) {
    auto badge = Picture(parent, skin::Badge(palette::Stone)).Named("Rarity").Size(size.x, size.y);
    Label(badge, {}, fontSize).Fill(Padding::Symmetric(gap::Tight, 0));
    return badge;
}

Element<WeaponSkillForm> SkillIcon(Node& parent, float size, std::string_view buttonName) {
    auto form = Make<WeaponSkillForm>(parent, "Skill").Size(size);
    auto frame = Card(form, Tone::Dark).Fill();
    form->IMG_Outline = frame;
    form->IMG_Icon = Icon(frame).Fill(size * 0.13f);
    // Without a name BTN_SkillInfo is not set here, so code that uses the form must allow for
    // that.
    if (!buttonName.empty()) {
        form->BTN_SkillInfo = MakeButton(frame, buttonName);
        Icon(frame, "info", side::Tiny).At(Align::BottomRight, Vec2(-gap::Tight));
    }
    return form;
}

WeaponBonusOptionForm::List BonusLines(Node& column) {
    WeaponBonusOptionForm::List forms;
    // The list's type fixes how many lines there are. The loop takes the entries by reference, so
    // that the assignment at its end fills the list itself.
    for (Ref<WeaponBonusOptionForm>& form : forms) {
        auto line = Make<WeaponBonusOptionForm>(column, "Bonus").Height(BonusLineHeight).Wide();
        Picture(line, skin::Capsule(), palette::Ink.WithAlpha(0.1f)).Fill();
        line->_infoLabel = Plain(line, {}, font::Smallest).At(Align::Left, {gap::Normal, 0});
        line->_infoValue = Label(line, {}, font::Small).Tinted(Tone::Positive).At(Align::Right, {gap::Normal, 0});
        // A thin dash at the same spot as the label. The two overlap if both are shown.
        line->_goEmpty = Picture(line, skin::Capsule(), palette::Ink.WithAlpha(0.2f))
                             .Size(gap::Loose, 4)
                             .At(Align::Left, {gap::Normal, 0});
        form = line;
    }
    return forms;
}

Element<WeaponDetailForm> WeaponSummary(Node& parent) {
    auto summary = Column(parent, gap::Tight).Named("Summary").Wide();
    // The form lives on the column's own node, so the element returned below is both the layout
    // and the form.
    auto& form = summary.Add<WeaponDetailForm>();

    auto top = Row(summary, gap::Loose);
    auto card = WeaponCard(top, side::Large);
    form._weaponForm = card;
    auto glory = Layer(card, "LevelUp").Hidden();
    // Both effects start hidden. With their flags set here, showing `glory` is enough to play them
    // together.
    Flash(glory).GetNode().SetActive(true);
    Burst(glory, side::Large, palette::Flame).GetNode().SetActive(true);
    form._FX_LevelUp = glory;

    auto facts = Column(top, gap::Tight + 4).Named("Facts").Wide().Aligned(Align::Left);
    form._weaponName = Plain(facts, {}, font::Large).Named("Name").Wide().Aligned(Align::Left);
    auto damage = Amount(facts, "swords", {}, font::Title);
    form._dpsValue = damage.Part<Text>("Value").Tinted(Tone::Gold);
    Gap(damage, 0);
    Note(damage, "DPS");
    auto level = Row(facts, gap::Tight);
    Note(level, "Level");
    form._progressView = Bar(level, Tone::Magic).Wide();

    form._bonusOptionsTitle = Note(summary, "Bonuses").Wide().Aligned(Align::Left);
    auto bonuses = Column(summary, 4);
    form._bonusOptionsParent = bonuses;
    form._bonusOptionForms = BonusLines(bonuses);
    return Element(form);
}

void AssembleSlot(SlotFormBase& slot, int index, std::string_view buttonPrefix) {
    Node& root = slot.GetNode();
    // The node must have its size before this call, since the parts are measured from it. Only the
    // width is read, so the slot is taken to be square.
    const float size = root.GetRect()->Width();
    slot._slotIndex = index;

    auto card = Layer(root);
    slot.BTN_Equip = MakeButton(card, fmt::format("{}{}", buttonPrefix, index));
    // What hangs below this layer moves with it. The locks are built under the root instead, and
    // so stay still.
    auto shaking = Layer(card, "IconFrame");
    slot.GO_IconFrame = shaking;
    slot.IMG_Empty = Slot(shaking, "plus", size);
    slot._weaponForm = WeaponCard(shaking, size);
    slot.GO_Selected = Highlight(shaking);
    // Both arrows use the same corner, so show one at a time.
    slot.GO_ArrowUp = Icon(shaking, "increase", size * 0.42f).At(Align::BottomRight, Vec2(-gap::Tight));
    slot.GO_ArrowDown = Icon(shaking, "decrease", size * 0.42f).At(Align::BottomRight, Vec2(-gap::Tight));

    auto locks = Layer(root, "Locks");
    slot.GO_LockGroup = locks;
    slot.GO_LockFrame = Slot(locks, "lock", size).Blocking();
}

// Needs GO_IconFrame, so AssembleSlot must have run on the slot first.
Element<Image> MainTag(SlotFormBase& slot) {
    return Badge(*slot.GO_IconFrame, "MAIN", Tone::Gold);
}

Element<Engine::Button> ToolButton(Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                                   Tone tone) {
    constexpr Vec2 size{194, 66};
    auto button = IconButton(parent, name, icon, caption, tone).Size(size.x, size.y);
    // Measured inward from the top and bottom edges, this makes the touch area side::Touch high.
    // It is negative when that is more than 66: a touch size of 90 would give -12 on both edges,
    // and 66 + 24 = 90.
    button.GetNode().Get<Image>()->SetHitPadding(Padding::Symmetric(0, (size.y - side::Touch) / 2));
    button.Part("Face").Pad(0);
    button.Part("Icon").Size(side::Tiny + 2);
    button.Part<Text>("Caption")->SetFontSize(font::Small);
    return button;
}

Element<> Flash(Node& parent) {
    // Made on the first call and shared by all flashes. The empty path animates the flash's own
    // node.
    static const AnimatorControllerPtr fading =
        AnimatorController::Single("Flash", AnimationClip(0.4f).Fade("", {{0, 0.9f}, {0.4f, 0}}));
    auto flash = Picture(parent, skin::Rounded()).Named("Flash").Fill().Hidden();
    flash.GetNode().Add<Animator>(fading);
    return Place(flash);
}

Element<> Burst(Node& parent, float radius, Color color, int stars) {
    // The paths "Ring" and "Stars" must match the names of the nodes made below, or the tracks
    // find nothing to move.
    static const AnimatorControllerPtr spreading =
        AnimatorController::Single("Burst", AnimationClip(BurstSeconds)
                                                .Grow("Ring", {{0, 0.1f}, {0.4f, 1, Ease::Out}})
                                                .Fade("Ring", {{0.1f, 1}, {0.4f, 0}})
                                                .Grow("Stars", {{0, 0.2f}, {BurstSeconds, 1, Ease::Out}})
                                                .Turn("Stars", {{0, {}}, {BurstSeconds, {0, 0, -25}, Ease::Out}})
                                                .Fade("Stars", {{0.4f, 1}, {BurstSeconds, 0}}));
    auto burst = Area(parent, "Burst").Size(0).At(Align::Center).Hidden();
    Picture(burst, Sprite::Of(Sprite::Shape::Ring), color).Named("Ring").Size(2 * radius);
    // The stars are laid out at their final places. Growing the swarm from 0.2 to 1 is what makes
    // them fly outward, and the group lets them fade as one.
    auto swarm = Area(burst, "Stars").Size(0).Grouped();
    for (int star = 0; star < stars; ++star) {
        // Ten stars stand 36 degrees apart. With none the loop does not run, so nothing is divided
        // by zero.
        const float angle = glm::radians(360.0f * static_cast<float>(star) / static_cast<float>(stars));
        const bool isFar = star % 2 == 0;
        Picture(swarm, Sprite::Of(isFar ? Sprite::Shape::Star : Sprite::Shape::Spark), isFar ? color : palette::White)
            .Size(isFar ? side::Small : side::Normal)
            .At(Align::Center, Vec2(std::cos(angle), std::sin(angle)) * radius * (isFar ? 1.0f : 0.75f));
    }
    burst.GetNode().Add<Animator>(spreading);
    return burst;
}

// The index of an aura is the number of its rarity. This holds while the values run from 0 to Epic
// without gaps.
std::vector<Ref<Node>> RarityAuras(Node& parent) {
    std::vector<Ref<Node>> auras;
    for (int rarity = 0; rarity <= Enum::ToInt(E_Rarity::Epic); ++rarity) {
        auras.push_back(RarityAura(parent, static_cast<E_Rarity>(rarity)));
    }
    return auras;
}

}  // namespace Zentoria::Content::kit
