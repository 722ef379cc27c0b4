#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gb {

// The localised texts of the loaded language table by key. Before a table is loaded every text is empty.
class GetLanguage {
public:
    // The keys of all localised texts; each stands for the language field of the same name ("or" for or_).
    enum class LanguageTextEnum {
        touch = 0,
        bag = 1,
        store = 2,
        weapon = 3,
        upgrade = 4,
        info = 5,
        achieve = 6,
        setting = 7,
        fight = 8,
        accept = 9,
        claim = 10,
        reward = 11,
        cangku = 12,
        use = 13,
        buy = 14,
        repair = 15,
        complete = 16,
        hurt = 17,
        danjia = 18,
        naijiu = 19,
        speed = 20,
        mainGun = 21,
        subGun = 22,
        upEnergeTime = 23,
        downEnergeTime = 24,
        myInfo = 25,
        shadishu = 26,
        baotou = 27,
        baotouLv = 28,
        jiluDate = 29,
        danchangShadi = 30,
        baotouLianji = 31,
        story = 32,
        kefu = 33,
        freeGold = 34,
        moveSpeed = 35,
        slow = 36,
        fast = 37,
        volume = 38,
        buyAllGuns = 39,
        yuanjia = 40,
        retry = 41,
        resume = 42,
        exit = 43,
        riqi = 44,
        renwujiangli = 45,
        zongjiangli = 46,
        renwuwancheng = 47,
        siwang = 48,
        jixuciguanqia = 49,
        congtouzailai = 50,
        tips = 51,
        zombieNotMove = 52,
        restore = 53,
        getGold = 54,
        freeResurrection = 55,
        sound = 56,
        music = 57,
        score = 58,
        continued = 59,
        back = 60,
        moreGame = 61,
        options = 62,
        freeCoins = 63,
        play = 64,
        selectLevel = 65,
        youHave = 66,
        noGold = 67,
        whatchAD = 68,
        watch = 69,
        mainMenu = 70,
        earned = 71,
        bestScore = 72,
        crashed = 73,
        free = 74,
        cancel = 75,
        ranking = 76,
        trophies = 77,
        reviews = 78,
        buyCoin = 79,
        onceBuy = 80,
        save = 81,
        waiting = 82,
        coin = 83,
        removeAD = 84,
        mission = 85,
        freeCoins2 = 86,
        or_ = 87,
        toBeContinued = 88,
        Resurrection = 89,
        easy = 90,
        normal = 91,
        hard = 92,
        used = 93,
        level = 94,
        missile = 95,
        prop = 96,
        gun = 97,
        character = 98,
        killZombie = 99,
        continuousKillZombie = 100,
        wreckDrum = 101,
        killAllZombies = 102,
        onlyUseGun = 103,
        moreBloodSuccess = 104,
        useBloodBag = 105,
        useMissile = 106,
        wreckCar = 107,
        getBox = 108,
        returnd = 109,
        chapter = 110,
        endLess = 111,
        completeReward = 112,
        firstCompleteReward = 113,
        allStarCompleteReward = 114,
        killReward = 115,
        summary = 116,
        needScore = 117,
        needTime = 118,
        next = 119,
        needStar = 120,
        developing = 121,
        life = 122,
        magnet = 123,
        travelDistance = 124,
        travelGet = 125,
        destroyCars = 126,
        getsprintEffect = 127,
        killBOSS = 128,
        get = 129,
        geted = 130,
        ok = 131,
        failedName = 132,
        failedNameNull = 133,
        minganci = 134,
        failedNameHave = 135,
        failedNameNetwork = 136,
        max = 137,
        renameTip = 138,
        enterName = 139,
        me = 140,
        career = 141,
        endless = 142,
        leaderboards = 143,
        objectives = 144,
        dailyObjectives = 145,
        gift = 146,
        dailyGift = 147,
        vibrate = 148,
        commander = 149,
        giftCode = 150,
        diamond = 151,
        energy = 152,
        skill = 153,
        name = 154,
        fullBlood = 155,
        noEnergy = 156,
        buyEnergy = 157,
        useTime = 158,
        pause = 159,
        relive = 160,
        noCrystal = 161,
        showAD = 162,
        getCrystal = 163,
        distance = 164,
        total = 165,
        noDiamond = 166,
        freeDiamond = 167,
        sensitivity = 168,
        pleaseHaveCar = 169,
        doubleCoin = 170,
        weaponUpgrade = 171,
        addLife = 172,
        speedUp = 173,
        doubleMoney = 174,
        loading = 175,
        km = 176,
    };
    static constexpr int kKeyCount = 177;

    static GetLanguage& GetInst();

    bool isInit() const { return mIsInit; }
    void setIsInit(bool isInit) { mIsInit = isInit; }
    // The key asked last.
    LanguageTextEnum languageTextEnum() const { return mLanguageTextEnum; }

    // True once a language table was loaded.
    static bool HasTable();

    // Remembers the key and gives its text in the loaded table: empty before a table is loaded, for an empty
    // table (logged), for a key outside the enumeration (logged) and for the keys that have no text
    // (travelDistance, travelGet, destroyCars, getsprintEffect, killBOSS, endless).
    std::string SetLanguage(LanguageTextEnum member);

    // The key's member name in the language files ("or" for or_); empty outside the enumeration.
    static std::string_view KeyName(LanguageTextEnum member);

private:
    GetLanguage() = default;

    static std::unique_ptr<GetLanguage> inst;

    bool mIsInit = true;
    LanguageTextEnum mLanguageTextEnum = LanguageTextEnum::touch;
};

}  // namespace gb
