#pragma once

#include <stdexcept>

namespace gb {

// Raised by big-number division when the divisor is zero; what() is exactly "除零错误！".
class DivideByZeroError : public std::runtime_error {
public:
    DivideByZeroError() : std::runtime_error("除零错误！") {}
};

}  // namespace gb
