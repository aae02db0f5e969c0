#ifndef GOALIEGUARD_H
#define GOALIEGUARD_H

#include <optional>
#include <string>

#include "Roles/GoalieGuardOptions.h"
#include "salt/vector.h"
#include "WorldModel/Types.h"

class ActionSwitchMechanism;
class Position;
class Skills;
class Tactic;
class WorldModel;

// What one open-play goalie keeps from cycle to cycle; each handler that
// plays open-play logic owns one.
struct GoalieGuardState
{
    bool started = false;
    salt::Vector3f ballPos;
    salt::Vector3f oldBallPos;
    // Entry 9 the newest.
    salt::Vector3f lastSixballPos[10];
    bool flagNearToMe = false;
    bool flagFallDown = false;
    int countFallDown = 0;
    bool flagJudge = false;
    int count1 = 0;
    bool flagStemBall = false;
    Object StemBallObject = TEAMMATE_2;
    bool avoidFlag = false;
    bool flagTurn = false;
};

// The goalie's open-play engine: dives at a ball coming at the goal, agrees
// with the other goalie which of them blocks, clears or dribbles the ball out
// as the blocker, waits aside otherwise, and walks home when the ball is away.
class GoalieGuard
{
public:
    GoalieGuard();

    // One cycle on s under o; the command text.
    std::string play(GoalieGuardState& s, const GoalieGuardOptions& o);

    // The pass target of a clearing pass: toward the band of the field that
    // holds most teammates well ahead; (15, 0, 0) when none is.
    salt::Vector3f passTarget() const;

    // The goalie that blocks the ball at ball: the one goalie ever seen
    // when only one is, else by the goalies' places.
    Object chooseBlocker(const salt::Vector3f& ball) const;

    // The command sent while lying after a dive: every joint stopped.
    static const std::string& lyingStill();

private:
    struct View;

    void bookkeep(GoalieGuardState& s, const GoalieGuardOptions& o) const;
    bool diveDue(const GoalieGuardState& s, const GoalieGuardOptions& o, const View& v) const;
    std::string dive(GoalieGuardState& s, const GoalieGuardOptions& o, const View& v);
    // Empty when the blocker goes on to the going-home step.
    std::optional<std::string> block(GoalieGuardState& s, const GoalieGuardOptions& o, const View& v);
    std::optional<std::string> blocker(const GoalieGuardOptions& o, const View& v);
    std::string goalLine(const GoalieGuardOptions& o, const View& v);
    std::string stepBetween(const View& v);
    // A side step of the blocker toward a ball relY to its left (negative:
    // right), on its leash.
    std::string sideStepToward(const View& v, double relY);
    // A step of the blocker toward its goal line: back facing the field,
    // forward facing the goal; on its leash.
    std::string stepTowardGoalLine(const View& v);
    bool clearDue(const GoalieGuardOptions& o, const View& v) const;
    std::string clearBall(const GoalieGuardOptions& o, const View& v);
    std::string nonBlocker(GoalieGuardState& s, const GoalieGuardOptions& o, const View& v);
    std::string sideWait(const View& v);
    bool opponentNearerToBall(const View& v) const;
    std::string goHome(const GoalieGuardOptions& o, const View& v);

    std::string dribbleOut();
    std::string act(ActionType a);
    salt::Vector3f posOf(Object o) const;
    static void note(const GoalieGuardOptions& o, const char* line);

    WorldModel* WM;
    ActionSwitchMechanism* ACS;
    Skills* SKS;
    Tactic* TAC;
    Position* POS;
};

#endif
