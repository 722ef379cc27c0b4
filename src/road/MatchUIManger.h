#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"

namespace gb {

class Animator;
class GameObject;
class Image;
class Text;
struct Sprite;

// The battle's head-up display and the root of the windows opened during a battle: counts the run's coins,
// score, seconds and distance and shows them (the timers stop in PAUSE and RELIFE), paces the gun sound, picks
// the road backdrop, holds the revive allowances the end-of-run windows read, and offers pause and play-again.
class MatchUIManger : public Component {
public:
    static constexpr float kDistancePerRoadUnit = 0.005f;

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
        std::vector<GameObject*> scenes;
    };
    void setWidgets(const Widgets& widgets);

    int score() const { return mScore; }
    void setScore(int value);
    int coinCount() const { return mDollorCount; }
    void setCoinCount(int value);
    float distance() const { return mDistance; }
    void setDistance(float value) { mDistance = value; }
    float times() const { return mTimes; }

    int movieRelifeCount() const { return mMovieRelifeCount; }
    void setMovieRelifeCount(int count) { mMovieRelifeCount = count; }
    int diamondRelifeCount() const { return mDiamondRelifeCount; }
    void setDiamondRelifeCount(int count) { mDiamondRelifeCount = count; }
    int continueMatchIndex() const { return mContinueMatchIndex; }
    void setContinueMatchIndex(int index) { mContinueMatchIndex = index; }
    // Digit art of the revive countdown.
    const std::vector<const Sprite*>& numberSprites() const { return mNumberSprites; }
    void setNumberSprites(std::vector<const Sprite*> sprites) { mNumberSprites = std::move(sprites); }
    bool isChinese() const { return mIsChinese; }
    bool zantingOpen() const { return mZantingOpen; }

    Image* bloodtiao() const { return mBloodtiao.get(); }
    GameObject* timeStripParent() const { return mTimeStripParent.get(); }

    // The pause section: pauses (only from driving or the boss fight) / resumes to the state paused from.
    void zantingjiemianOpen(Animator* animator);
    void zantingjiemianClose(Animator* animator);
    // Pauses and opens the window "Pause".
    void ClickPause();
    // Play again: with a life left, spends it and reloads the battle with the same level.
    void ClickMain();
    // Back to the menu.
    void ClickReturn();

    void awake() override;
    void start() override;
    void update(float dt) override;

private:
    static Handle<MatchUIManger> sInst;

    void ShowReadouts();

    Handle<Text> mDistanceText;
    Handle<Text> mTimeText;
    Handle<Text> mDollorCountText;
    Handle<Text> mScoreText;
    Handle<Text> mDiffcultCount;
    Handle<Image> mBlood;
    Handle<Image> mBloodtiao;
    Handle<GameObject> mTimeStripParent;
    std::vector<Handle<GameObject>> mScenes;
    std::vector<const Sprite*> mNumberSprites;
    int mMovieRelifeCount = 1;
    int mDiamondRelifeCount = 2;
    int mContinueMatchIndex = 0;
    int mDollorCount = 0;
    int mScore = 0;
    bool mIsChinese = false;
    bool mZantingOpen = false;
    float mDistance = 0;
    float mTimes = 0;
    float mShootTime = 0.1f;
    float mShootTimes = 0;
};

}  // namespace gb
