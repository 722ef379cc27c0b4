#pragma once

#include <cstddef>
#include <vector>

namespace gb {

class Component;

// The numbers of the component classes (see ComponentCast::classIndex) that are of one type: the type itself, a
// class derived from it or one that mixes it in. A class is learnt from any component of it, once.
class ClassMatches {
public:
    using Test = bool (*)(const Component&);

    explicit ClassMatches(Test test) : mTest(test) {}

    // Learns whether the component's class, numbered cls, is of the type, unless it is known already.
    void learn(std::size_t cls, const Component& component);
    const std::vector<std::size_t>& classes() const { return mClasses; }

private:
    Test mTest;
    std::vector<bool> mLearnt;
    std::vector<std::size_t> mClasses;
};

}  // namespace gb
