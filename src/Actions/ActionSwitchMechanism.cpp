/*
 * Builds the table from action type to motion and runs it, one cycle per doAction call. The
 * default constructor creates and owns most motions through mOwned, while WALK_OMNI and KICK point
 * at the walk and kick singletons that the setters also reach. doAction hands the request to
 * startFirst when nothing is running (curAct is UNKNOWN) and to serve otherwise; the head and
 * team-message text is appended in every case. serve and startFirst share curAct and phase, which
 * carry the running motion and its last phase word between cycles. initState sets curAct back to
 * UNKNOWN, so the next request starts afresh.
 */
#include "Actions/ActionSwitchMechanism.h"

#include <cmath>
#include <iostream>

#include "Actions/Action.h"
#include "Actions/GetUpBack.h"
#include "Actions/HeadAction.h"
#include "Actions/JointCommand.h"
#include "Actions/Kick.h"
#include "Actions/KickL.h"
#include "Actions/KickLeft45.h"
#include "Actions/KickLeft90.h"
#include "Actions/KickR.h"
#include "Actions/KickRight45.h"
#include "Actions/KickRight90.h"
#include "Actions/KeyFrameMotions.h"
#include "Actions/MotionFiles.h"
#include "Actions/PeriodicMotions.h"
#include "Actions/Say.h"
#include "Actions/WalkOmni.h"
#include "WorldModel/WorldModel.h"

ActionSwitchMechanism::ActionSwitchMechanism()
{
    setupConcreteActMap();
}

// No files are read here and mOwned stays empty, so the caller keeps ownership of these motions.
ActionSwitchMechanism::ActionSwitchMechanism(const MotionTable& motions) : concreteAct(motions) {}

ActionSwitchMechanism::~ActionSwitchMechanism() = default;

// Creation order is also the order in which the motion files are read.
void ActionSwitchMechanism::setupConcreteActMap()
{
    // Types that no enter call reaches keep nullptr, which motionOf passes on and doAction
    // reports.
    concreteAct.fill(nullptr);
    // The table was emptied first, so it holds no pointer into the motions released here.
    mOwned.clear();
    MotionFiles::reportFolder(Action::kActsDir);
    enterFallAndStandMotions();
    enterGaits();
    enterKicks();
}

void ActionSwitchMechanism::enterFallAndStandMotions()
{
    enter<DiveFront>(DIVE_FRONT);
    enter<DiveBack>(DIVE_BACK);
    enter<DiveHandL>(DIVE_HAND_L);
    enter<DiveHandR>(DIVE_HAND_R);
    enter<DiveLegL>(DIVE_LEG_L);
    enter<DiveLegR>(DIVE_LEG_R);
    enter<DefendGoalL>(DEFEND_GOAL_L);
    enter<DefendGoalR>(DEFEND_GOAL_R);
    enter<GetUpFront>(GET_UP_FRONT);
    enter<GetUpBack>(GET_UP_BACK);
    enter<Step>(STEP);
    enter<Wait>(WAIT);
}

void ActionSwitchMechanism::enterGaits()
{
    enter<TurnL>(TURN_L);
    enter<FastTurnL>(FAST_TURN_L);
    enter<SlowTurnL>(SLOW_TURN_L);
    enter<TurnR>(TURN_R);
    enter<FastTurnR>(FAST_TURN_R);
    enter<SlowTurnR>(SLOW_TURN_R);
    enter<LargeTurnL>(LARGE_TURN_L);
    enter<LargeTurnR>(LARGE_TURN_R);
    // This object is not owned, so it is not put in mOwned; setWalkOmniPara acts on this same
    // object.
    concreteAct[WALK_OMNI] = WalkOmni::instance();
    enter<WalkForward>(WALK_FORWARD);
    enter<WalkFast>(WALK_FAST);
    enter<MiniWalkForward>(MINI_WALK_FORWARD);
    enter<WalkBackward>(WALK_BACKWARD);
    enter<WalkLeft>(WALK_LEFT);
    enter<WalkFastLeft>(WALK_FAST_LEFT);
    enter<WalkSlowLeft>(WALK_SLOW_LEFT);
    enter<WalkRight>(WALK_RIGHT);
    enter<WalkFastRight>(WALK_FAST_RIGHT);
    enter<WalkSlowRight>(WALK_SLOW_RIGHT);
    enter<WalkAroundBallL>(WALK_AROUND_BALL_L);
    enter<WalkAroundBallR>(WALK_AROUND_BALL_R);
    enter<WalkSideShortL>(WALK_SIDE_SHORT_L);
    enter<WalkSideShortR>(WALK_SIDE_SHORT_R);
}

void ActionSwitchMechanism::enterKicks()
{
    // This is the singleton that setIsLeftHold and setKickType configure, and it is not owned.
    concreteAct[KICK] = Kick::instance();
    enter<KickLeft45>(KICKLEFT45);
    enter<KickRight45>(KICKRIGHT45);
    enter<KickLeft90>(KICKLEFT90);
    enter<KickRight90>(KICKRIGHT90);
    enter<KickL>(KICK_L);
    enter<KickR>(KICK_R);
}

template <class T>
void ActionSwitchMechanism::enter(ActionType type)
{
    // The motion's constructor reads its files here; mOwned keeps it alive for the switch's
    // lifetime, and the table holds only the raw pointer.
    mOwned.push_back(std::make_unique<T>());
    concreteAct[type] = mOwned.back().get();
}

Action* ActionSwitchMechanism::motionOf(ActionType type) const
{
    // UNKNOWN itself is rejected too, so the array is never indexed outside 0..ACTION_MAX-1.
    if (type <= UNKNOWN || type >= ACTION_MAX) return nullptr;
    return concreteAct[type];
}

std::string ActionSwitchMechanism::call(ActionType type, const char* word) const
{
    Action* motion = motionOf(type);
    // A missing motion gives the same empty text as a finished one.
    return motion ? motion->execute(word) : std::string();
}

std::string ActionSwitchMechanism::doAction(ActionType ActType, HeadActionType HeadType, Object obj)
{
    std::string text;
    if (!motionOf(ActType))
        std::cerr << "ActionSwitchMechanism::doAction: no motion for action type " << static_cast<int>(ActType)
                  << '\n';
    else
        text = curAct == UNKNOWN ? startFirst(ActType) : serve(ActType);
    text += HeadAction::instance()->mergeHeadMsg(HeadType, obj);
    text += Say::instance()->mergeSayMsg();
    return text;
}

std::string ActionSwitchMechanism::startFirst(ActionType ActType)
{
    curAct = ActType;
    // Non-gaits start with the empty word and leave phase as it was.
    if (!isGait(ActType)) return call(curAct, "");
    phase = "start";
    return call(curAct, "start");
}

// The running motion goes on while it gives text; once it gives none, a
// running gait is first wound down, then the request is started or continued.
std::string ActionSwitchMechanism::serve(ActionType ActType)
{
    // Example: a walk is running and a kick is requested. When the walk gives "", it is sent
    // "end". Once it gives "" again, phase is already "end", so control falls through to the last
    // branch and the kick starts.
    std::string text = call(curAct, "");
    if (!text.empty()) return text;
    // The phase check makes the wind-down happen once; the next empty answer lets the request
    // through.
    if (curAct != ActType && phase != "end" && isGait(curAct))
    {
        phase = "end";
        return call(curAct, "end");
    }
    if (curAct != ActType && isGait(ActType))
    {
        phase = "start";
        curAct = ActType;
        return call(curAct, "start");
    }
    // A repeated request gets "normal" whether or not it is a gait.
    if (curAct == ActType)
    {
        phase = "normal";
        return call(curAct, "normal");
    }
    // A non-gait replaces the running motion directly, and phase keeps its old value.
    curAct = ActType;
    return call(curAct, "");
}

namespace {

// Degrees from zero within which initState holds a joint still.
constexpr double kInitStateTolerance = 1.0;

bool isAtInitState(JointID jid)
{
    return std::fabs(WorldModel::instance()->getJointAngle(jid)) < kInitStateTolerance;
}

} // namespace

std::string ActionSwitchMechanism::initState()
{
    curAct = UNKNOWN;
    std::string text;
    for (int j = 0; j < JID_MAX; ++j)
    {
        const JointID jid = static_cast<JointID>(j);
        // Joints within 1 degree get speed 0. The others are driven toward 0 with the gap capped
        // at 10 degrees and gain 0.6. Example: at 25 degrees the gap of -25 is capped to -10.
        text += isAtInitState(jid) ? moveJoint(jid, 0.0) : moveJointTo(jid, 0.0, 10.0, Kpid(0.6));
    }
    return text;
}

bool ActionSwitchMechanism::isInitStateReached() const
{
    // Uses the same test as initState, so true means initState would send only zero speeds.
    for (int j = 0; j < JID_MAX; ++j)
        if (!isAtInitState(static_cast<JointID>(j))) return false;
    return true;
}

void ActionSwitchMechanism::setWalkOmniPara(WalkOmniPara walkPara)
{
    WalkOmni::instance()->setWalkOmniPara(walkPara);
}

void ActionSwitchMechanism::setIsLeftHold(bool isLeftHold)
{
    Kick::instance()->setIsLeftHold(isLeftHold);
}

void ActionSwitchMechanism::setKickType(KickType kickType)
{
    Kick::instance()->setKickType(kickType);
}

std::string ActionSwitchMechanism::moveJoint(JointID jid, double vel) const
{
    std::string out;
    JointCommand::appendMoveJoint(out, jid, vel);
    return out;
}

std::string ActionSwitchMechanism::moveJointTo(JointID jid, double expectedAngle, double maxDeltaAngle,
                                               Kpid pid) const
{
    std::string out;
    // The owner only selects the error text printed for a negative maxDeltaAngle.
    JointCommand::appendMoveJointTo(out, *WorldModel::instance(), jid, expectedAngle, maxDeltaAngle, pid,
                                    JointCommand::MoveToOwner::ActionSwitch);
    return out;
}
