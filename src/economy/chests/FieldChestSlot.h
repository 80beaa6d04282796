#pragma once

#include "economy/chests/ChestManager.h"
#include "runtime/GameTimer.h"

namespace Wexlon::Common::UI {
class ProgressView;
}
namespace Zentoria::Chest {
class FieldChest;
}

namespace Zentoria::ForBuilding {

/// One place in the chest store's yard: the chest, and above it the time that is left or a mark that it is ready.
/// It goes by the clock and leaves the saved state alone.
class FieldChestSlot : public BehaviourBase {
public:
    Event<const ChestStatusPtr&> OnChestRevealReady;

    void Init();
    void Release();

    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool IsRevealReady() const { return _chestStatus && _RTF_Complete->IsActiveSelf(); }

    void ClearSlot();
    void DestroyCurChest();
    /// Gives the chest that now stands there, if any.
    FieldChest* SetChestStatus(ChestStatusPtr chestStatus);
    /// The same, with the chest flying in from there.
    void AcquireChest(ChestStatusPtr chestStatus, Vec3 chestAcquirePos);
    void AcquireChestMoveFx(FieldChest& chest, Vec3 chestAcquirePos);

    void SyncRemainTime();
    void ShowFinishedRevealUI();
    void ShowRemainTimeUI();
    void UpdateRemainTimeUI();

    // Set by the template.
    Ref<Node> _TF_ChestOn;
    Ref<Node> _canvas;
    Ref<Node> _RTF_Progress;
    Ref<Node> _RTF_Complete;
    Ref<Wexlon::Common::UI::ProgressView> _progressView;

private:
    void Update() override;
    void OnPause(bool paused) override;

    ChestStatusPtr _chestStatus;
    GameTimer _chestOpenRemainTimer;
    float _tickTimer = 0.0f;  ///< Seconds since the text was written.
};

}  // namespace Zentoria::ForBuilding
