#pragma once

namespace gb {

class GameObject;
class Resources;

// Builds the battle strip's pooled templates: the war car "TafangMyCar", its bullets "TafangMyCar/bullet1" to
// "TafangMyCar/bullet20", the enemies "AI1", "AI2", "AI3" and "Tafang_Oil", the missile "TafangMissile", the
// hit effect "AttackedEft" and the explosions "Effects/TafangBlast" and "Effects/TafangBlast_Oil".
class BattleStripTemplates {
public:
    static void registerAll(Resources& resources);
    // Gives every child of the scene's "AIBorns" object an enemy spawner, and keeps bullets from meeting each
    // other in the current engine's trigger contacts. Called by the merge scene's builder.
    static void attachSpawners(GameObject& aiBornsParent);
};

}  // namespace gb
