#pragma once

namespace gb {

// The art a rounded rectangle of the interface is drawn from, tinted with its colour.
enum class FrameStyle { Panel, Button, Bar, Badge };

}  // namespace gb
