#pragma once

namespace gb {

// The art a rounded rectangle of the interface is drawn from, tinted with its colour. A panel rounded into a
// capsule is drawn as a bar, into a circle as a badge.
enum class FrameStyle { Panel, Button, Bar, Badge };

}  // namespace gb
