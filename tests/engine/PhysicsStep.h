#pragma once

namespace gb::test {

// The frame length the physics tests step by.
inline constexpr float kDt = 0.02f;

}  // namespace gb::test
