#include "foundation/debug/Authoring.h"

namespace Quillfen::Util::SelectIconUtil {

// The running game shows no icons on its nodes.

void SetIcon(Node& /*node*/, LabelIcon /*icon*/) {}

void SetIcon(Node& /*node*/, Icon /*icon*/) {}

void SetIcon(Node& /*node*/, std::string_view /*contentName*/) {}

void SetIconForObject(Node& /*node*/, const TexturePtr& /*icon*/) {}

void RemoveIcon(Node& /*node*/) {}

}  // namespace Quillfen::Util::SelectIconUtil
