#pragma once

namespace gb {

class Resources;

// The template of the car-change window "UI/ChangeCar": a paged strip with one row per car of the cars table.
class ChangeCarBuilder {
public:
    static void registerTemplates(Resources& resources);
};

}  // namespace gb
