/*
 * Runs particle systems from small property lists and checks them by their particle count and by
 * the ink they leave in a picture. A test adds a system at (400, 300), steps the director at 60
 * frames to the second, and then measures the last shot. Settings that a test leaves out take
 * their defaults.
 */
#include "Engine/ContentTest.h"
#include "Files/PropertyList.h"
#include "Particles/ParticleSystem.h"

namespace engine {
namespace {

class ParticleSystemTest : public PictureTest {
protected:
    ParticleSystem* add(const std::map<std::string, std::string>& keys) {
        const auto definition = PropertyList::parse(asBytes(dictionary(keys)));
        return place(make<ParticleSystem>(*definition, Texture::fromImage("dot", plainImage(4, 4, Rgba{}))),
                     {400, 300});
    }

    // Takes a fresh shot, which later calls to findInk and pixelAt in the same test go on to
    // measure.
    void expectInkAround(Vec2 centre, float tolerance = 1) {
        shoot();
        EXPECT_NEAR(findInk().centre().x, centre.x, tolerance);
        EXPECT_NEAR(findInk().centre().y, centre.y, tolerance);
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndLeavesAfterItsLastParticle) {
    // The system removes itself during this test, so a weak pointer is needed to see it go. At 40
    // a second, 0.51 seconds give 20 particles, the last born near 0.5 seconds and dead near 1.5.
    // The checks fall at 0.75 seconds, at 1.42 with the system still there, and at 1.58 with it
    // gone.
    const Weak<ParticleSystem> system = add({{"emissionRate", "40"}, {"duration", "0.51"}, {"life", "1"}});
    system->setAutoRemove(true);
    step(45);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 20);
    step(40);
    ASSERT_TRUE(system);
    step(10);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, AnEndlessSystemKeepsItsCountUntilItIsStopped) {
    ParticleSystem* system = add({{"maxParticles", "30"}, {"life", "0.5"}});
    step(200);
    EXPECT_NEAR(system->getParticleCount(), 29, 1);
    director.draw();
    EXPECT_EQ(director.getRenderer().getDrawCalls(), 1);
    system->stop();
    // A life of 0.5 seconds is 30 frames, so one more outlasts the youngest particle. Without
    // auto-removal the empty system stays in the scene.
    step(31);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);
}

TEST_F(ParticleSystemTest, AParticleFliesUnderGravityAndChangesItsLook) {
    add({{"burst", "1"},
         {"life", "2"},
         {"angle", "0"},
         {"speed", "100"},
         {"gravityY", "-200"},
         {"startSize", "10"},
         {"endSize", "30"},
         {"startColor", "#ff0000"},
         {"endColor", "#0000ff"},
         {"fadeOut", "1"}});
    step(60);
    // After one second of two, the particle has flown 100 to the right and fallen by half of 200.
    // Its size is halfway from 10 to 30, and its colour halfway from red to blue, about 128 each,
    // which fading halves to 64.
    expectInkAround({500, 200}, 3);
    EXPECT_NEAR(findInk().width, 20, 1);
    EXPECT_THAT(pixelAt(500, 200), IsNear(Rgba{64, 0, 64}, 2));
}

TEST_F(ParticleSystemTest, InRadiusModeAParticleSpiralsIn) {
    add({{"burst", "1"},
         {"life", "2"},
         {"mode", "radius"},
         {"angle", "0"},
         {"startRadius", "200"},
         {"endRadius", "0"},
         {"orbitSpeed", "90"}});
    step(60);
    // Halfway through its life the radius has shrunk from 200 to 100 and the angle has turned by
    // 90 degrees, which puts the particle straight above the emitter.
    expectInkAround({400, 400});
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhetherParticlesFollowTheEmitter) {
    const std::pair<const char*, Vec2> cases[] = {
        {"free", {440, 300}}, {"relative", {640, 300}}, {"grouped", {600, 260}}};
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(type);
        scene->removeAllChildren();
        // The particle is born at 20 times the scale of 2, at (440, 300). Then the emitter moves
        // and turns: a free particle stays, a relative one shifts by 200, and a grouped one also
        // turns clockwise about (600, 300), to 40 below it.
        ParticleSystem* system = add({{"burst", "1"}, {"x", "20"}, {"positionType", type}});
        system->setScale(2);
        step();
        system->moveBy({200, 0});
        system->setRotation(90);
        expectInkAround(expected);
    }
}

TEST_F(ParticleSystemTest, SystemsDifferButARunRepeatsAndTheGamesRandomNumbersAreUntouched) {
    const auto play = [this] {
        scene->removeAllChildren();
        add({{"burst", "30"}, {"speed", "200"}, {"speedVariance", "100"}});
        step(20);
        return shoot();
    };
    srand48(1);
    const long expected = lrand48();
    srand48(1);
    const Image first = play();
    EXPECT_FALSE(play() == first);
    // Starting the director again also starts the systems' random sequence again, so the third run
    // matches the first.
    StageTest::SetUp();
    EXPECT_TRUE(play() == first);
    // The C library's sequence still gives its first number after three runs, so no particle has
    // drawn from it.
    EXPECT_EQ(lrand48(), expected);
}

TEST_F(ParticleSystemTest, ANonsensicalDefinitionIsReportedAndStaysWithinBounds) {
    // The lifetimes here range from -13 to 5, and several numbers are far beyond any sensible
    // range. The unreadable mode and colour are reported, the extreme numbers are not, and the
    // count must still keep to the limit.
    const ParticleSystem* system = add({{"maxParticles", "1e30"},
                                        {"emissionRate", "1e38"},
                                        {"life", "-4"},
                                        {"lifeVariance", "9"},
                                        {"speed", "1e38"},
                                        {"drag", "-1e38"},
                                        {"mode", "spiral"},
                                        {"startColor", "#12zz56"}});
    step(10);
    shoot();
    EXPECT_LE(system->getParticleCount(), ParticleDefinition::kParticleLimit);
    EXPECT_EQ(takeReports(),
              (Journal{"missing particle setting: mode = spiral", "missing particle setting: startColor = #12zz56"}));
}

}  // namespace
}  // namespace engine
