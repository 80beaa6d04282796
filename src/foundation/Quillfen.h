#pragma once

#include "engine/Engine.h"

// The studio's own code: the toolkit, the app shell, the design tables and the services.
// Its namespaces see the engine and one another, so their names are written without a prefix.
namespace Quillfen {

namespace Ads {}
namespace BuildTools {}
namespace Core {
namespace AnalyticsV2 {}
namespace Audio {}
}  // namespace Core
namespace Statics {}
namespace UI::Util {}
namespace UIv2 {}
namespace Util {
namespace SimpleFSM {}
namespace STM {}
}  // namespace Util

using namespace ::Engine;
using namespace ::Quillfen::Ads;
using namespace ::Quillfen::BuildTools;
using namespace ::Quillfen::Core;
using namespace ::Quillfen::Core::AnalyticsV2;
using namespace ::Quillfen::Core::Audio;
using namespace ::Quillfen::Statics;
using namespace ::Quillfen::UI;
using namespace ::Quillfen::UI::Util;
using namespace ::Quillfen::UIv2;
using namespace ::Quillfen::Util;
using namespace ::Quillfen::Util::SimpleFSM;
using namespace ::Quillfen::Util::STM;

}  // namespace Quillfen
