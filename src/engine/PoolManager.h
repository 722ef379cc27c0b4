#pragma once

namespace gb {

class PoolManager {};

}  // namespace gb
