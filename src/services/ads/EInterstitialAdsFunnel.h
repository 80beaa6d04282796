#pragma once

#include "engine/core/Enum.h"
#include "services/analytics/AnalyticsSender.h"

namespace Quillfen::Core::AnalyticsV2 {

/// How far a request for an interstitial has come. Each step is a custom event of that name.
BOOST_DEFINE_ENUM_CLASS(EInterstitialAdsFunnel, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV,
                        ADFN_ISC_4_INTER, ADFN_ISC_5_N_N, ADFN_ISC_6_TRY, ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID,
                        ADFN_ISC_9_READY, ADFN_ISC_10_CALL, ADFN_ISC_E)

inline void SendFunnelStep(EInterstitialAdsFunnel step) {
    AnalyticsSender::CustomEvent().Send(Engine::Enum::Name(step));
}

}  // namespace Quillfen::Core::AnalyticsV2
