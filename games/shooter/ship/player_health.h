#pragma once

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "games/shooter/context.h"

namespace VozarIzudo {

// The ship's shield, the armor behind it, and how both look. Each structure point of armor that is lost costs the ship
// some of its weapons. It keeps the ship out of sight until the game starts.
class PlayerHealth final : public Pausable {
public:
    static void Describe(Schema<PlayerHealth>& schema);

    float Armor() const { return _armor.value; }
    float MaxArmor() const { return _armor.max; }
    float Shield() const { return _shield.value; }
    float MaxShield() const { return _shield.max; }

    // The two cheats, which are never on together.
    bool IsInvulnerable() const { return _invulnerable; }
    bool IsRecyclingHealth() const { return _recycleHealth; }

    // What a cheat does depends on where along the bottom of the viewport the ship is.
    void ActivateDebugPower(Vec3 viewportPosition);

    void TakeDamage(float damage);

    // Gives the part of a loss that the shield could not take.
    float UpdateShield(float delta);
    void UpdateArmor(float delta);

    // Full armor and no shield.
    void Reset();

    void OnPauseGame() override;
    void OnResumeGame() override;

private:
    // Armor or shield. As it runs out, a layer of the animator shows more and more, and at last pulses.
    struct Protection {
        static void Describe(Schema<Protection>& schema);

        float Fraction() const { return value / max; }
        void Add(float delta);

        // The layer's weight. `depth` is how far a pulse takes it back toward the look of being whole.
        float Weight() const { return curve.Evaluate(1 - Fraction()); }
        bool IsLow() const { return value > 0 && Fraction() <= pulseThresh; }
        float AdvancePulse(float depth);

        // Doubled when the ship is created.
        float max = 100;

        // From what is missing, 0 to 1, to the layer's weight.
        Engine::Curve curve = Engine::Curve::Linear({{0, 0}, {1, 1}});
        float pulseFreq = 0.5f;
        float pulseThresh = 0.33f;

        float value = 0;
        float pulseTimer = 0;
    };

    void WhenCreated() override;
    void EachFrame() override;
    void OnPlayerShieldAnimatedOut();
    bool ShieldStateIs(std::string_view name) const;

    Protection _armor;
    Protection _shield;
    int _structurePoints = 4;
    Ref<Engine::Animator> _playerAnimator;
    Engine::AnimatorValue<bool> _shielded;
    Engine::AnimatorValue<bool> _shieldIncreased;
    Engine::AnimatorValue<bool> _shieldDecreased;
    Engine::AnimatorTrigger _pleased;
    Engine::AnimatorTrigger _hurt;
    Ref<Engine::Renderer> _shieldRenderer;
    Ref<Object> _shieldObject;

    // Its height is scaled by the armor that is left.
    Ref<Object> _healthBar;

    float _structureDamage = 0;
    float _startingHealthScale = 1;
    bool _invulnerable = false;
    bool _recycleHealth = false;
};

}  // namespace VozarIzudo
