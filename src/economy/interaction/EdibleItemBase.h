#pragma once

#include <memory>
#include <string_view>

#include "economy/interaction/IEdibleItemCollector.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ArcadeWorld::Interaction {

/// A single thing in the field that the hunter takes by touching it. A subclass says what he gets, whether he may
/// have it and what becomes of the object.
class EdibleItemBase : public BehaviourBase {
public:
    static constexpr std::string_view TemplateFolder = "ArcadeWorld/EdibleItems/";
    static constexpr float DURATION_TIME = 1.5f;  ///< Of a flight, in seconds on the game's clock.
    static constexpr float JUMP_HEIGHT = 2.0f;
    /// As `durationTimeOverride`.
    static constexpr float UsualDuration = -1.0f;

    /// The hunter, or null.
    static IEdibleItemCollector* TargetCollecter();
    static void SetTargetCollecter(IEdibleItemCollector* collector);

    // Null, with an error line, when the template is missing.
    static EdibleItemBase* CreateItem(E_EdibleItemType type, std::string_view templateName);
    static EdibleItemBase* CreateAndSpitOutEdibleItem(E_EdibleItemType type, std::string_view templateName,
                                                      Vec3 startPos);
    static SpritePtr GetItemIcon(E_EdibleItemType type);

    /// Whether a touch can take it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// Throws it 0.8 to 1.5 times the power away. It cannot be taken until it has landed.
    void SpitOut(Vec3 startPos, float spitPower, Callback<> onFinishMovement = {});
    /// Either node may be null; the position beside it counts then. It replaces a flight that is under way.
    void StartArcTween(Node* startTF, Vec3 startPos, Node* destTF, Vec3 destPos, Callback<> onFinishMovement,
                       float durationTimeOverride = UsualDuration);
    void PlayUneatableAnim();

    virtual std::unique_ptr<EdibleItemParam> ItemParam() = 0;
    /// Asked at every touch.
    virtual bool CheckEdible() { return true; }

    /// After the collector has been told.
    Callback<> OnEatItem;

    // Set by the template.
    Ref<Collider> _col;       ///< A trigger on this node.
    Ref<Animator> _animator;  ///< Optional; with the state "Uneatable".
    E_EdibleItemType _itemType = E_EdibleItemType::None;

protected:
    /// The first and the last step of a take.
    virtual void EatTask() = 0;
    virtual void AfterEatTask() = 0;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _interactable = true;
    RoutineHandle _flight;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
