#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/GameTimer.h"

namespace Engine {
class Camera;
}

namespace Zentoria::Common {

class Tracker;

/// A request to show something other than the hunter for a while.
struct CameraFocusInfo {
    int HashKey = -1;  ///< Of two waiting requests with one key, the second is dropped.
    Ref<Node> TargetTF;
    float DurationTime = -1.0f;  ///< Seconds that the camera stays once it has arrived.
    Callback<> StartCallBack;
    Callback<> FocusDoneCallback;   ///< On arrival.
    Callback<> ReturnDoneCallback;  ///< Back on the hunter. In a chain of focuses only the last gets it.
};

/// The game's one camera rig. It follows the hunter, shows queued focuses one after another, and blends to preset
/// views. It runs on the engine's clock, so a stop motion does not hold it.
class CameraManager : public BehaviourBase {
public:
    static constexpr std::string_view ORIGIN_PATH = "Common/CameraManager";
    static constexpr float CAMERA_LERP_DURATION = 0.6f;

    static inline Event<> OnStartFocus;
    /// Fires whenever the camera is back at rest, also after a preset view.
    static inline Event<> OnFinishFocus;

    static void Init();
    static void Release();
    static bool IsInit() { return _isInit; }

    /// Made on first use. This and the three below are null only when the template is missing.
    static CameraManager* Instance();
    static Camera* MainCamera();
    static Camera* UICamera();
    static Tracker* GetTracker();

    static Node* TrackingTarget();
    /// Whatever it follows, the main camera's see-through scenery opens around the hunter.
    static void SetTrackingTarget(Node* target);
    static void TrackTargetImmediately();

    // The tracker's values.
    static float Radius();
    static void SetRadius(float radius);
    static float Azimuth();
    static void SetAzimuth(float degrees);
    static float Elevation();
    static void SetElevation(float degrees);
    static float MoveSpeed();
    static void SetMoveSpeed(float speed);
    static Vec3 FinishOffset();
    static void SetFinishOffset(Vec3 offset);

    /// The resting distance, from the nearest (0) to the farthest (1). It waits while a preset view holds the camera.
    static void UpdateCameraBaseRadius(float distanceRate);
    static void UpdateCamBaseRadius_ByWeaponCount();

    static void ReserveFocusCamera(std::string_view key, Node* targetTF, float durationTime,
                                   Callback<> startCallBack = {}, Callback<> focusDoneCallback = {},
                                   Callback<> returnDoneCallback = {});
    static void ReserveFocusCamera(int hashKey, Node* targetTF, float durationTime, Callback<> startCallBack = {},
                                   Callback<> focusDoneCallback = {}, Callback<> returnDoneCallback = {});
    static int GetFocusEqueueCount() { return static_cast<int>(_focusInfoQueue.size()); }
    /// While set, focuses only queue. One flag, not a count.
    static bool IsWaitMove() { return _isWaitMove; }
    static void SetIsWaitMove(bool wait);
    /// True when no blend runs.
    static bool IsFinishMove() { return !_co_CamLerp.IsRunning(); }

    // None of these interrupts a focus.
    static void SetCamera_InitState();
    static void SetCamera_MovingPlayer() { SetCamera_InitState(); }
    static void ZoomInBuilding(const Node* building);
    static void SetCamera_BackView();
    static void SetCamera_OvershoulderView();

    // Set by the template.
    Ref<Camera> _mainCamera;
    Ref<Camera> _uiCamera;
    Ref<Tracker> _tracker;
    float _trackerRadius_Min = 26.0f;  ///< Without sub-weapons.
    float _trackerRadius_Max = 30.0f;  ///< With all five.

private:
    struct View {
        float radius;
        float azimuth;
        float elevation;
        Vec3 finishOffset;
    };

    void Start() override;

    static bool HasTracker();
    static void SetPreset(float duration, View view);
    static void BlendTo(float duration, View view, Callback<> done = {});
    static Routine CO_LerpCamProps(float duration, View view, Callback<> done);
    static Routine Co_CountDwell();
    static bool TryFocusCameraInQueue();
    static void FinishFocusing();
    static void FollowHunter();

    static inline Ref<CameraManager> _instance;
    static inline bool _isInit = false;
    static inline bool InControl = false;  ///< A preset view holds the camera.

    // The resting view; `Init` takes it from the template.
    static inline float _baseRadius = 26.0f;
    static inline float _initAzimuth = 0.0f;
    static inline float _initElevation = 80.0f;
    static inline Vec3 _initFinishOffset;
    static inline float _initMoveSpeed = 80.0f;

    static inline bool _isWaitMove = false;
    static inline bool _isFocusing = false;  ///< From a focus's start until the camera turns back to the hunter.
    static inline RoutineHandle _co_CamLerp;
    static inline GameTimer _focusDurationTimer;
    static inline std::optional<CameraFocusInfo> _curFocusInfo;
    static inline std::vector<CameraFocusInfo> _focusInfoQueue;
};

}  // namespace Zentoria::Common
