#pragma once

#include <string>
#include <string_view>

namespace Quillfen::Core::AnalyticsV2 {

/// The asset that says how stages are reported.
class AnalyticsV2Settings {
public:
    struct _StageSettings {
        /// What stands before the number of a world or a stage that is given without a type.
        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        /// The only types that attribution hears of.
        const std::string& AdjustKey_World() const { return _adjust_world; }
        const std::string& AdjustKey_Stage() const { return _adjust_stage; }

        std::string _prefix_world = "world";
        std::string _prefix_stage = "stage";
        std::string _adjust_world = "world";
        std::string _adjust_stage = "stage";
    };

    static constexpr std::string_view ResourcePath = "Quillfen/AnalyticsV2Settings";

    /// Whether the stages up to `AutoFunnelLastStage` also count as steps of the tutorial funnel.
    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const _StageSettings& StageSettings() const { return _stageSetting; }

    // Set by the asset.
    bool _useLog = true;
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    _StageSettings _stageSetting;
};

}  // namespace Quillfen::Core::AnalyticsV2
