/*
 * Holds the eleven home positions keyed by teammate Object and drives the beam command across
 * cycles. canBeam counts calls since the last play-mode change and allows beaming only in the
 * kick-off and goal modes. beam then decides on each call whether to put the beam text before the
 * initial-posture commands. beamCounter and beamsInStretch are shared by both and reset together
 * on a play-mode change, so beam acts on the state canBeam left in the same cycle.
 */
#include "WorldModel/Position.h"

#include "Actions/ActionSwitchMechanism.h"
#include "Actions/JointCommand.h"
#include "WorldModel/WorldModel.h"

namespace {

// Calls per stretch; the call that reaches 100 returns false.
constexpr int maxBeamCounter = 100;
// Beams in a row that hold the robot upright while its joints move to the
// initial posture; a dozen leave the server's rotation error far below harm.
constexpr int kMaxHoldingBeams = 12;
// The beam command's third value: facing angle in degrees, 0 toward the
// opponent goal.
constexpr double kBeamFacingDeg = 0.0;

struct HomeRow
{
    float x, y;
};

// Indexed by uniform number - 1.
const HomeRow kHomePositions[11] = {
    {-14.5f, -0.3f}, {-14.8f, 0.3f}, {-12.5f, 0.0f}, {-11.0f, -0.5f}, {-9.0f, 0.5f}, {-7.5f, 0.0f},
    {-0.6f, 0.1f},   {-2.0f, -0.7f}, {-2.0f, 0.65f}, {-0.4f, -1.5f},  {-0.4f, 2.0f},
};

bool isBeamPlayMode(PlayMode pm)
{
    return pm == PM_BeforeKickOff || pm == PM_Goal_Left || pm == PM_Goal_Right;
}

} // namespace

Position::Position()
{
    setupObjectToBeamPosMap();
}

void Position::setupObjectToBeamPosMap()
{
    mObjectToBeamPosMap.clear();
    // Uniform number n+1 maps to TEAMMATE_1 + n at height 0.
    for (int n = 0; n < 11; ++n)
        mObjectToBeamPosMap.emplace(static_cast<Object>(TEAMMATE_1 + n),
                                    salt::Vector3f(kHomePositions[n].x, kHomePositions[n].y, 0.0f));
}

bool Position::canBeam()
{
    const PlayMode pm = WorldModel::instance()->getGameState();
    // Any play-mode change starts a new stretch, including a change to a mode that cannot beam.
    isGameStateChanged = pm != mLastPlayMode;
    if (isGameStateChanged)
    {
        beamCounter = 0;
        beamsInStretch = 0;
    }
    mLastPlayMode = pm;
    if (beamCounter >= maxBeamCounter) isBeaming = false;
    // Once isBeaming falls, only a new play-mode change starts beaming again. Trace: the change
    // call sets the counter to 1, calls with counters 1 to 99 return true, and the next call
    // reaches 100 and returns false.
    if (!isBeaming && !isGameStateChanged) return false;
    if (!isBeamPlayMode(pm)) return false;
    if (++beamCounter >= maxBeamCounter) return false;
    isBeaming = true;
    return true;
}

std::string Position::beam()
{
    const bool place = shouldPlace();
    const std::string posture = ActionSwitchMechanism::instance()->initState();
    if (!place) return posture;
    ++beamsInStretch;
    const salt::Vector3f home = getHomePos();
    std::string text = "(beam ";
    JointCommand::appendNumber(text, home.x());
    text += ' ';
    JointCommand::appendNumber(text, home.y());
    text += ' ';
    JointCommand::appendNumber(text, kBeamFacingDeg);
    text += ')';
    return text + posture;
}

bool Position::shouldPlace() const
{
    // beamCounter is 99 in the last call canBeam allows, so the robot is placed once more before
    // beaming stops.
    if (beamsInStretch == 0 || beamCounter == maxBeamCounter - 1) return true;
    return beamsInStretch < kMaxHoldingBeams && !ActionSwitchMechanism::instance()->isInitStateReached();
}

salt::Vector3f Position::getHomePos() const
{
    return getHomePos(WorldModel::instance()->getMyObject());
}

salt::Vector3f Position::getHomePos(Object player) const
{
    auto it = mObjectToBeamPosMap.find(player);
    return it == mObjectToBeamPosMap.end() ? salt::Vector3f() : it->second;
}
