#pragma once

// The interface kit: all that a view is written with. A view is a short description, parents before children:
//
//     void BuildRestPopup(Node& root) {
//         auto& view = root.Add<RestPopupView>();
//         auto popup = kit::Popup(root, "Rest here?");
//         view.TMP_Desc = kit::Body(popup.content);
//
//         auto line = kit::Row(popup.content);
//         kit::Icon(line, "heart");
//         view._health = kit::Bar(line, kit::Tone::Positive).Wide();
//
//         view.BTN_Confirm = kit::Button(popup.footer, "BTN_Confirm", "Rest", kit::Tone::Positive);
//         view.GO_New = kit::RedDot(popup.frame).Hidden();
//         view.BTN_Close = popup.close;
//     }
//
// Every maker gives a `Element`, which places itself and converts to whatever `Ref` the view's field is.

#include "content/kit/ui/Controls.h"
#include "content/kit/ui/Frames.h"
#include "content/kit/ui/Icons.h"
#include "content/kit/ui/Indicators.h"
#include "content/kit/ui/Labels.h"
#include "content/kit/ui/Layouts.h"
#include "content/kit/ui/Skin.h"
