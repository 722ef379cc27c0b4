/*
 * Holds the process-wide hooks, which start out empty.
 */
#include "progression/PauseWindowLink.h"

namespace gb {

PauseWindowLink::Hooks& PauseWindowLink::hooks() {
    static Hooks instance;
    return instance;
}

}  // namespace gb
