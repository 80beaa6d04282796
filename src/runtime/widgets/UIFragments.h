#pragma once

#include "Zentoria.h"
#include "data/E_ItemType.h"
#include "data/E_Rarity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/ProgressView.h"
#include "foundation/ui/UIBase.h"

// The pieces that item cards are put together from. Filling one also shows it.
namespace Zentoria::UI {

class UIFragment : public UIBase {
public:
    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    void HideFrame() { SetVisible(false); }
};

/// The card's background in the colour of a rarity, with an ornament for the three highest.
class UIFrag_RarityFrame : public UIFragment {
public:
    void SetFrame(E_Rarity rarity);

    // Set by the template.
    Ref<Image> IMG_Outline;
    Ref<Image> IMG_Frame;
    Ref<Image> IMG_SubOutline;
    Ref<Image> IMG_GradeLegendaryFrame;
    Ref<Image> IMG_GradeAncientFrame;
    Ref<Image> IMG_GradeEpicFrame;
    Ref<Image> IMG_CircleHalo;
};

class UIFrag_ItemIcon : public UIFragment {
public:
    /// A weapon or a stackable item. An icon that cannot be found is an error line and leaves the old one.
    void SetIcon(E_ItemType type, int id);
    void SetIcon(SpritePtr sprite);

    /// Greys it out.
    bool IsSilhouette() const { return _isSilhouette; }
    void SetIsSilhouette(bool isSilhouette);

    Vec2 GetIconSize() const { return IMG_Icon->GetRect().Size(); }

    // Set by the template.
    Ref<Image> IMG_Icon;

private:
    bool _isSilhouette = false;
};

class UIFrag_Count : public UIFragment {
public:
    void SetCount(int count);

    // Set by the template.
    Ref<Text> TMP_Count;
};

/// How many of something there are, of as many as an upgrade takes.
class UIFrag_CountGauge : public UIFragment {
public:
    void SetProgress(int curAmount, int maxAmount);

    // Set by the template.
    Ref<Wexlon::Common::UI::ProgressView> _progressView;
    Ref<Node> GO_Upgradable;
};

class UIFrag_Level : public UIFragment {
public:
    void SetLevel(int level);

    // Set by the template.
    Ref<Text> TMP_Level;
};

class UIFrag_EquipIcon : public UIFragment {
public:
    // Set by the template.
    Ref<Image> IMG_TextBG;
    Ref<Image> IMG_CheckIcon;
};

class UIFrag_UnknownMark : public UIFragment {};

}  // namespace Zentoria::UI
