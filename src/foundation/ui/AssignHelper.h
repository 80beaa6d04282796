#pragma once

#include "foundation/ui/UIBase.h"

/// Remembers the one view whose fields are being assigned.
namespace Quillfen::UIv2::AssignHelper {

/// Replaces the mounted view. Null logs an error and gives false.
bool MountUI(IClickEventable* script);
/// Does nothing unless it is the mounted one.
void UnmountUI(const IClickEventable* script);
IClickEventable* MountedScript();

}  // namespace Quillfen::UIv2::AssignHelper
