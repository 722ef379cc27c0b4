#include "engine/Physics2D.h"

namespace gb {

void Physics2D::simulate(float /*dt*/) {}

}  // namespace gb
