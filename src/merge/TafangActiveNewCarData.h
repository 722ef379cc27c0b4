#pragma once

namespace gb {

// The car id just reached by a merge, written before the new-car panel opens.
class TafangActiveNewCarData {
public:
    static inline int newCarID = 0;
};

}  // namespace gb
