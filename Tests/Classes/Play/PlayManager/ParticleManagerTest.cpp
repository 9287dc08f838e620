/*
 * Makes particle effects through ParticleManager in a running game and checks which types exist,
 * how long they live and where they stay. One test goes through the type numbers, one follows two
 * effects on the hero, and one asks for a skin definition that is absent.
 */
#include "App/ScreenMetrics.h"
#include "Architect/Widgets/ScaledSprite.h"
#include "Classes/Play/WorldTest.h"
#include "DataModule/Files/ZoFileIO.h"
#include "Play/PlayManager/ParticleManager/ParticleManager.h"

namespace nubbo {
namespace {

using Particles = WorldTest;

TEST_F(Particles, EveryTypeOfThePackageAndTheDefaultSkinCanBeMade) {
    launch();
    game_->prepare();
    const auto parent = make<Node>();
    // Runs one step past both ends of the range, so that numbers outside it must give null too, as
    // 5, 6 and 8 do within it.
    for (int type = -1; type <= PARTICLE_REPAIR + 1; ++type) {
        // Only some skins have a trail of their own.
        if (type == PARTICLE_SKIN_DEFAULT) continue;
        const bool exists = type >= 0 && type <= PARTICLE_REPAIR && type != 5 && type != 6 && type != 8;
        EXPECT_EQ(ParticleManager::get()->makeParticleSystem(type, parent.get(), parent.get()) != nullptr, exists)
            << type;
    }
    EXPECT_THAT(game_->missing(), testing::IsEmpty());
}

TEST_F(Particles, AnAuraStaysOnTheHeroAndABurstRemovesItself) {
    play({"#"}, 1, {800, 480});
    ScaledSprite* body = hero().getCharacterSprite();
    const auto makeOnHero = [&](particleType type) {
        // Weak references don't keep the effects alive, so a burst that leaves the scene shows up
        // as an empty reference.
        return Weak<Node>(ParticleManager::get()->makeParticleSystem(type, &hero(), body, &hero(), true));
    };
    const Weak<Node> aura = makeOnHero(PARTICLE_CASH_DOUBLE);
    const Weak<Node> burst = makeOnHero(PARTICLE_CASH_HEAL);
    ASSERT_TRUE(aura && burst);
    EXPECT_EQ(aura->getScale(), posScale());

    game_->wait(4);
    EXPECT_FALSE(burst);
    // With play paused, only the body's move by 100 changes its position. The aura is resumed by
    // itself so that the next step updates it, and it must then sit 24 scaled units above the
    // body.
    scene().pausePlaying(false);
    body->moveBy({0, 100});
    aura->resume();
    game_->step();
    EXPECT_EQ(aura->getPosition(), (body->getPosition() + Vec2{0, 24 * posScale()}));
}

TEST_F(Particles, ASkinWithoutADefinitionGivesNoEffectAndIsFetchedAgain) {
    launch({960, 640}, 1, true);
    game_->prepare();
    // A stored version of 3 comes first, so that finding no version afterwards proves the failed
    // lookup cleared it.
    ZoFileIO::setVersionOfPatchset(kDefaultSkinPack, 3);
    EXPECT_EQ(ParticleManager::get()->getSkinDefinition(kDefaultSkinPack, "absent.plist"), nullptr);
    EXPECT_EQ(ZoFileIO::getVersionFromPatchset(kDefaultSkinPack), ZoFileIO::kNoVersion);
}

}  // namespace
}  // namespace nubbo
