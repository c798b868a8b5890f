/*
 * Checks the order in which a ComponentPool hands out, recycles and frees its copies, and when two
 * text effects find their way back to it. MakePool builds a pool from an inactive probe or a
 * template and initializes it, which the tests rely on before their first Spawn. The probe writes
 * its spawn and despawn calls into a string, so the order of the hooks can be compared as text.
 */
#include "games/framework/pools/component_pool.h"

#include "engine/render/text_renderer.h"
#include "games/framework/effects/floating_combat_text.h"
#include "games/framework/effects/flying_text.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::Games {
namespace {

using testing::ElementsAre;

class PoolProbe final : public Engine::Component, public PoolEntity {
public:
    void OnSpawned(bool wasInPlay) override {
        // A fresh copy is expected to get this call while its object is still inactive;
        // "spawned-late" in the history would mean it was activated first.
        history += wasInPlay ? "recycled " : Owner().IsActive() ? "spawned-late " : "spawned ";
    }
    void OnDespawned() override { history += "despawned "; }

    std::string history;
};

REGISTER_COMPONENT(PoolProbe);

class ComponentPoolTest : public Testing::WorldTest {
protected:
    ComponentPool& MakePool(const std::string& prefab, int size, FnFreePoolEntity freeFn = {}) {
        LoadObjects(fmt::format(R"(
- {{name: Probe, active: false, PoolProbe: }}
- {{name: Pool, Canvas: , ComponentPool: {{poolPrefab: "{}", size: {}}}}})",
                                prefab, size));
        At<ComponentPool>("Pool").Initialize(std::move(freeFn));
        return At<ComponentPool>("Pool");
    }
};

TEST_F(ComponentPoolTest, HandsOutTheLastCopyFirstAndRecyclesTheOldestOnlyIfItMust) {
    ComponentPool& pool = MakePool("/Probe", 2);
    auto* first = pool.Spawn<PoolProbe>(false);
    auto* second = pool.Spawn<PoolProbe>(false);
    // With two copies, the first one handed out is the last sibling, index 1.
    EXPECT_EQ(first->Owner().SiblingIndex(), 1);
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_EQ(pool.Spawn(false), nullptr);
    // Both copies are out, so a forced spawn takes the one in play longest, which hears its
    // despawn before it is spawned again.
    EXPECT_EQ(pool.Spawn(true), first);
    EXPECT_EQ(first->history, "spawned despawned recycled ");

    pool.Despawn(*second);
    // Despawning a copy that is already stored must not call its hook again.
    pool.Despawn(*second);
    EXPECT_EQ(second->history, "spawned despawned ");
    EXPECT_FALSE(second->Owner().IsActive());
    EXPECT_EQ(pool.Spawn(false), second);
    EXPECT_FALSE(pool.CanSpawn());
}

TEST_F(ComponentPoolTest, FreesThoseInPlayFirstAndPassesOverCopiesThatAreGone) {
    std::vector<bool> stored;
    ComponentPool& pool = MakePool("/Probe", 3, [&](PoolEntity&, bool isStored) { stored.push_back(isStored); });
    pool.Spawn(false);
    pool.Spawn(false)->GetObject().Destroy();
    RunFrames();
    pool.Destroy();
    RunFrames();
    // Three copies, one of them destroyed in play, leave two calls: false for the one in play,
    // then true for the stored one.
    EXPECT_THAT(stored, ElementsAre(false, true));
}

TEST_F(ComponentPoolTest, AFlyingTextGoesBackOnceItHasFadedOut) {
    ComponentPool& pool = MakePool("template:games/framework/flying_text", 1);
    auto* text = pool.Spawn<Zorvik::FlyingText>(false);
    RunSeconds(1);
    EXPECT_TRUE(text->IsOn());
    text->Hide();
    RunFrames(2);
    // Hide starts a fade, so the copy is still taken two frames later and free half a second after
    // that.
    EXPECT_FALSE(pool.CanSpawn());
    RunSeconds(0.5f);
    EXPECT_TRUE(pool.CanSpawn());
}

TEST_F(ComponentPoolTest, APopupStartsWhereItIsPutAndDriftsAgainAfterRunningOutInAPause) {
    ComponentPool& pool = MakePool("template:games/framework/popup", 1);
    auto* popup = pool.Spawn(false)->GetObject().GetInChildren<FloatingCombatText>();
    RunSeconds(0.5f);
    popup->Owner().GetScene()->SetPaused(true);
    RunSeconds(1);
    popup->Owner().GetScene()->SetPaused(false);

    // The pool has one copy, so this succeeds only if the popup went back while the scene was
    // paused.
    ASSERT_TRUE(pool.Spawn(false));
    popup->SetWorldPosition({1, 2, 0});
    EXPECT_EQ(popup->Owner().Position2D(), Engine::Vec2(1, 2));
    RunSeconds(0.2f);
    EXPECT_GT(popup->Owner().Position().y, 2.1f);
}

}  // namespace
}  // namespace ZorvikVune::Games
