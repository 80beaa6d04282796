/*
 * Registers the templates of the player, his preview and the joystick, and one skin for each
 * costume. The player and the costume skins both go through `BuildSkin`, so a skin loaded on its
 * own has the same anchors and renderer list as the one he starts with. The player gets his body
 * from `kit::MakeUnit`, as the enemies do, and then his back pile, weapon slots, level-up effect
 * and highlighter. The preview has a camera of its own that draws into a picture.
 */
#include "content/units/HunterUnit.h"

#include "battle/weapons/WeaponSlotManager.h"
#include "content/kit/Effects.h"
#include "content/kit/ui/Ui.h"
#include "content/models/Hunter.h"
#include "content/units/UnitKit.h"
#include "economy/stackables/StackPlace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/YieldsToWorld.h"
#include "runtime/scenery/OutlinableObject.h"
#include "world/characters/player/Player.h"
#include "world/characters/player/PlayerJoypad.h"
#include "world/characters/player/PreviewPlayer.h"

namespace Zentoria::Content {

namespace {

namespace palette = kit::palette;
namespace fx = kit::fx;

// `MakeSkin` searches the node for its animator, anchors and renderers, so `BuildHunter` must have
// filled it first.
CharacterSkin& BuildSkin(Node& node, std::string_view costume) {
    BuildHunter(node, costume);
    return kit::MakeSkin(node);
}

// He faces +z, so a z of -0.5 puts the pile behind his back. It has a single point, which makes
// the count by point, 12, the count of the whole pile as well.
StackPlace_Base& AddBackPile(Node& root) {
    Node& node = root.AddChild("StackPlace", {0.0f, 0.6f, -0.5f});
    auto& pile = node.Add<StackPlace_Base>();
    pile._points = {node.AddChild("Point")};
    pile._maximumCountByPoint = 12;
    pile._useOverStacking = true;
    pile._stackItemScale = Vec3(0.7f);
    pile._stackInterval = 0.25f;
    pile._stackBezierHeightOffset = 1.5f;
    pile._stackCurve = Curve::Linear();
    return pile;
}

/// Pickups within this reach of his own stand out, so that none is left lying about unseen.
constexpr float HighlightRadius = 2.6f;

// The sphere sits on a child with its own layer, so that its wide reach is not taken for his body,
// which is on the Player layer. As a trigger it notices what it overlaps without pushing it.
void AddHighlighter(Node& root) {
    Node& node = root.AddChild("Highlighter");
    node.SetLayer(GameLayers::Highlight);
    auto& marker = node.Add<OutlinableController>();
    marker._collider = node.Add<SphereCollider>(HighlightRadius);
    marker._collider->SetTrigger(true);
}

// The other bursts are added under the node of the sparkles, so switching that one node on or off
// covers them all. It starts switched off, or the effect would show as soon as he is made. The
// white wave is smaller and comes with a delay of 0.15, so that it follows the gold one.
ParticleSystem& AddLevelUpEffect(Node& root) {
    ParticleSystem& stars = fx::Sparkles(root, {.color = palette::Gold, .size = 1.0f, .count = 40, .seconds = 0.7f});
    Node& node = stars.GetNode();
    node.SetName("LevelUpFX");
    fx::Flash(node, {.color = palette::Flame, .size = 1.6f, .at = Math::Up});
    fx::ShockWave(node, {.color = palette::Gold, .size = 2.6f});
    fx::ShockWave(node, {.color = palette::White, .size = 1.8f, .delay = 0.15f});
    fx::Sparks(node, {.color = palette::Gold, .size = 2.0f, .count = 18, .at = Math::Up});
    node.SetActive(false);
    return stars;
}

void BuildPlayer(Node& root) {
    auto& hunter = root.Add<Player>();
    // He starts in the first costume, so the list must not be empty. His priority of 0 is below
    // even a boss's 10, and a lower number is the stronger one.
    kit::MakeUnit(hunter, BuildSkin(root.AddChild("Skin"), HunterCostumes.front()),
                  {.layer = GameLayers::Player, .avoidancePriority = 0});
    hunter._stackPlace = AddBackPile(root);
    hunter._weaponSlotManager = root.AddChild("WeaponSlots").Add<WeaponSlotManager>();
    hunter._weaponSlotManager->_orderProp_Radius = 1.35f;  // Clear of his big head.
    hunter._levelUpFX = AddLevelUpEffect(root);
    AddHighlighter(root);
}

void BuildPreview(Node& root) {
    root.Add<PreviewPlayer>();
    root.AddChild("Shadow")
        .Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::SoftDisc), Vec2(1.5f))
        .SetColor(palette::Ink.WithAlpha(0.45f));

    // He faces +z, so the camera looks back at him, a little from above and well round to his weapon's side: a
    // weapon held forward then shows its length, not its muzzle in front of his face.
    constexpr Vec3 chest{0.0f, 0.98f, 0.0f};
    const Quat view = Math::Euler(10.0f, 230.0f, 0.0f);
    // Starts at the chest and goes 6 units back along the line of sight, so the chest stays in the
    // middle of the picture even if the angles are changed.
    Node& eye = root.AddChild("Camera", chest - view * Math::Forward * 6.0f);
    eye.SetLocalRotation(view);

    auto& camera = eye.Add<Camera>();
    // At a distance of 6 this angle takes in 2 * 6 * tan(12°), about 2.55 units, enough for the
    // whole of him.
    camera.SetFieldOfView(24.0f);
    // With the chest 6 units away, these planes keep what lies from 4 units before it to 6 units
    // behind it.
    camera.SetClipPlanes(2.0f, 12.0f);
    // Clear with no opacity, so that only he and his shadow show where the picture is laid over
    // something else.
    camera.SetClearColor(palette::Ink.WithAlpha(0.0f));
    camera.SetTarget(PreviewPlayer::Picture());
    camera.SetLighting({.sunDirection = Math::Normalize(Vec3(-0.55f, -0.55f, -0.63f)), .shadowStrength = 0.0f});
}

// Made on the first call and then shared by later joysticks.
SpritePtr JoypadFrame() {
    static const SpritePtr frame = Sprite::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
            <circle cx="128" cy="128" r="121" fill="#232842" fill-opacity="0.26"/>
            <circle cx="128" cy="128" r="121" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="6"/>
            <path d="M128 22l15 18h-30zM128 234l15-18h-30zM22 128l18 15v-30zM234 128l-18 15v-30z"
                  fill="#fff" fill-opacity="0.7"/>
        </svg>)svg",
        Vec2(256.0f), {}, 1.0f);
    return frame;
}

void BuildJoypad(Node& root) {
    auto& joypad = root.Add<PlayerJoypad>();
    auto viewport = kit::Place(root).Fill().Blocking();
    viewport.Add<YieldsToWorld>();
    auto frame = kit::Picture(viewport, JoypadFrame()).Named("Frame").At(Align::BottomLeft).Grouped(0.0f);

    joypad._interactable = true;
    joypad._viewport = viewport;
    // It has no size and draws nothing; it only marks a place 400 above the middle of the bottom
    // edge.
    joypad._defaultRoot = kit::Area(viewport, "DefaultRoot").Size(0.0f).At(Align::Bottom, {0.0f, 400.0f});
    joypad._frame = frame;
    joypad._group = frame;
    // A child of the frame, so it moves and fades with it.
    joypad._pad = kit::Picture(frame, kit::skin::Ball(palette::Cream)).Named("Pad").Size(96.0f);
}

}  // namespace

void RegisterHunterUnit() {
    Template::Register(Player::PATH_INSTANCE, BuildPlayer);
    Template::Register(PreviewPlayer::PATH_INSTANCE, BuildPreview);
    Template::Register(PlayerJoypad::PATH_INSTANCE, BuildJoypad);
    for (const std::string_view costume : HunterCostumes) {
        // The costume is captured by value, since the loop variable ends with each pass. It is
        // still only a view, so the names in `HunterCostumes` must outlive the templates.
        Template::Register(fmt::format("{}/{}", Player::PATH_COSTUME_SKIN, costume),
                           [costume](Node& root) { BuildSkin(root, costume); });
    }
}

}  // namespace Zentoria::Content
