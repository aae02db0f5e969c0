/*
 * Runs the agent's sense-think-act cycle against the simulation server. The constructor gathers
 * the shared singletons, seeds localization with the home position from Position and sends the
 * scene command. Sense waits for one server message and passes it through parsing, localization,
 * fall recognition and decoded team messages before the cycle counter advances. Think then fills
 * the reply, which Act sends. Think gives its first cycles to StartUp, which sends init and then
 * beams, and after that it either gets up or runs the role that the tactic assigns.
 */
#include "Agent/Agent.h"

#include <iostream>

#include "Actions/ActionSwitchMechanism.h"
#include "Actions/Say.h"
#include "Agent/Connection.h"
#include "Roles/RoleDefender.h"
#include "Roles/RoleForward.h"
#include "Roles/RoleGoalie.h"
#include "Skills/Skills.h"
#include "Tactic/Tactic.h"
#include "WorldModel/FallDownRecognition.h"
#include "WorldModel/Localization.h"
#include "WorldModel/Parser.h"
#include "WorldModel/Position.h"
#include "WorldModel/WorldModel.h"

namespace {
// Server time to wait after the first cycle before the first beam.
constexpr double kBeamDelay = 0.5;
} // namespace

Agent::Agent()
    : CON(Connection::instance())
{
    WM = WorldModel::instance();
    ACS = ActionSwitchMechanism::instance();
    SKS = Skills::instance();
    TAC = Tactic::instance();
    LZ = Localization::instance();
    PS = std::make_unique<Parser>();
    POS = Position::instance();
    LZ->setStartPos(POS->getHomePos());
    ConstructAgent();
}

Agent::~Agent() = default;

void Agent::ConstructAgent()
{
    CON->sendMessage("(scene rsg/agent/nao/nao.rsg)");
}

bool Agent::Sense(std::string& message)
{
    // What start-up or the last cycle printed goes out before the wait: one
    // write a cycle at most.
    std::cout.flush();
    // On a lost connection the message is not digested, and false tells the caller to stop.
    if (!CON->getMessage(message)) return false;
    Digest(message);
    return true;
}

void Agent::Digest(const std::string& message)
{
    PS->doParse(message);
    LZ->localize();
    const bool down = FallDownRecognition::instance()->isFallDown();
    WM->setIsObjectFallDown(WM->getMyObject(), down);
    Say::instance()->getSayMsgDecoded();
    // The cycle counter advances last, after every part of the world model has seen this message.
    WM->updateCurrentCycle();
}

void Agent::Think(std::string& message)
{
    if (StartUp(message)) return;
    const PlayMode pm = WM->getGameState();
    // The first cycle after start-up records the current mode, so the fallen check below has
    // something to compare with.
    if (!mHasLastPlayMode)
    {
        mHasLastPlayMode = true;
        mLastPlayMode = pm;
    }
    // Getting up goes on only while the play mode is unchanged. A change of mode falls through,
    // records the new mode and plays the role for one cycle. If the robot is still down on the
    // next cycle, the modes match again and getting up resumes.
    if (WM->getIsObjectFallDown(WM->getMyObject()) && pm == mLastPlayMode)
    {
        message = SKS->getUp(HEAD_FOCUS_ON_OBJECT, BALL);
        return;
    }
    mLastPlayMode = pm;
    message = playRole(role, TAC->returnMyRoleType());
}

std::string Agent::playRole(const std::map<RoleType, Role*>& table, RoleType rt)
{
    const auto it = table.find(rt);
    // Role types not in the table (setupRoleMap fills eleven) get the reply from Role::roleError.
    if (it == table.end()) return Role::roleError();
    return it->second->execute(rt);
}

bool Agent::StartUp(std::string& message)
{
    // The very first call builds the role table and answers with the init message instead of a
    // beam.
    if (!isInit)
    {
        isInit = true;
        setupRoleMap();
        message = InitiateAgent();
        return true;
    }
    if (!mHasStartTime)
    {
        mHasStartTime = true;
        mStartTime = WM->getServerTime();
    }
    // Once POS no longer allows a beam, StartUp returns false and Think plays normally.
    if (!POS->canBeam()) return false;
    // For kBeamDelay of server time the reply is empty, and Connection::sendMessage refuses to
    // send it. For example, with a start time of 10.0, the reply at 10.3 is empty and the beam
    // goes out from 10.5.
    message = WM->getServerTime() - mStartTime < kBeamDelay ? std::string() : POS->beam();
    return true;
}

void Agent::Act(const std::string& message)
{
    CON->sendMessage(message);
}

std::string Agent::InitiateAgent()
{
    // Example: player number 3 of team A gives "(init (unum 3)(teamname A))".
    return "(init (unum " + std::to_string(WM->getNum()) + ")(teamname " + WM->getTeamName() + "))";
}

void Agent::setupRoleMap()
{
    role.clear();
    for (RoleType rt : {RT_ATTACKER_FRONT, RT_ATTACKER_LEFT, RT_ATTACKER_RIGHT, RT_ATTACKER_MIDDLE, RT_ATTACKER_FROWARD})
        role[rt] = RoleForward::instance();
    for (RoleType rt : {RT_GOLIAR1, RT_GOLIAR2}) role[rt] = RoleGoalie::instance();
    for (RoleType rt : {RT_DEFENDRE_LEFT, RT_DEFENDER_RIGHT, RT_MIDDLE_LEFT, RT_MIDDLE_RIGHT})
        role[rt] = RoleDefender::instance();
}
