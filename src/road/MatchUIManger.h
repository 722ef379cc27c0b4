#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "road/RoadRun.h"

namespace gb {

class Animator;
class GameObject;
class Image;
class Text;
struct Sprite;

// The battle's head-up display and the root of the windows opened during a battle: counts the run's coins,
// score, seconds and distance and shows them (only while the run is played), paces the gun sound, picks
// the road backdrop of the level's chapter, holds the revive allowances the end-of-run windows read, and offers pause
// and play-again.
class MatchUIManger : public Component {
public:
    static constexpr float kDistancePerRoadUnit = 0.005f;
    static constexpr float kCoinFlight = 0.45f;
    // The burst of coins and sparkles where a coin is picked up.
    static constexpr const char* kCoinBurst = "Effects/CoinBurst";
    // The size of the figures on the top bar; a long figure is drawn smaller to stay inside its box.
    static constexpr float kFigureFontSize = 40;

    // The display of the loaded battle, or null.
    static MatchUIManger* inst() { return sInst.get(); }

    struct Widgets {
        Text* distanceText = nullptr;
        Text* timeText = nullptr;
        Text* dollorCountText = nullptr;
        Text* scoreText = nullptr;
        Text* diffcultCount = nullptr;
        Image* blood = nullptr;
        Image* bloodtiao = nullptr;
        GameObject* timeStripParent = nullptr;
        GameObject* zanting = nullptr;   // the pause section, shown while paused from it
        GameObject* coinIcon = nullptr;  // where collected coins fly to
        std::vector<GameObject*> scenes;
    };
    void setWidgets(const Widgets& widgets);

    int score() const { return mNumbers.score; }
    void setScore(int value);
    int coinCount() const { return mNumbers.coinCount; }
    void setCoinCount(int value);
    float distance() const { return mNumbers.distance; }
    void setDistance(float value) { mNumbers.distance = value; }
    float times() const { return mNumbers.times; }

    // The run's numbers and revive allowances, as the end-of-run windows read and spend them.
    RunNumbers& numbers() { return mNumbers; }
    int movieRelifeCount() const { return mNumbers.movieRelifeCount; }
    void setMovieRelifeCount(int count) { mNumbers.movieRelifeCount = count; }
    int diamondRelifeCount() const { return mNumbers.diamondRelifeCount; }
    void setDiamondRelifeCount(int count) { mNumbers.diamondRelifeCount = count; }
    int continueMatchIndex() const { return mNumbers.continueMatchIndex; }
    void setContinueMatchIndex(int index) { mNumbers.continueMatchIndex = index; }
    // Digit art of the revive countdown.
    const std::vector<const Sprite*>& numberSprites() const { return mNumberSprites; }
    void setNumberSprites(std::vector<const Sprite*> sprites) { mNumberSprites = std::move(sprites); }
    bool isChinese() const { return mIsChinese; }
    bool zantingOpen() const { return mZantingOpen; }

    Image* bloodtiao() const { return mBloodtiao.get(); }
    // World y of the lower edge of the display's top widgets (the health bar under the top bar).
    float viewTop() const;
    GameObject* timeStripParent() const { return mTimeStripParent.get(); }

    // The pause section: pauses (only from driving or the boss fight) / resumes to the state paused from.
    void zantingjiemianOpen(Animator* animator);
    void zantingjiemianClose(Animator* animator);
    // Pauses and opens the window "Pause".
    void ClickPause();
    // The pause section's resume.
    void ClickResume() { zantingjiemianClose(nullptr); }
    // Play again: with a life left, spends it and reloads the battle with the same level.
    void ClickMain();
    // Back to the menu.
    void ClickReturn();

    void awake() override;
    void start() override;
    void update(float dt) override;
    // Every way out of a battle unloads its display: what the run took from the road's pool goes back, so the
    // next scene starts without the enemies, bullets and pickups of this one.
    void onDestroy() override;

private:
    static Handle<MatchUIManger> sInst;

    static bool Counting();
    void FlyCoin();
    void ChooseBackdrop();
    void PauseKeys();
    void ShowReadouts();

    Handle<Text> mDistanceText;
    Handle<Text> mTimeText;
    Handle<Text> mDollorCountText;
    Handle<Text> mScoreText;
    Handle<Text> mDiffcultCount;
    Handle<Image> mBlood;
    Handle<Image> mBloodtiao;
    Handle<GameObject> mTimeStripParent;
    Handle<GameObject> mZanting;
    Handle<GameObject> mCoinIcon;
    std::vector<Handle<GameObject>> mScenes;
    std::vector<const Sprite*> mNumberSprites;
    RunNumbers mNumbers;
    bool mIsChinese = false;
    bool mZantingOpen = false;
    float mShootTime = 0.1f;
    float mShootTimes = 0;
};

}  // namespace gb
