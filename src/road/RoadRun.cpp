/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "road/RoadRun.h"

namespace gb {

RoadRun::Hooks& RoadRun::hooks() {
    static Hooks instance;
    return instance;
}

}  // namespace gb
