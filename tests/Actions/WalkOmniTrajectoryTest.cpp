/*
 * Checks WalkOmni's trajectory and commands by running it through WalkDriver from WalkFixture.
 * Each WalkCycle holds snapshots of the torso, holding-foot and moving-foot poses with the step
 * parameters and phase, plus the text sent. The snapshots are checked against knot tables worked
 * out from a step's parameters at phase cycles 0, 3 and 6. The tests also check that steps join
 * up, when the moving foot turns and the fixed order of the 16 commands. Leg speeds are checked by
 * solving inverse kinematics for each snapshot and applying the speed law.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Actions/WalkDriver.h"
#include "Actions/WalkOmni.h"
#include "Math/Kinematics.h"
#include "salt/gmath.h"
#include "WorldModel/WorldModel.h"

namespace {

constexpr double kPi = salt::gPI;
// Poses are float vectors, so the tolerance is a float one, 1e-6.
constexpr float kTol = 1e-6f;

// Values of one coordinate at the three knot times (0, T/2, T).
using Knots = std::vector<double>;

// Per coordinate, the values at times 0, T/2 and T: torso position and pitch, then holding-foot
// and moving-foot positions.
struct StepKnots
{
    Knots torsoX, torsoY, torsoZ, pitch;
    Knots holdX, holdY, holdZ;
    Knots moveX, moveY, moveZ;
};

// The knot tables of the walk, read from a step's parameters.
StepKnots expectedKnots(const WalkSnapshot& s)
{
    // With the left foot holding, the holding ankle sits at −ankleDis and the moving one at
    // +ankleDis; the torso height and the holding ankle height stay constant in every phase.
    const WalkOmni::NewWalkPara& p = s.step;
    const double W = p.stepWidth, L = p.stepLength, W1 = p.lastStepWidth, L1 = p.lastStepLength;
    const double H = p.torsoHeight, r = p.torsoYRatio, th = p.torsoXTheta, h = p.ankleHeight, D = p.torsoWidth;
    const double Xa = p.torsoXAdd, Ya = p.torsoYAdd, Xa1 = p.lastTorosoXAdd, Ya1 = p.lastTorosoYAdd;
    const double holdSide = s.leftHold ? -p.ankleDis : p.ankleDis, moveSide = -holdSide;
    StepKnots k;
    k.torsoZ = {H, H, H};
    k.holdZ = {0.05, 0.05, 0.05};
    switch (s.phase)
    {
    case WalkOmni::PREPAR:
        k.torsoX = {0, 0, 0};
        k.torsoY = {0.005, 0.005, 0.005};
        k.pitch = {0, 0, 0};
        k.holdX = {holdSide, holdSide, holdSide};
        k.holdY = {0, 0, 0};
        k.moveX = {moveSide, moveSide, moveSide};
        k.moveY = {0, 0, 0};
        k.moveZ = {0.05, 0.05, 0.05};
        break;
    case WalkOmni::FIRST:
        k.torsoX = {0, W / 8, W / 4 + Xa};
        k.torsoY = {0.005, L / 8, r * L + Ya};
        k.pitch = {0, th / 2, th};
        k.holdX = {holdSide, holdSide, holdSide};
        k.holdY = {0, 0, 0};
        k.moveX = {moveSide, W / 4 + moveSide, W / 2 + moveSide};
        k.moveY = {0, L / 4, L / 2};
        k.moveZ = {0.05, h, 0.05};
        break;
    case WalkOmni::NORMAL:
        k.torsoX = {W1 / 4, W1 / 2, W1 / 2 + W / 4};
        k.torsoY = {r * L1, L1 / 2, L1 / 2 + r * L};
        break;
    default:
        // The last step adds the torso-add terms at both ends, and at the middle it adds
        // torsoWidth plus the mean of the two adds.
        k.torsoX = {W1 / 4 + Xa1, W1 / 2 + D + (Xa + Xa1) / 2, W1 / 2 + W / 4 + Xa};
        k.torsoY = {r * L1 + Ya1, L1 / 2 + (Ya + Ya1) / 2, L1 / 2 + r * L + Ya};
        break;
    }
    // NORMAL and LAST share feet and pitch: the frame starts half the last step on, so the holding
    // foot stays at (W1/2, L1/2) while the moving foot goes from 0 to W1/2 + W/2 and L1/2 + L/2.
    // For example, L = L1 = 0.16 and r = 0.22 give torso y 0.0352, 0.08 and 0.1152.
    if (s.phase == WalkOmni::NORMAL || s.phase == WalkOmni::LAST)
    {
        k.pitch = {th, th, th};
        k.holdX = {W1 / 2 + holdSide, W1 / 2 + holdSide, W1 / 2 + holdSide};
        k.holdY = {L1 / 2, L1 / 2, L1 / 2};
        k.moveX = {moveSide, W1 / 2 + moveSide, W1 / 2 + W / 2 + moveSide};
        k.moveY = {0, L1 / 2, L1 / 2 + L / 2};
        k.moveZ = {0.05, h, 0.05};
    }
    return k;
}

// The pitch is read as a rotation about x and the yaw as one about z; each is exact when the
// rotation is about that axis alone.
double pitchOf(const Link& l) { return std::atan2(l.R(2, 1), l.R(1, 1)); }
double yawOf(const Link& l) { return std::atan2(l.R(1, 0), l.R(0, 0)); }

// knot 0, 1 or 2 picks the value at time 0, T/2 or T from the tables.
void expectPose(const WalkSnapshot& s, int knot)
{
    const StepKnots k = expectedKnots(s);
    SCOPED_TRACE("phase " + std::to_string(s.phase) + " cycle " + std::to_string(s.phaseCycle) +
                 (s.leftHold ? " left holds" : " right holds"));
    EXPECT_NEAR(s.torso.p.x(), k.torsoX[knot], kTol);
    EXPECT_NEAR(s.torso.p.y(), k.torsoY[knot], kTol);
    EXPECT_NEAR(s.torso.p.z(), k.torsoZ[knot], kTol);
    EXPECT_NEAR(pitchOf(s.torso), k.pitch[knot], kTol);
    EXPECT_NEAR(s.hold.p.x(), k.holdX[knot], kTol);
    EXPECT_NEAR(s.hold.p.y(), k.holdY[knot], kTol);
    EXPECT_NEAR(s.hold.p.z(), k.holdZ[knot], kTol);
    EXPECT_NEAR(s.move.p.x(), k.moveX[knot], kTol);
    EXPECT_NEAR(s.move.p.y(), k.moveY[knot], kTol);
    EXPECT_NEAR(s.move.p.z(), k.moveZ[knot], kTol);
}

// Every state the walk went through, the probe of a cycle before its second call.
std::vector<WalkSnapshot> states(const std::vector<WalkCycle>& cycles)
{
    // A cycle adds its probe only if it was probed, and its last snapshot only if it sent a word.
    std::vector<WalkSnapshot> out;
    for (const WalkCycle& c : cycles)
    {
        if (c.probed) out.push_back(c.probe);
        if (!c.word.empty()) out.push_back(c.last);
    }
    return out;
}

// (name, speed) of every command of a joint text, in order.
std::vector<std::pair<std::string, double>> commands(const std::string& text)
{
    // The name runs from '(' to the first blank and the speed is parsed by strtod just after it;
    // the search goes on from the ')'.
    std::vector<std::pair<std::string, double>> out;
    size_t pos = 0;
    while ((pos = text.find('(', pos)) != std::string::npos)
    {
        const size_t blank = text.find(' ', pos), close = text.find(')', pos);
        out.emplace_back(text.substr(pos + 1, blank - pos - 1), std::strtod(text.c_str() + blank + 1, nullptr));
        pos = close;
    }
    return out;
}

// The leg joints with a current angle (degrees) each, all different, so that
// a command sent to the wrong leg or joint shows.
struct LegJoint
{
    JointID jid;
    const char* effector;
    double currentDeg;
};
// The two tables give every joint a different angle, so a speed computed from the wrong joint's
// angle shows.
const LegJoint kLeftLeg[6] = {{JID_LLEG_1, "lle1", -3}, {JID_LLEG_2, "lle2", 4},  {JID_LLEG_3, "lle3", 21},
                              {JID_LLEG_4, "lle4", -40}, {JID_LLEG_5, "lle5", 17}, {JID_LLEG_6, "lle6", -2}};
const LegJoint kRightLeg[6] = {{JID_RLEG_1, "rle1", 5},   {JID_RLEG_2, "rle2", -6}, {JID_RLEG_3, "rle3", 28},
                               {JID_RLEG_4, "rle4", -33}, {JID_RLEG_5, "rle5", 9},  {JID_RLEG_6, "rle6", 3}};

// The leg commands of one cycle, worked out from its poses: the holding
// ankle solved for the holding leg and the moving ankle for the other, each
// joint driven to its solution from its current angle in one 0.02 s cycle,
// times the gain 2/7.
void expectLegSpeeds(const WalkSnapshot& s, const std::string& text)
{
    SCOPED_TRACE("phase " + std::to_string(s.phase) + " cycle " + std::to_string(s.phaseCycle) +
                 (s.leftHold ? " left holds" : " right holds"));
    std::vector<double> held, moved;
    // The same torso pose is solved twice: against the holding ankle for the holding leg, and
    // against the moving ankle for the other leg.
    ASSERT_TRUE(Kinematics::instance()->inverseKinematics(held, s.torso, s.hold, s.leftHold));
    ASSERT_TRUE(Kinematics::instance()->inverseKinematics(moved, s.torso, s.move, !s.leftHold));
    const std::vector<double>& leftAngles = s.leftHold ? held : moved;
    const std::vector<double>& rightAngles = s.leftHold ? moved : held;
    std::map<std::string, double> sent;
    // An effector sent twice fails here, before any speed is compared.
    for (const auto& [name, speed] : commands(text)) EXPECT_TRUE(sent.emplace(name, speed).second) << name;
    const double gain = 2.0 / 7.0, cycle = 0.02, toRad = kPi / 180;
    for (int i = 0; i < 6; ++i)
        for (const auto& [joint, angle] :
             {std::make_pair(kLeftLeg[i], leftAngles[i]), std::make_pair(kRightLeg[i], rightAngles[i])})
        {
            // (solution − current) degrees, in radians, over one 0.02 s cycle, times 2/7; e.g.
            // lle4 at −40 with a solution of −34 gives 6° = 0.10472 rad, / 0.02 = 5.236, × 2/7 ≈
            // 1.496.
            const double want = (angle / toRad - joint.currentDeg) * toRad / cycle * gain;
            ASSERT_EQ(sent.count(joint.effector), 1u) << joint.effector;
            // The tolerance is relative for large speeds and 1e-5 for speeds below 1.
            EXPECT_NEAR(sent[joint.effector], want, 1e-5 * std::max(1.0, std::fabs(want))) << joint.effector;
        }
}

class WalkTrajectoryTest : public WalkFixture
{
protected:

    // A walk at 60 degrees, started, walked for the given steps and stopped.
    std::vector<WalkCycle> inclineWalk(int normalSteps)
    {
        // An incline walk at kPi/3 (60 degrees).
        walk->setWalkOmniPara({WALK_OMNI_INCLINE, kPi / 3, 0, 0, 1.0});
        WalkDriver driver(walk);
        std::vector<WalkCycle> cycles = driver.walkSteps(normalSteps);
        const std::vector<WalkCycle> stop = driver.stop();
        // The stop cycles are appended so the LAST phase is included in what the tests see.
        cycles.insert(cycles.end(), stop.begin(), stop.end());
        return cycles;
    }
};

} // namespace

TEST_F(WalkTrajectoryTest, PosesMeetTheKnotsOfEveryPhaseForBothHoldingFeet)
{
    // Counts of checked states, indexed by phase and by whether the left foot holds.
    int checked[6][2] = {};
    for (const WalkSnapshot& s : states(inclineWalk(14)))
    {
        const int pc = s.phaseCycle;
        // The preparation's three knots are equal, so knot 0 stands for any cycle; other phases
        // are checked only at cycles 0, 3 and 6, where pc / 3 gives the knot.
        if (s.phase == WalkOmni::PREPAR) expectPose(s, 0);  // the preparation stands still
        else if (pc % 3 == 0 && pc <= 6) expectPose(s, pc / 3);
        else continue;
        ++checked[s.phase][s.leftHold];
    }
    // PREPAR and FIRST are required only with the left foot holding, because the left foot holds
    // first; NORMAL and LAST must be seen with each foot holding.
    EXPECT_GT(checked[WalkOmni::PREPAR][1], 0);
    EXPECT_GT(checked[WalkOmni::FIRST][1], 0);
    for (int phase : {WalkOmni::NORMAL, WalkOmni::LAST})
        for (int left : {0, 1}) EXPECT_GT(checked[phase][left], 0) << "phase " << phase << " left " << left;
}

TEST_F(WalkTrajectoryTest, FullForwardStepAndPreparationInNumbers)
{
    WalkDriver driver(walk);
    const std::vector<WalkCycle> cycles = driver.walkSteps(12);
    // The first cycle's last snapshot is the preparation pose; ankleDis 0.06 puts the holding left
    // ankle at −0.06.
    const WalkSnapshot& prep = cycles.front().last;
    EXPECT_NEAR(prep.torso.p.x(), 0.0f, kTol);
    EXPECT_NEAR(prep.torso.p.y(), 0.005f, kTol);
    EXPECT_NEAR(prep.torso.p.z(), 0.35f, kTol);
    EXPECT_NEAR(prep.hold.p.x(), -0.06f, kTol);  // left holds first
    EXPECT_NEAR(prep.move.p.x(), 0.06f, kTol);
    EXPECT_NEAR(prep.hold.p.z(), 0.05f, kTol);
    EXPECT_NEAR(prep.move.p.z(), 0.05f, kTol);

    // Run the twelfth normal step (full size, L = L' = 0.16) to its end.
    std::vector<WalkSnapshot> step{cycles.back().last};
    // Six more probes run the step to cycle 6, so step[0], step[3] and step[6] are the three
    // knots.
    for (int i = 0; i < 6; ++i) step.push_back(driver.cycle().probe);
    ASSERT_EQ(step.back().phaseCycle, 6);
    // These follow the NORMAL knots with L = L1 = 0.16, r = 0.22 and ankle height 0.07.
    const float torsoY[] = {0.0352f, 0.08f, 0.1152f}, moveY[] = {0.0f, 0.08f, 0.16f}, moveZ[] = {0.05f, 0.07f, 0.05f};
    for (int knot = 0; knot < 3; ++knot)
    {
        const WalkSnapshot& s = step[3 * knot];
        EXPECT_NEAR(s.torso.p.y(), torsoY[knot], kTol) << knot;
        EXPECT_NEAR(s.hold.p.y(), 0.08f, kTol) << knot;
        EXPECT_NEAR(s.move.p.y(), moveY[knot], kTol) << knot;
        EXPECT_NEAR(s.move.p.z(), moveZ[knot], kTol) << knot;
    }
}

TEST_F(WalkTrajectoryTest, NormalStepsJoinUp)
{
    const std::vector<WalkCycle> cycles = inclineWalk(14);
    int joins = 0;
    for (const WalkCycle& c : cycles)
    {
        if (c.word != "normal" || c.probe.phase != WalkOmni::NORMAL) continue;
        const WalkSnapshot &end = c.probe, &next = c.last;
        // When torsoYRatio differs between the two snapshots, the two steps do not share knots, so
        // the join is not checked.
        if (end.step.torsoYRatio != next.step.torsoYRatio) continue;  // the parameter set changed
        // The new frame lies half the earlier step's lastStep on.
        const salt::Vector3f shift(static_cast<float>(end.step.lastStepWidth / 2),
                                   static_cast<float>(end.step.lastStepLength / 2), 0.0f);
        SCOPED_TRACE("join " + std::to_string(joins));
        EXPECT_LT((end.torso.p - shift - next.torso.p).Length(), 1e-6f);
        EXPECT_LT((end.move.p - shift - next.hold.p).Length(), 1e-6f);
        EXPECT_LT((end.hold.p - shift - next.move.p).Length(), 1e-6f);
        ++joins;
    }
    // Of 14 normal steps, at least 8 joins must share a parameter set and be checked.
    EXPECT_GE(joins, 8);
}

TEST_F(WalkTrajectoryTest, MovingFootTurnsOnlyFromHalfStep)
{
    walk->setWalkOmniPara({WALK_OMNI_FORWARD, kPi / 2, salt::gDegToRad(5.0), 0, 1.0});
    WalkDriver driver(walk);
    std::vector<WalkSnapshot> step{driver.walkSteps(3).back().last};
    for (int i = 0; i < 6; ++i) step.push_back(driver.cycle().probe);
    const double m = salt::gDegToRad(8.0);
    // The moving foot's yaw for the step is 8 degrees here.
    ASSERT_NEAR(step.front().input.moveZTheta, m, 1e-12);
    const struct
    {
        int phaseCycle;
        double turn;
    } table[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0.75 * m}, {6, m}};
    for (const auto& row : table)
    {
        const WalkSnapshot& s = step[row.phaseCycle];
        ASSERT_EQ(s.phaseCycle, row.phaseCycle);
        EXPECT_NEAR(yawOf(s.move), row.turn, 1e-6) << "cycle " << row.phaseCycle;
        EXPECT_NEAR(yawOf(s.hold), salt::gDegToRad(2.0), 1e-6) << "cycle " << row.phaseCycle;
    }
}

TEST_F(WalkTrajectoryTest, SixteenCommandsArmsFirstSwingingWithTheHoldingFoot)
{
    // With both arms at −90, the targets −80 and −100 are each 10 degrees away, more than the
    // 5-degree cap, so both arms run at full capped speed.
    WorldModel::instance()->setJointAngle(JID_LARM_1, -90);
    WorldModel::instance()->setJointAngle(JID_RARM_1, -90);
    const std::vector<std::string> order{"lae1", "rae1", "lae2", "rae2", "lle1", "lle2", "lle3", "lle4",
                                         "lle5", "lle6", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
    // Toward -80 on the holding side, -100 on the other: 5 degrees a cycle at most, scaled by 2/7.
    const double armSpeed = salt::gDegToRad(5.0) / 0.02 * 2 / 7;
    WalkDriver driver(walk);
    int seen[2] = {};
    for (const WalkCycle& c : driver.walkSteps(4))
    {
        const auto cmds = commands(c.text);
        // Every cycle sends all 16 commands, in this order: arms first, then the left leg, then
        // the right leg.
        ASSERT_EQ(cmds.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(cmds[i].first, order[i]);
        // lae1 swings forward when the left foot holds and rae1 always goes the opposite way.
        const double lead = c.last.leftHold ? armSpeed : -armSpeed;
        EXPECT_NEAR(cmds[0].second, lead, 1e-5);
        EXPECT_NEAR(cmds[1].second, -lead, 1e-5);
        ++seen[c.last.leftHold];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

// Every cycle of a straight walk, a turn on the spot and a curve, each with
// its stop steps: the legs' commands are those of the cycle's poses.
TEST_F(WalkTrajectoryTest, LegSpeedsDriveEachEffectorToItsLegsSolution)
{
    struct Case
    {
        const char* name;
        WalkOmniPara request;
        int normalSteps;
        bool turns;  // a foot is turned in some cycle
    };
    const Case cases[] = {
        {"straight ahead", {WALK_OMNI_FORWARD, kPi / 2, 0, 0, 1.0}, 5, false},
        {"turning left on the spot", {WALK_OMNI_TURN_L, kPi / 2, 0, 0, 1.0}, 9, true},
        {"curving right", {WALK_OMNI_FORWARD, kPi / 2, salt::gDegToRad(-5.0), 0, 1.0}, 4, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case begins with reset(), then sets the world number, takes the walk instance and
        // sets the table's leg angles, so every case starts the same way.
        reset();
        WorldModel::instance()->setNum(1);
        walk = WalkOmni::instance();
        for (const LegJoint& j : kLeftLeg) WorldModel::instance()->setJointAngle(j.jid, j.currentDeg);
        for (const LegJoint& j : kRightLeg) WorldModel::instance()->setJointAngle(j.jid, j.currentDeg);
        walk->setWalkOmniPara(c.request);
        WalkDriver driver(walk);
        std::vector<WalkCycle> cycles = driver.walkSteps(c.normalSteps);
        const std::vector<WalkCycle> stop = driver.stop();
        cycles.insert(cycles.end(), stop.begin(), stop.end());

        int checked[2] = {};
        bool turned = false;
        for (const WalkCycle& cycle : cycles)
        {
            // Cycles that sent no text are skipped.
            if (cycle.text.empty()) continue;
            expectLegSpeeds(cycle.last, cycle.text);
            ++checked[cycle.last.leftHold];
            // A yaw above 1e-3 rad on either foot counts as turned, and this must match the case,
            // so the straight walk must never turn a foot.
            turned = turned || std::fabs(yawOf(cycle.last.hold)) > 1e-3 || std::fabs(yawOf(cycle.last.move)) > 1e-3;
        }
        EXPECT_GT(checked[0], 0);
        EXPECT_GT(checked[1], 0);
        EXPECT_EQ(turned, c.turns);
    }
}
