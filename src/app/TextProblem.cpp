/*
 * Gives each kind of label problem a short lower-case name.
 */
#include "app/TextProblem.h"

namespace gb {

const char* TextProblem::kindName(Kind kind) {
    switch (kind) {
        case Kind::Overflow:
            return "overflow";
        case Kind::Empty:
            return "empty";
        case Kind::Placeholder:
            return "placeholder";
        case Kind::Glyph:
            return "missing glyph";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

}  // namespace gb
