#pragma once

#include <vector>

#include "Zentoria.h"
#include "engine/render/Sprite.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The strips that show which bosses of the main quest are beaten, and their entries.
namespace Zentoria::ArcadeWorld::Battle {

/// One boss: lit and ticked once it is beaten, dimmed until then.
class LegendaryMonsterElement : public UIBase {
public:
    // Set by the template.
    Ref<Image> IMG_Face_Off;
    Ref<Image> IMG_Face_On;
    Ref<Image> IMG_Check;
    Ref<Text> TMP_Name;

    void Enable() { SetLit(true); }
    void Disable() { SetLit(false); }

private:
    void SetLit(bool isLit);
};

/// Refreshes whenever it appears, once the quests are up.
class LegendaryMonsterView : public UIBase {
public:
    // Set by the template.
    std::vector<Ref<LegendaryMonsterElement>> _stoneItemList;  ///< In the order of the bosses.

    void RefreshUI();

private:
    void OnEnable() override { RefreshUI(); }
};

/// The same strip for a screen of its own.
class MagicStoneView : public UIBase {
public:
    // Set by the template.
    std::vector<Ref<LegendaryMonsterElement>> _legendaryMonsterItemList;

    void RefreshUI();

private:
    void OnEnable() override { RefreshUI(); }
};

/// A magic stone that is either won or not.
class StoneImgItem : public UIBase {
public:
    // Set by the template.
    Ref<Image> IMG_Stone;
    SpritePtr _stoneImg;
    SpritePtr _disableImg;

    void Enable();
    void Disable();
};

}  // namespace Zentoria::ArcadeWorld::Battle
