/*
 * Takes damage off the shield first, hands what is left over to the armor, and shows both through
 * animator layers, the shield's transparency and the height of the health bar. TakeDamage goes
 * through UpdateShield and then UpdateArmor, which set the layer weights at once; while a value is
 * low, EachFrame writes a pulse over them. WhenCreated has to come before the first Reset, as it
 * doubles the maxima and notes the bar's full height.
 */
#include "games/shooter/ship/player_health.h"

namespace VozarIzudo {
namespace {

// Of the ship's animator.
constexpr int kShieldStateLayer = 1;
constexpr int kArmorLookLayer = 3;
constexpr int kShieldLookLayer = 4;

// In the viewport: the band along the bottom, and the width of its zones at the left, in the middle and at the right.
// The ship's room keeps its middle 0.09 above the bottom and 0.09 inside the sides, so a full tilt reaches each zone.
constexpr float kCheatBandHeight = 0.12f;
constexpr float kCheatZoneWidth = 0.12f;

}  // namespace

REGISTER_COMPONENT(PlayerHealth);

void PlayerHealth::Protection::Describe(Schema<Protection>& schema) {
    schema.Field("max", &Protection::max)
        .Field("curve", &Protection::curve)
        .Field("pulseFreq", &Protection::pulseFreq)
        .Field("pulseThresh", &Protection::pulseThresh);
}

void PlayerHealth::Protection::Add(float delta) {
    // Tested before the change, so the timer stands at 0 when the value first falls into the low
    // range, and runs on through further changes within it.
    if (Fraction() > pulseThresh) {
        pulseTimer = 0;
    }
    value = Engine::Clamp(value + delta, 0, max);
}

// It quickens as the value falls, up to four times the base frequency.
float PlayerHealth::Protection::AdvancePulse(float depth) {
    pulseTimer += Engine::Time::Delta();
    const float hertz = pulseFreq / std::max(Fraction(), 0.25f);
    // With a threshold of 0.33 and a depth of 0.5 the curve's input swings between 0.67 and 1. It
    // starts at 0.67, which is where Weight() stood at the threshold, so the look does not jump.
    return curve.Evaluate(1 - pulseThresh * depth * (std::cos(2 * Engine::kPi * hertz * pulseTimer) + 1));
}

void PlayerHealth::Describe(Schema<PlayerHealth>& schema) {
    schema.Base<Pausable>()
        .Field("armor", &PlayerHealth::_armor)
        .Field("shield", &PlayerHealth::_shield)
        .Field("structurePoints", &PlayerHealth::_structurePoints)
        .Field("playerAnimator", &PlayerHealth::_playerAnimator)
        .Field("shieldRenderer", &PlayerHealth::_shieldRenderer)
        .Field("shieldObject", &PlayerHealth::_shieldObject)
        .Field("healthBar", &PlayerHealth::_healthBar)
        .Operation("OnPlayerShieldAnimatedOut", &PlayerHealth::OnPlayerShieldAnimatedOut);
}

void PlayerHealth::ActivateDebugPower(Vec3 viewportPosition) {
    if (viewportPosition.y > kCheatBandHeight) {
        return;
    }
    // Each side zone toggles its own cheat and switches the other off; between the zones, as at x
    // = 0.3, nothing happens.
    if (viewportPosition.x < kCheatZoneWidth) {
        _recycleHealth = !_recycleHealth;
        _invulnerable = false;
    } else if (viewportPosition.x > 1 - kCheatZoneWidth) {
        _invulnerable = !_invulnerable;
        _recycleHealth = false;
    } else if (std::abs(viewportPosition.x - 0.5f) < kCheatZoneWidth / 2) {
        Broadcast(Message::kSkipToNextWave);
    }
}

void PlayerHealth::TakeDamage(float damage) {
    const float overflow = UpdateShield(_invulnerable ? 0 : -damage);
    const float structurePoint = _armor.max / static_cast<float>(_structurePoints);
    // The remainder carries over to later hits. With a maximum of 200 and 4 points, a point is 50:
    // an overflow of 120 on a count of 0 broadcasts twice and leaves 20.
    for (_structureDamage += overflow; _structureDamage >= structurePoint; _structureDamage -= structurePoint) {
        Broadcast(Message::kPlayerTakeDamage);
        Broadcast(Message::kTriggerShake);
    }
    if (overflow > 0) {
        UpdateArmor(-overflow);
    }
}

float PlayerHealth::UpdateShield(float delta) {
    const float before = _shield.value;
    _shield.Add(delta);
    // A reaction needs some shield both before and after; a gain from 0 or a loss to 0 reaches the
    // animator through _shielded in EachFrame.
    if (before > 0 && _shield.value > 0 && _shield.value != before && !ShieldStateIs("Shield_Off")) {
        (_shield.value > before ? _shieldIncreased : _shieldDecreased).Set(true);
    }
    _playerAnimator->SetLayerWeight(kShieldLookLayer, _shield.Weight());
    // At 0 the object is not hidden here, which leaves it in view for OnPlayerShieldAnimatedOut to
    // put away.
    if (_shield.value > 0) {
        SetLayer(*_shieldObject, "PlayerShield");
    }
    _shieldRenderer->SetAlpha(_shield.Fraction());
    // A shield of 30 that loses 50 gives 20; a gain gives 0.
    return std::max(0.0f, -(before + delta));
}

void PlayerHealth::UpdateArmor(float delta) {
    if (_invulnerable) {
        delta = std::max(delta, 0.0f);
    }
    _armor.Add(delta);
    if (delta != 0) {
        (delta > 0 ? _pleased : _hurt).Set();
    }
    // Refilled before the bar and the layer are set, so neither shows it empty.
    if (_recycleHealth && _armor.value <= 0) {
        _armor.value = _armor.max;
    }
    Vec3 scale = _healthBar->LocalScale();
    scale.y = _startingHealthScale * _armor.Fraction();
    _healthBar->SetLocalScale(scale);
    _playerAnimator->SetLayerWeight(kArmorLookLayer, _armor.Weight());
}

void PlayerHealth::Reset() {
    _structureDamage = 0;
    _armor.value = _armor.max;
    _shield.value = 0;
    _healthBar->SetActive(true);
    SendToLimbo(*_shieldObject);
    UpdateArmor(0);
    UpdateShield(0);
}

void PlayerHealth::OnPauseGame() {
    _playerAnimator->SetSpeed(0);
}

void PlayerHealth::OnResumeGame() {
    _playerAnimator->SetSpeed(1);
}

void PlayerHealth::WhenCreated() {
    _shielded = _playerAnimator->Bool("shield");
    _shieldIncreased = _playerAnimator->Bool("shield_increase");
    _shieldDecreased = _playerAnimator->Bool("shield_decrease");
    _pleased = _playerAnimator->Trigger("react_positive");
    _hurt = _playerAnimator->Trigger("react_negative");
    // Has to be read before UpdateArmor first scales the bar.
    _startingHealthScale = _healthBar->LocalScale().y;
    _armor.max *= 2;
    _shield.max *= 2;
    Owner().SetActive(false);
}

void PlayerHealth::EachFrame() {
    _shielded.Set(_shield.value > 0);
    if (_armor.IsLow()) {
        _playerAnimator->SetLayerWeight(kArmorLookLayer, _armor.AdvancePulse(0.5f));
    }
    if (_shield.IsLow()) {
        _playerAnimator->SetLayerWeight(kShieldLookLayer, _shield.AdvancePulse(1));
    }
}

// Looks at the value again, as the shield may have been refilled in the meantime.
void PlayerHealth::OnPlayerShieldAnimatedOut() {
    SetLayer(*_shieldObject, _shield.value > 0 ? "PlayerShield" : "Limbo");
}

bool PlayerHealth::ShieldStateIs(std::string_view name) const {
    return _playerAnimator->IsInState(name, kShieldStateLayer);
}

}  // namespace VozarIzudo
