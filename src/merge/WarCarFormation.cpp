/*
 * Assigns war cars to numbered places and turns a number into a position. FreePlace collects the
 * numbers held through the manager's doors and returns the lowest gap, which Place can then
 * convert. Neither stores anything, so a place counts as held only while its door still refers to
 * the car.
 */
#include "merge/WarCarFormation.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "merge/Door.h"
#include "merge/TafangMyCar.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

// Column of each place of a row, middle first, then alternately left and right.
constexpr int kColumnOrder[WarCarFormation::kColumns] = {2, 1, 3, 0, 4};

}  // namespace

Vec2 WarCarFormation::Place(int index) {
    // Negative indices fall back to the front middle. Index 7 is column 3 of row 1, giving {216,
    // 270}; index 10 would start a third row.
    const int safe = index < 0 ? 0 : index;
    const int column = kColumnOrder[safe % kColumns];
    const int row = safe / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnPitch,
            kFrontRow + static_cast<float>(row) * kRowPitch};
}

int WarCarFormation::FreePlace(const TafangUIManager& manager, const Door& door) {
    std::vector<int> taken;
    for (const Handle<Door>& other : manager.doors) {
        if (!other || other.get() == &door || other->curDoorType != Door::DoorType::WarCar || !other->warCar) continue;
        if (const auto* car = other->warCar->getComponent<TafangMyCar>()) taken.push_back(car->place);
    }
    // Places 0, 1 and 3 taken give 2. There is no upper limit, so the search always ends with a
    // number.
    int place = 0;
    while (std::find(taken.begin(), taken.end(), place) != taken.end()) ++place;
    return place;
}

}  // namespace gb
