#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/Scriptables/BoosterItemScriptable.h"
#include "Game/Profile/TokensType.h"

/// The base of every booster that costs a token.
class Powerup : public Component {
public:
    /// Takes true when the effect has run, false when it could not act.
    using OnUsed = std::function<void(bool)>;

    /// A token has been spent, and the effect is about to start.
    static inline Event<Powerup&> OnClickedPowerup;
    /// The effect of that kind acts, and calls back exactly once.
    static inline Event<Powerup&, OnUsed> OnUsePowerup;
    static inline Event<Powerup&> OnPowerupUsed;

    TokensType boosterType = TokensType::None;
    BoosterDefinition boosterDataSO;

    template <class Kind> bool Is() const { return dynamic_cast<const Kind*>(this) != nullptr; }
    /// How many the player holds.
    int Tokens() const;
    bool IsUnlocked() const;

protected:
    void SpendToken() const;
};

class IBoosterInfomation {
public:
    virtual ~IBoosterInfomation() = default;
    virtual void InitializeBooster(Powerup& powerup) = 0;
};
