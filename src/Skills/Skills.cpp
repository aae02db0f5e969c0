/*
 * Implements the general skills: getting up, walking omnidirectionally toward a target or in a
 * fixed body direction, single key-frame motions, and turning toward a heading or an object. Every
 * skill ends in one ACS->doAction call. Target walks first go through GetWalkOmniType, which picks
 * a walk type from distance and bearing; turn types become key-frame fast turns, and the rest are
 * stored with setWalkOmniPara before WALK_OMNI is requested. The only state kept here is relAngle,
 * the last bearing taken by turnToObject.
 */
#include "Skills/Skills.h"

#include <iostream>

#include "Actions/ActionSwitchMechanism.h"
#include "salt/gmath.h"
#include "Skills/GetWalkOmniType.h"
#include "WorldModel/FallDownRecognition.h"
#include "WorldModel/WorldModel.h"

namespace {

// Own heading, degrees off facing the opponent goal, beyond which keepDir
// turns back toward it.
constexpr double kGoalwardHeadingSlack = 10.0;
// Local confidence at which turnToObject takes a new bearing (single precision).
constexpr float kSeenConfidence = 9.96f;

} // namespace

// Both pointers come from their singletons once and are used by every skill afterwards.
Skills::Skills() : ACS(ActionSwitchMechanism::instance()), WM(WorldModel::instance()) {}

ActionType Skills::getUpAction(FeltType felt)
{
    // Falls to the left or right use the same get-up as a fall on the front; any other felt type
    // maps to UNKNOWN, which means no get-up is run.
    switch (felt)
    {
    case FT_BACK: return GET_UP_BACK;
    case FT_FRONT:
    case FT_LEFT:
    case FT_RIGHT: return GET_UP_FRONT;
    default: return UNKNOWN;
    }
}

std::string Skills::getUpOrWalk(HeadActionType headType, Object obj, bool report)
{
    const ActionType motion = getUpAction(FallDownRecognition::instance()->getFeltType());
    if (motion != UNKNOWN) return ACS->doAction(motion, headType, obj);
    // Without a recognised fall the cycle still issues a command, a walk to the ball.
    if (report) std::cout << "Skills::getUp Error\n";
    return walkToBall();
}

std::string Skills::walkOmni(Object target, bool slow, HeadActionType headType, Object obj)
{
    // Each call re-evaluates GetWalkOmniType's distance, bearing and hysteresis latches, so
    // calling it more than once in a cycle advances them more than once.
    return walkToward(GetWalkOmniType::instance()->setTargetPos(target, slow), headType, obj);
}

std::string Skills::walkOmni(salt::Vector3f target, bool slow, HeadActionType headType, Object obj)
{
    return walkToward(GetWalkOmniType::instance()->setTargetPos(target, slow), headType, obj);
}

// Turning on the spot runs the key-frame fast turns; the request is not handed on.
std::string Skills::walkToward(WalkOmniPara para, HeadActionType headType, Object obj)
{
    // The walk type, holding-foot turn and speed worked out for a turn are dropped here; only the
    // turn direction is used.
    if (para.walkType == WALK_OMNI_TURN_L) return ACS->doAction(FAST_TURN_L, headType, obj);
    if (para.walkType == WALK_OMNI_TURN_R) return ACS->doAction(FAST_TURN_R, headType, obj);
    return walkOmniRequest(para, headType, obj);
}

std::string Skills::walkOmniRequest(WalkOmniPara para, HeadActionType headType, Object obj)
{
    ACS->setWalkOmniPara(para);
    return ACS->doAction(WALK_OMNI, headType, obj);
}

std::string Skills::walkOmniFixed(WalkOmniType type, double speed, HeadActionType headType, Object obj)
{
    // Only walkType and maxSpeed are set; relTheta, holdZthe and moveZthe keep WalkOmniPara's
    // defaults.
    WalkOmniPara para;
    para.walkType = type;
    para.maxSpeed = speed;
    return walkOmniRequest(para, headType, obj);
}

std::string Skills::walkOmniForward(double speed, HeadActionType headType, Object obj)
{
    return walkOmniFixed(WALK_OMNI_FORWARD, speed, headType, obj);
}

std::string Skills::walkOmniBackward(double speed, HeadActionType headType, Object obj)
{
    return walkOmniFixed(WALK_OMNI_BACKWARD, speed, headType, obj);
}

std::string Skills::walkOmniLeft(double speed, HeadActionType headType, Object obj)
{
    return walkOmniFixed(WALK_OMNI_LEFT, speed, headType, obj);
}

std::string Skills::walkOmniRight(double speed, HeadActionType headType, Object obj)
{
    return walkOmniFixed(WALK_OMNI_RIGHT, speed, headType, obj);
}

std::string Skills::walkOmniIncline(double relTheta, double speed, HeadActionType headType, Object obj)
{
    WalkOmniPara para;
    para.walkType = WALK_OMNI_INCLINE;
    // Same conversion as in GetWalkOmniType's request: 0 degrees becomes pi/2, and 30 degrees to
    // the left becomes 0.524 + 1.571 = about 2.094 rad.
    para.relTheta = salt::gDegToRad(relTheta) + salt::gPI / 2;
    para.maxSpeed = speed;
    return walkOmniRequest(para, headType, obj);
}

// The turning and waiting types go to the walk engine, at the default speed.
std::string Skills::walkOmniTurnLeft(HeadActionType headType, Object obj)
{
    // The speed is whatever a default-constructed WalkOmniPara holds.
    return walkOmniFixed(WALK_OMNI_TURN_L, WalkOmniPara().maxSpeed, headType, obj);
}

std::string Skills::walkOmniTurnRight(HeadActionType headType, Object obj)
{
    return walkOmniFixed(WALK_OMNI_TURN_R, WalkOmniPara().maxSpeed, headType, obj);
}

std::string Skills::walkOmniWait(HeadActionType headType, Object obj)
{
    return walkOmniFixed(WALK_OMNI_WAIT, WalkOmniPara().maxSpeed, headType, obj);
}

std::string Skills::walkForward(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_FORWARD, headType, obj);
}

std::string Skills::walkBackward(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_BACKWARD, headType, obj);
}

std::string Skills::fastTurnLeft(HeadActionType headType, Object obj)
{
    return ACS->doAction(FAST_TURN_L, headType, obj);
}

std::string Skills::fastTurnRight(HeadActionType headType, Object obj)
{
    return ACS->doAction(FAST_TURN_R, headType, obj);
}

std::string Skills::slowTurnLeft(HeadActionType headType, Object obj)
{
    return ACS->doAction(SLOW_TURN_L, headType, obj);
}

std::string Skills::slowTurnRight(HeadActionType headType, Object obj)
{
    return ACS->doAction(SLOW_TURN_R, headType, obj);
}

std::string Skills::turnLeft(HeadActionType headType, Object obj)
{
    return ACS->doAction(TURN_L, headType, obj);
}

std::string Skills::turnRight(HeadActionType headType, Object obj)
{
    return ACS->doAction(TURN_R, headType, obj);
}

std::string Skills::fastWalkLeft(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_FAST_LEFT, headType, obj);
}

std::string Skills::fastWalkRight(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_FAST_RIGHT, headType, obj);
}

std::string Skills::slowWalkLeft(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_SLOW_LEFT, headType, obj);
}

std::string Skills::slowWalkRight(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_SLOW_RIGHT, headType, obj);
}

std::string Skills::walkLeft(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_LEFT, headType, obj);
}

std::string Skills::walkRight(HeadActionType headType, Object obj)
{
    return ACS->doAction(WALK_RIGHT, headType, obj);
}

std::string Skills::wait(HeadActionType headType, Object obj)
{
    return ACS->doAction(WAIT, headType, obj);
}

// The ball skills' walks and motions: the head follows the ball.
std::string Skills::walkToBall() { return walkOmni(BALL, false, HEAD_FOCUS_ON_OBJECT, BALL); }

std::string Skills::walkTo(salt::Vector3f point) { return walkOmni(point, false, HEAD_FOCUS_ON_OBJECT, BALL); }

std::string Skills::act(ActionType type) { return ACS->doAction(type, HEAD_FOCUS_ON_OBJECT, BALL); }

std::string Skills::keepDir()
{
    // Heading in degrees. For example, heading 25 turns right, heading -12 turns left, and any
    // heading within plus or minus 10 takes a STEP.
    const double heading = WM->getMyAngle();
    if (heading > kGoalwardHeadingSlack) return ACS->doAction(FAST_TURN_R, HEAD_FOCUS_ON_OBJECT, BALL);
    if (heading < -kGoalwardHeadingSlack) return ACS->doAction(FAST_TURN_L, HEAD_FOCUS_ON_OBJECT, BALL);
    return ACS->doAction(STEP, HEAD_FOCUS_ON_OBJECT, BALL);
}

std::string Skills::turnToObject(Object obj, float MaxRelAngBall)
{
    // The confidence is compared with a float threshold. With MaxRelAngBall 7, a bearing of 12
    // turns left, -9 turns right, and 3 waits.
    if (WM->getLocalConfidence(obj) >= kSeenConfidence) relAngle = WM->getBodyRelAngle(obj);
    if (relAngle > MaxRelAngBall) return ACS->doAction(FAST_TURN_L, HEAD_FOCUS_ON_OBJECT, BALL);
    if (relAngle < -MaxRelAngBall) return ACS->doAction(FAST_TURN_R, HEAD_FOCUS_ON_OBJECT, BALL);
    // Inside the band the robot stands with the head still on the ball; relAngle keeps its value
    // for the next call.
    return wait(HEAD_FOCUS_ON_OBJECT, BALL);
}
