/*
 * Runs the one camera rig through static calls that pass view values on to its tracker. Focus
 * requests wait in a queue; a started one blends the view, swaps the tracking target and, on
 * arrival, dwells on a timer whose alarm starts the next focus or returns to the hunter. Presets
 * and the return share the same blend routine, so a new blend replaces the running one. `Init`
 * must come first: it records the resting view, connects the alarm and starts the routine that
 * advances the dwell timer.
 */
#include "runtime/camera/CameraManager.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/quests/QuestManager.h"
#include "runtime/camera/Tracker.h"
#include "world/characters/player/Player.h"

namespace Zentoria::Common {

namespace {

constexpr Vec3 ChestHeight{0.0f, 0.9f, 0.0f};
constexpr float SeeThroughRadius = 1.05f;  ///< Little wider than he is, so that a tree he is felling stays in view.

constexpr float MostSubWeapons = 5.0f;

/// Throws when the template is missing.
CameraManager& Rig() {
    return *Ref(CameraManager::Instance());
}

Node* Hunter() {
    const Player* hunter = Player::Existing();
    return hunter != nullptr ? &hunter->GetNode() : nullptr;
}

}  // namespace

void CameraManager::Init() {
    if (_isInit || GetTracker() == nullptr) {
        return;
    }
    // These values become the rest that later blends return to, so a camera already moved by now
    // would be saved as the resting view.
    _initAzimuth = Azimuth();
    _initElevation = Elevation();
    _initFinishOffset = FinishOffset();
    _initMoveSpeed = MoveSpeed();
    UpdateCameraBaseRadius(0.0f);
    _focusDurationTimer.AddAlarmListener(&FinishFocusing);
    if (Hunter() != nullptr) {
        // Puts the rig on the hunter at once; otherwise it would travel there at its move speed.
        TrackTargetImmediately();
    }
    _instance->StartRoutine(Co_CountDwell());
    WeaponManager::OnFinishInit += &UpdateCamBaseRadius_ByWeaponCount;
    WeaponManager::OnChangeEquipWeapon += &UpdateCamBaseRadius_ByWeaponCount;
    _isInit = true;
}

// Undoes what `Init` connected, so that a second `Init` does not connect it twice. Stopping all
// routines also ends a running blend, without its callback.
void CameraManager::Release() {
    WeaponManager::OnFinishInit -= &UpdateCamBaseRadius_ByWeaponCount;
    WeaponManager::OnChangeEquipWeapon -= &UpdateCamBaseRadius_ByWeaponCount;
    _focusDurationTimer.RemoveAllAlarmListener();
    if (_instance) {
        _instance->StopAllRoutines();
    }
    _isInit = false;
}

CameraManager* CameraManager::Instance() {
    // A failed load leaves `_instance` null, so a later call tries again and logs again.
    if (!_instance) {
        const TemplatePtr origin = Template::Load(ORIGIN_PATH);
        _instance = origin ? origin->Instantiate<CameraManager>() : nullptr;
        if (_instance) {
            _instance->GetNode().KeepAcrossScenes();
        } else {
            Log::Error("[CameraManager - Instance] ({})에 원본 파일이 존재하지 않습니다.", ORIGIN_PATH);
        }
    }
    return _instance;
}

Camera* CameraManager::MainCamera() {
    return Instance() != nullptr ? _instance->_mainCamera.Get() : nullptr;
}

Camera* CameraManager::UICamera() {
    return Instance() != nullptr ? _instance->_uiCamera.Get() : nullptr;
}

Tracker* CameraManager::GetTracker() {
    return Instance() != nullptr ? _instance->_tracker.Get() : nullptr;
}

Node* CameraManager::TrackingTarget() {
    return Rig()._tracker->Target();
}

void CameraManager::SetTrackingTarget(Node* target) {
    Rig()._tracker->ChangeTarget(target);
    // Scenery opens for the hunter alone, also while the camera looks at something else: a hole aimed at a building
    // would open that building's own walls onto its dark inside.
    Rig()._mainCamera->SetFocus(Hunter(), ChestHeight, SeeThroughRadius);
}

void CameraManager::TrackTargetImmediately() {
    Rig()._tracker->Tracking(true);
}

float CameraManager::Radius() {
    return Rig()._tracker->Radius();
}

void CameraManager::SetRadius(float radius) {
    Rig()._tracker->SetRadius(radius);
}

float CameraManager::Azimuth() {
    return Rig()._tracker->Azimuth();
}

void CameraManager::SetAzimuth(float degrees) {
    Rig()._tracker->SetAzimuth(degrees);
}

float CameraManager::Elevation() {
    return Rig()._tracker->Elevation();
}

void CameraManager::SetElevation(float degrees) {
    Rig()._tracker->SetElevation(degrees);
}

float CameraManager::MoveSpeed() {
    return Rig()._tracker->MoveSpeed();
}

void CameraManager::SetMoveSpeed(float speed) {
    Rig()._tracker->SetMoveSpeed(speed);
}

Vec3 CameraManager::FinishOffset() {
    return Rig()._tracker->FinishOffset();
}

void CameraManager::SetFinishOffset(Vec3 offset) {
    Rig()._tracker->SetFinishOffset(offset);
}

void CameraManager::UpdateCameraBaseRadius(float distanceRate) {
    // Stored even while a preset holds the camera, so that the return to rest blends to the latest
    // distance. With limits of 26 and 30 and two of five sub-weapons, the rate is 0.4 and the
    // radius 27.6.
    _baseRadius = Math::Lerp(Rig()._trackerRadius_Min, Rig()._trackerRadius_Max, distanceRate);
    if (!InControl) {
        SetRadius(_baseRadius);
    }
}

void CameraManager::UpdateCamBaseRadius_ByWeaponCount() {
    UpdateCameraBaseRadius(static_cast<float>(WeaponManager::SubWeaponCount()) / MostSubWeapons);
}

void CameraManager::ReserveFocusCamera(std::string_view key, Node* targetTF, float durationTime,
                                       Callback<> startCallBack, Callback<> focusDoneCallback,
                                       Callback<> returnDoneCallback) {
    if (key.empty()) {
        Log::Error("[CameraHelper.FocusCamera] key는 공란일 수 없습니다!!");
        return;
    }
    static_assert(Strings::Hash("StageBlocker") > 100'000, "Text keys must stay clear of the numbered ones");
    // The hash puts text keys into the same key space as the numbers, so a repeated text is caught
    // by the other overload's duplicate check.
    ReserveFocusCamera(static_cast<int>(Strings::Hash(key)), targetTF, durationTime, std::move(startCallBack),
                       std::move(focusDoneCallback), std::move(returnDoneCallback));
}

void CameraManager::ReserveFocusCamera(int hashKey, Node* targetTF, float durationTime, Callback<> startCallBack,
                                       Callback<> focusDoneCallback, Callback<> returnDoneCallback) {
    // A request refused here or below is dropped whole: none of its callbacks run, so a caller
    // must not depend on them to go on.
    if (QuestManager::SkipCamera()) {
        return;
    }
    if (GetTracker() == nullptr) {
        Log::Error("[CameraHelper.FocusCamera] Instance가 null 입니다!!");
    } else if (targetTF == nullptr) {
        Log::Error("[CameraHelper.FocusCamera] targetTF null 입니다!!");
    } else if (std::ranges::count(_focusInfoQueue, hashKey, &CameraFocusInfo::HashKey) > 0) {
        // Only waiting requests are compared. The focus on show has left the queue, so its key can
        // be queued again.
        Log::Info("[CameraHelper.FocusCamera] 중복된 키가 입력되었습니다. 이번 Focus는 무시됩니다.");
    } else {
        _focusInfoQueue.push_back({hashKey, targetTF, durationTime, std::move(startCallBack),
                                   std::move(focusDoneCallback), std::move(returnDoneCallback)});
        if (!_isWaitMove) {
            TryFocusCameraInQueue();
        }
    }
}

void CameraManager::SetIsWaitMove(bool wait) {
    _isWaitMove = wait;
    if (!wait) {
        TryFocusCameraInQueue();
    }
}

void CameraManager::SetCamera_InitState() {
    // A running or queued focus has priority; `FinishFocusing` leads back here when the last one
    // ends.
    if (_isFocusing || !_focusInfoQueue.empty() || !HasTracker()) {
        return;
    }
    // Copied now, because `_curFocusInfo` is cleared below, before the blend ends and makes the
    // call.
    const Callback<> returned = _curFocusInfo ? _curFocusInfo->ReturnDoneCallback : nullptr;
    FollowHunter();
    BlendTo(CAMERA_LERP_DURATION, {_baseRadius, _initAzimuth, _initElevation, _initFinishOffset},
            [returned, finished = OnFinishFocus] {
                returned();
                finished();
            });
    _curFocusInfo.reset();
    // From here `UpdateCameraBaseRadius` reaches the tracker directly again.
    InControl = false;
}

void CameraManager::ZoomInBuilding(const Node* /*building*/) {
    SetPreset(0.6f, {.radius = 17.0f, .azimuth = 0.0f, .elevation = 40.0f});
}

void CameraManager::SetCamera_BackView() {
    SetPreset(0.3f, {10.0f, _initAzimuth, _initElevation, {0.35f, 2.0f, 0.0f}});
}

void CameraManager::SetCamera_OvershoulderView() {
    // The tracker measures elevation from straight up, so 86 puts the camera only 4 degrees above
    // level.
    SetPreset(0.2f, {4.5f, _initAzimuth, 86.0f, {0.43f, 1.37f, -0.47f}});
}

void CameraManager::Start() {
    // Compares the stored reference, since `Instance()` could create a rig here.
    if (_instance != this) {
        Log::Warning("[CameraManager - Start] ({})은 (Common/CameraManager)을 복제한 인스턴스가 아닙니다. 제거합니다.",
                     GetNode().Name());
        GetNode().Destroy();
    }
}

bool CameraManager::HasTracker() {
    if (GetTracker() == nullptr) {
        Log::Error("[CameraHelper] Instance가 null 입니다!!");
        return false;
    }
    return true;
}

void CameraManager::SetPreset(float duration, View view) {
    // Cutting a focus's arrival short would lose its callbacks, and with them a gate that waits to open.
    if (!_isFocusing && HasTracker()) {
        // Makes changes of the base radius wait; they would otherwise overwrite the preset's
        // distance.
        InControl = true;
        BlendTo(duration, std::move(view));
    }
}

void CameraManager::BlendTo(float duration, View view, Callback<> done) {
    // Two blends at once would overwrite each other's values. The stopped one never reaches its
    // `done`, so whatever hangs on that callback is lost.
    _co_CamLerp.Stop();
    _co_CamLerp = _instance->StartRoutine(CO_LerpCamProps(duration, std::move(view), std::move(done)));
}

Routine CameraManager::CO_LerpCamProps(float duration, View view, Callback<> done) {
    const auto show = [](const View& now) {
        SetRadius(now.radius);
        SetAzimuth(now.azimuth);
        SetElevation(now.elevation);
        SetFinishOffset(now.finishOffset);
    };
    // Read from the tracker, so a blend that replaces another goes on from where the camera is.
    const View from{Radius(), Azimuth(), Elevation(), FinishOffset()};
    // A duration of 0 or less skips the loop, and with it the division.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        show({Math::Lerp(from.radius, view.radius, t), Math::Lerp(from.azimuth, view.azimuth, t),
              Math::Lerp(from.elevation, view.elevation, t), Math::Lerp(from.finishOffset, view.finishOffset, t)});
        co_await NextFrame();
    }
    // The loop ends with t still below 1, so the exact goal is set here, before `done` reports the
    // arrival.
    show(view);
    done();
}

// Nothing else advances the dwell timer: without this routine a focus would never end.
Routine CameraManager::Co_CountDwell() {
    while (true) {
        co_await NextFrame();
        _focusDurationTimer.ElapsedTime(Time::Delta());
    }
}

bool CameraManager::TryFocusCameraInQueue() {
    // A target may be destroyed while its request waits; the request then goes, callbacks
    // included.
    std::erase_if(_focusInfoQueue, [](const CameraFocusInfo& waiting) { return !waiting.TargetTF; });
    if (_focusInfoQueue.empty() || _isFocusing || TrackingTarget() != Hunter()) {
        return false;
    }
    const CameraFocusInfo focus = std::move(_focusInfoQueue.front());
    // Taken out before the callbacks run, since one of them may reserve another focus and change
    // the queue.
    _focusInfoQueue.erase(_focusInfoQueue.begin());
    _curFocusInfo = focus;
    // Set before the callbacks, so that a focus they reserve only queues and a preset they ask for
    // is refused.
    _isFocusing = true;

    BlendTo(CAMERA_LERP_DURATION, {_baseRadius, _initAzimuth, _initElevation}, [focus] {
        focus.FocusDoneCallback();
        // The stay counts from arrival, not from the start of the blend. A negative duration, such
        // as the default -1, becomes 0.
        _focusDurationTimer.StartTimer(std::max(focus.DurationTime, 0.0f));
    });
    OnStartFocus();
    focus.StartCallBack();
    SetTrackingTarget(focus.TargetTF);
    return true;
}

void CameraManager::FinishFocusing() {
    // The order matters: `TryFocusCameraInQueue` refuses while this flag is set or the tracker
    // follows something other than the hunter, and `SetCamera_InitState` checks the flag too.
    _isFocusing = false;
    FollowHunter();
    if (!TryFocusCameraInQueue()) {
        SetCamera_InitState();
    }
}

void CameraManager::FollowHunter() {
    SetTrackingTarget(Hunter());
    // Undoes any speed set in the meantime through `SetMoveSpeed`.
    SetMoveSpeed(_initMoveSpeed);
}

}  // namespace Zentoria::Common
