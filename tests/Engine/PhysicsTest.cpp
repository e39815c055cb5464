/*
 * Builds small scenes of ground, cubes and triggers, lets them run through `Seconds` or `Frames`,
 * and then checks where bodies end up, which of them sleep and what a trigger noted. Tests that go
 * through several cases call `Restart` between them, so that each case builds its scene anew. A
 * unit cube at rest on the ground has its centre at y = 0.5, which many of the expected positions
 * rely on.
 */
#include "Engine/Physics/Physics.h"
#include "Bench/BarePile.h"
#include "Engine/Tween/Motions.h"
#include "Support/Fixtures.h"

using testing::ElementsAre;

namespace {

// Keeps enters and exits in one list, so a test can compare their order and any repeats as well as
// the names.
struct Doorman : Component {
    void OnTriggerEnter(Collider& other) override { notes.push_back("+" + other.object().name); }
    void OnTriggerExit(Collider& other) override { notes.push_back("-" + other.object().name); }

    std::vector<std::string> notes;
};

struct PhysicsTest : EngineTest {
    static Object& NewGround() {
        // The slab is 2 high about y = -1, so its top lies at y = 0.
        Object& ground = NewObject("Ground").SetPosition({0, -1, 0});
        ground.Add<Collider>(Collider::Cuboid{{30, 2, 30}});
        return ground;
    }

    static RigidBody& NewCube(Vec3 position, const std::string& name = "Cube") {
        Object& cube = NewObject(name).SetPosition(position);
        auto& body = cube.Add<RigidBody>();
        cube.Add<Collider>(Collider::Cuboid{});
        return body;
    }

    std::vector<Vec3> PileAfter(double seconds, int count, std::uint64_t seed) {
        // The seed has to be set before `Restart`, which begins the run that uses it.
        options.application.seed = seed;
        Restart();
        BuildBarePile(count);
        Seconds(seconds);
        std::vector<Vec3> positions;
        for (const auto& body : FindAll<RigidBody>())
            positions.push_back(body->object().Position());
        return positions;
    }
};

} // namespace

TEST_F(PhysicsTest, FullPileSleepsBetweenItsWallsWithinFourSeconds) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        for (const Vec3 p : PileAfter(4, 120, seed))
            EXPECT_TRUE(std::abs(p.x) < 2.8f && p.y > 0 && p.z > 6.4f && p.z < 12.15f);
        EXPECT_EQ(std::ranges::count_if(FindAll<RigidBody>(), [](auto body) { return body->IsSleeping(); }), 120);
    }
}

TEST_F(PhysicsTest, SameSeedGivesTheSamePile) {
    const auto first = PileAfter(1.5, 40, 7);
    // Seed 8 runs between the two runs of seed 7, so anything left over from another pile would
    // show. Positions are compared exactly, without a tolerance.
    EXPECT_NE(PileAfter(1.5, 40, 8), first);
    EXPECT_EQ(PileAfter(1.5, 40, 7), first);
}

TEST_F(PhysicsTest, TakingABodyAwayInAnyWayDropsTheOneThatSleptOnIt) {
    const std::map<std::string, std::function<void(Object&)>> ways{
        {"destroyed", [](Object& object) { object.Destroy(); }},
        {"deactivated", [](Object& object) { object.SetActive(false); }},
        {"moved", [](Object& object) { object.Translate({5, 0, 0}); }},
        {"made a ghost", [](Object& object) { object.Get<Collider>()->collidesWith = 0; }},
    };
    for (const auto& [way, takeAway] : ways) {
        SCOPED_TRACE(way);
        Restart();
        NewGround();
        RigidBody& lower = NewCube({0, 0.5f, 0});
        RigidBody& upper = NewCube({0, 1.5f, 0});
        Seconds(2);
        // A cube still awake would fall anyway, so the case proves nothing unless it sleeps first.
        ASSERT_TRUE(upper.IsSleeping());
        takeAway(lower.object());
        Seconds(1);
        // Had it slept on in mid-air, it would still be at 1.5.
        EXPECT_NEAR(upper.object().Position().y, 0.5f, 0.05f);
    }
}

TEST_F(PhysicsTest, PileAtRestStirsForWhateverTheGameMovesIntoIt) {
    const std::map<std::string, std::function<void(RigidBody&)>> ways{
        {"pushed", [](RigidBody& cube) { cube.SetVelocity({4, 0, 0}); }},
        {"struck by a kinematic body",
         [](RigidBody&) {
             RigidBody& bat = NewCube({-3, 0.5f, 0}, "Bat");
             bat.isKinematic = true;
             MoveTo(bat.object(), {0, 0.5f, 0}, 0.5f);
         }},
        {"reached by a trigger",
         [](RigidBody&) {
             Object& zone = NewObject("Zone").SetPosition({-5, 0.5f, 0});
             zone.Add<Collider>(Collider::Cuboid{}, true);
             zone.Add<Doorman>();
             MoveTo(zone, {0, 0.5f, 0}, 0.5f);
         }},
    };
    for (const auto& [way, stir] : ways) {
        SCOPED_TRACE(way);
        Restart();
        NewGround();
        RigidBody& cube = NewCube({0, 0.5f, 0});
        Seconds(2);
        ASSERT_TRUE(cube.IsSleeping());
        Seconds(1);
        stir(cube);
        Seconds(1);
        // Only the trigger case makes a zone, so its presence picks the check: exactly one enter
        // there, and for the other ways a cube shoved more than 0.5 along x.
        const Ref<Object> zone = FindObject("Zone");
        EXPECT_TRUE(zone ? zone->Get<Doorman>()->notes == std::vector<std::string>{"+Cube"}
                         : cube.object().Position().x > 0.5f);
    }
}

TEST_F(PhysicsTest, TweenedBodyDropsStraightDownFromWhereTheTweenEnds) {
    for (const bool kinematic : {false, true}) {
        Restart();
        NewGround();
        RigidBody& body = NewCube({0, 3, 0});
        body.isKinematic = kinematic;
        // Neither this speed along z nor that of the tween itself, 6 / 0.3 = 20 along x, may carry
        // on once the tween ends, or the body would land away from x = 6, z = 0.
        body.SetVelocity({0, 0, 5});
        MoveTo(body.object(), {6, 3, 0}, 0.3f).With(Ease::Linear).OnComplete(body, [&] { body.isKinematic = false; });
        Seconds(2);
        EXPECT_LT(glm::distance(body.object().Position(), Vec3(6, 0.5f, 0)), 0.1f) << kinematic;
    }
}

TEST_F(PhysicsTest, TriggerHearsBodiesCreatedInsideItAndKinematicOnesPassingThrough) {
    NewGround();
    Object& zone = NewObject("Zone");
    zone.Add<Collider>(Collider::Cuboid{Vec3(4)}, true);
    const auto& doorman = zone.Add<Doorman>();
    Frames(2);
    // Born spans z from 0.7 to 1.7 and Flier from -0.5 to 0.5, so they pass without touching and
    // Born stays inside, with no exit noted.
    NewCube({0, 0.5f, 1.2f}, "Born");
    RigidBody& flier = NewCube({-6, 1, 0}, "Flier");
    flier.isKinematic = true;
    MoveTo(flier.object(), {6, 1, 0}, 1);
    Seconds(2);
    EXPECT_THAT(doorman.notes, ElementsAre("+Born", "+Flier", "-Flier"));
}

TEST_F(PhysicsTest, LayersDecideWhatRaysHitAndWhatFallsThrough) {
    NewGround().Get<Collider>()->collidesWith = MaskOf(10);
    NewObject("Zone").SetPosition({0, 6, 0}).Add<Collider>(Collider::Sphere{}, true);
    NewCube({0, 0.5f, 0}, "Item").object().layer = 10;
    const Object& ghost = NewCube({3, 0.5f, 0}).object();
    const Ray down{{0, 10, 0}, -kUp};
    EXPECT_EQ(Physics::Raycast(down).value().collider->object().name, "Item");
    EXPECT_EQ(Physics::Raycast(down, 20, MaskOf(0)).value().collider->object().name, "Ground");
    // Eight units down from y = 10 end at y = 2, short of the item's top at 1. The trigger at y =
    // 6 is within reach, but rays pass through it.
    EXPECT_FALSE(Physics::Raycast(down, 8));
    Seconds(1);
    EXPECT_LT(ghost.Position().y, -3);
    EXPECT_NEAR(Physics::Raycast(down).value().point.y, 1, 0.05f);
}

TEST_F(PhysicsTest, ABodyThatIsStruckHardDoesNotLeapThroughThings) {
    NewGround();
    RigidBody& struck = NewCube({0, 0.5f, 0});
    RigidBody& bat = NewCube({-5, 0.5f, 0});
    bat.isKinematic = true;
    Seconds(0.1);
    // This puts the bat 0.4 deep into the cube: its right face is at -0.1, the cube's left one at
    // -0.5. Undoing that in a single frame would break the limit of 0.3 below.
    bat.object().SetPosition({-0.6f, 0.5f, 0});
    for (int frame = 0; frame < 10; ++frame) {
        const Vec3 before = struck.object().Position();
        Frames();
        EXPECT_LT(glm::distance(before, struck.object().Position()), 0.3f);
    }
    EXPECT_GT(struck.object().Position().x, 0.3f);
}
