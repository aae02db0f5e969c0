#ifndef GOALIEGUARDOPTIONS_H
#define GOALIEGUARDOPTIONS_H

#include <limits>
#include <optional>

#include "salt/vector.h"
#include "WorldModel/Types.h"

// How the blocker clears the ball. Each clears a ball in front (x in
// (clearMinX, clearMaxX)); they differ in where the kick goes and in when a
// ball off to a side (|y| in (clearSideMinAbsY, clearSideMaxAbsY)) is due.
enum class GoalieClear
{
    // Kicked out toward the side line on the ball's side, 10 m up from the own
    // goal line; a side ball is due with the opponent nearest it beyond clearFreeDist.
    AWAY_FROM_OPPONENT,
    // Kicked to the band of the field that holds most teammates well ahead
    // (at the opponent goal centre when none is); a side ball is due within
    // 0.5 m of the goalie.
    PASS_FORWARD,
    // Side-kicked at the opponent goal centre; a side ball is due with our
    // player nearest it beyond clearFreeDist.
    SIDE_KICK_AT_GOAL,
    // Kicked at the opponent goal centre; a side ball is due with the
    // opponent nearest it beyond clearFreeDist.
    KICK_AT_GOAL
};

// What a blocker does when the ball fits none of its cases.
enum class GoalieNoCase
{
    CHASE_OR_DRIBBLE,  // walk to a ball ahead, dribble a ball behind
    WAIT,
    GO_ON,             // on to the going-home step
    STEP_BETWEEN       // walk to a ball ahead, else step sideways or back onto the ball's line
};

// The open-play goalie's tunable points. The defaults are the match goalie's
// in open play; each named constructor starts from them and sets every field
// in which its goalie differs.
struct GoalieGuardOptions
{
    // Dive zone: ball x below diveBallX, own x in (diveMyMinX, diveMyMaxX),
    // |own y| below diveMyAbsY; the ball's field y beyond diveSideY picks a
    // hand dive while |heading| is below diveHeading.
    double diveBallX = static_cast<double>(-10.5f);
    double diveMyMinX = -FieldLength / 2;
    double diveMyMaxX = -FieldLength / 2 + 2.5;
    double diveMyAbsY = static_cast<double>(3.5f);
    double diveSideY = static_cast<double>(0.3f);
    double diveHeading = 30.0;
    // A body-relative ball bearing beyond this (or below its negative) also
    // picks the left (right) hand dive.
    double diveBehindBearing = std::numeric_limits<double>::infinity();
    // Ball travel over the last nine cycles that starts a dive.
    double diveMinTravel = 0.6;
    double diveMaxTravel = 4.0;
    // Whether the period after a dive's recovery blocks new dives.
    bool noDivePeriodBlocks = true;

    // Own x beyond outOfPlaceX or |own y| beyond outOfPlaceAbsY: the goalie
    // walks home before any blocking.
    double outOfPlaceX = std::numeric_limits<double>::infinity();
    double outOfPlaceAbsY = std::numeric_limits<double>::infinity();
    // The one goalie that always blocks; OBJECT_MAX: chosen each cycle.
    Object fixedBlocker = OBJECT_MAX;

    // Blocking starts with the ball inside this box.
    double blockBallX = -FieldLength / 2 + 3.7;
    double blockBallAbsY = static_cast<double>(3.7f);
    // Give-up limits: for a blocker that is the side's nearest player, and otherwise.
    double giveUpNearestX = -FieldLength / 2 + 4.0;
    double giveUpNearestAbsY = 4.0;
    double giveUpX = -FieldLength / 2 + 3.0;
    double giveUpAbsY = 3.0;
    // A goalie that blocked in the last cycle gives up only with the ball
    // this much further beyond the |y| limits, so that vision noise about a
    // ball near one does not switch it between blocking and going home. The
    // x limits hold as they are.
    double giveUpHoldAbsY = 0.0;
    // Goal-line case of the blocker.
    double goalLineX = -FieldLength / 2 + 1.0;
    double goalLineAbsY = 1.5;
    // A ball this far behind the goalie, straight behind it, is stepped around.
    double goalLineBehind = 0.3;

    // The blocker walks to a ball ahead of it before its other cases.
    bool chaseBallAhead = false;
    // The blocker dribbles out a ball behind it near the goal.
    bool dribbleBallBehind = true;
    // Clearing: a ball in front (x in (clearMinX, clearMaxX)), or off to a
    // side (|y| in (clearSideMinAbsY, clearSideMaxAbsY)) and free by clearFreeDist.
    double clearMinX = -FieldLength / 2 + 3.0;
    double clearMaxX = 4.0;
    double clearSideMinAbsY = 3.0;
    double clearSideMaxAbsY = 4.0;
    double clearFreeDist = static_cast<double>(1.3f);
    GoalieClear clear = GoalieClear::AWAY_FROM_OPPONENT;
    GoalieNoCase noCase = GoalieNoCase::CHASE_OR_DRIBBLE;
    // The non-blocker next to the blocker goes for the opponent nearest a
    // ball that opponent is nearer to.
    bool pressNearestOpponent = false;

    // Home point; unset: the formation's home position.
    std::optional<salt::Vector3f> homePoint;
    // Home counts as reached within homeReached; turns beyond homeTurn degrees.
    double homeReached = 0.2;
    double homeTurn = 15.0;
    // Going home needs a ball no more than homeBehindGoal behind the goal
    // line, or off its axis by more than homeAbsY.
    double homeBehindGoal = 3.7;
    double homeAbsY = static_cast<double>(3.7f);

    // Writes the shoot-out goalie's lines on standard output.
    bool debugLines = false;

    // The shoot-out keeper may not leave its penalty area. When set, its
    // walks and steps go out no further than this margin inside the area's
    // front and side edges, nor up to where it would count as out of place,
    // less the distance it may have walked since its own position was last
    // fixed; where that stops it, it stands and blocks, or looks for a fix
    // when its position is too old. A step toward the goal centre always goes.
    std::optional<double> areaMargin;

    // The match goalie in open play: the defaults.
    static GoalieGuardOptions match();
    // The match goalie at free kicks: the blocker goes for a ball ahead,
    // passes forward and waits when nothing else fits; the other goalie
    // presses the opponent at the ball.
    static GoalieGuardOptions matchFreeKick();
    // rovan-penalty's and rovan-keeper's goalie at free kicks: the match
    // goalie's, writing its lines on standard output.
    static GoalieGuardOptions shootoutFreeKick();
    // rovan-penalty's goalie in open play: goalie 1 blocks in a small box in
    // front of a fixed home and dives from a narrower area whenever the ball
    // comes; it clears with a side kick at the goal centre, goes on home when
    // nothing else fits and writes its lines on standard output.
    static GoalieGuardOptions penalty();
    // rovan-keeper's goalie in open play: the penalty goalie's box, home and
    // dives, silent; it gives up blocking a little later, clears with a kick
    // at the goal centre, steps between ball and goal when nothing else fits
    // and never leaves its penalty area.
    static GoalieGuardOptions keeper();
};

#endif
