#pragma once

#include <string>
#include <vector>

namespace gb {

// A sound as mono samples in [-1, 1].
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;

    float duration() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace gb
