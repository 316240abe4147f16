#pragma once

#include <vector>

#include "skin/loaded_skin.h"
#include "skin/region.h"
#include "vocabulary/skin_message.h"

namespace tessarine::ui {

// The display state of the main window's messages lives in the loaded skin (it carries over a
// skin change); these functions change it. Each returns the area of the main window to repaint:
// the front end composes that area again (paintMainWindowArea) and shows it.

// Shows or hides a message and puts it back to frame 0 with no tick spent in it, so showing a
// shown message restarts its animation. Returns the message's shape.
skin::Region ShowMessage(skin::LoadedSkin& skin, skin::SkinMessage message, bool shown);

// The main window gained (lit) or lost (cleared) the keyboard focus: MsgFocus follows it.
skin::Region focusChanged(skin::LoadedSkin& skin, bool hasFocus);

// One tick of the main window's TickTime timer: every shown message of more than one frame
// spends a tick in its frame and, once it has spent the frame's Ticks (0 and 1 both mean one
// tick), steps to the next frame, after the last back to frame 0. Returns the messages whose
// frame changed, in number order; draw each with drawMessage.
std::vector<skin::SkinMessage> tickMessages(skin::LoadedSkin& skin);

// The rectangle around a message's shape, where its frames are drawn; empty without a shape.
skin::Rect messageArea(const skin::LoadedSkin& skin, skin::SkinMessage message);

}  // namespace tessarine::ui
