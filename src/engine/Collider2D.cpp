/*
 * Puts the collider into the current engine's physics on enable and takes it out on disable.
 */
#include "engine/Collider2D.h"

#include "engine/Engine.h"
#include "engine/Physics2D.h"

namespace gb {

void Collider2D::onEnable() {
    Engine::current().physics().add(*this);
}

void Collider2D::onDisable() {
    Engine::current().physics().remove(*this);
}

}  // namespace gb
