/*
 * Shifts the obstacle by the road's own step for the frame; roadSpeed() is already a distance, so
 * dt is not applied again.
 */
#include "road/ObstacleMove.h"

#include "engine/Transform.h"
#include "road/HeroManager.h"
#include "road/Road.h"

namespace gb {

void ObstacleMove::update(float /*dt*/) {
    using State = HeroManager::GameState;
    const State state = HeroManager::CurrentState();
    if (state == State::PAUSE || state == State::GAMEOVER || state == State::SUCCESS || state == State::RELIFE) return;
    if (Road* road = Road::Inst()) transform().translate({0, -road->roadSpeed()});
}

}  // namespace gb
