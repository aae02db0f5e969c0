// Waiting and strategic points of the forwards and defenders.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "Math/MyMath.h"
#include "salt/gmath.h"
#include "Tactic/Tactic.h"
#include "WorldModel/WorldModel.h"

namespace {
constexpr double kHalfLength = FieldLength / 2.0;
constexpr double kHalfWidth = FieldWidth / 2.0;
// Float 9.9 widened to double, just below 9.9.
constexpr double kBallSeen = static_cast<double>(9.9f);
// The open-play waiting points trust the ball from 9.9 in double precision.
constexpr double kWaitBallSeen = 9.9;
constexpr double kOppSeen = static_cast<double>(9.9f);
constexpr double kOwnSeen = static_cast<double>(9.9f);
// A lower bar than kOppSeen, passed to isFresh for the opponent nearest to me.
constexpr double kOppNearMeSeen = 9.7;
// Pass choice of getKickGoalPos (metres, degrees).
constexpr double kPassMarkedWithin = 1.5;
constexpr double kPassTooClose = 2.0;
constexpr double kPassRange = 5.0;
constexpr double kPassMaxAngle = 20.0;
// TupleSearch arrays are sized by these caps; assignPoints drops members and points beyond them.
constexpr int kMaxGroup = 5;
constexpr int kMaxPoints = 5;
// Smallest distance from the own goal line used to aim the home points.
constexpr double kMinGoalLineDepth = 0.1;
// Rows of the band tables near the own goal, by ball y.
constexpr int kBandRows = 5;

// Built with groundPoint from x and y only, so the z of b is not carried over.
salt::Vector3f offset(const salt::Vector3f& b, double dx, double dy)
{
    return groundPoint(b.x() + dx, b.y() + dy);
}

// The row of a band table for ball y: above 4.0, (1.5, 4.0], (-1.5, 1.5],
// (-4.0, -1.5], -4.0 or below.
int bandRow(double y)
{
    if (y > 4.0) return 0;
    if (y > 1.5) return 1;
    if (y > -1.5) return 2;
    if (y > -4.0) return 3;
    return 4;
}

// Where the ball lies against the corner lines y = k x + 10 and y = -k x - 10.
enum class Corner { None, Upper, Lower };

// Lower is tested second, so it wins wherever both conditions hold.
Corner cornerOf(const salt::Vector3f& b, double k)
{
    Corner c = Corner::None;
    if (k * b.x() - b.y() + 10.0 < 0.0) c = Corner::Upper;
    if (-k * b.x() - b.y() - 10.0 > 0.0) c = Corner::Lower;
    return c;
}

bool inGoalBand(const salt::Vector3f& b)
{
    // Ball within 6 m of our goal line.
    return b.x() < -kHalfLength + 6.0;
}

void give(Tactic::TObjectToPosMap& points, Object o, const salt::Vector3f& p)
{
    // An absent flank gets nothing; a second call for the same player overwrites its first point.
    if (o != OBJECT_MAX) points[o] = p;
}

// The lowest and highest player (by global y; the first on a tie) among the
// first entries of a list, skipping one, and how many are ahead of x.
struct Flanks
{
    Object low = OBJECT_MAX;
    Object high = OBJECT_MAX;
    int ahead = 0;
};

// Strict comparisons keep the first on ties; the sentinels of plus and minus 1000 are beaten by
// any position on the pitch.
Flanks flanksOf(const WorldModel& wm, const std::vector<Object>& list, std::size_t entries, Object skip, float x)
{
    Flanks f;
    double lowY = 1000.0;
    double highY = -1000.0;
    for (std::size_t i = 0; i < std::min(list.size(), entries); ++i)
    {
        if (list[i] == skip) continue;
        const salt::Vector3f& p = wm.objectVision(list[i]).globalPos;
        if (p.y() < lowY)
        {
            lowY = p.y();
            f.low = list[i];
        }
        if (p.y() > highY)
        {
            highY = p.y();
            f.high = list[i];
        }
        if (p.x() > x) ++f.ahead;
    }
    return f;
}

// Depth-first walk over every injective assignment of points to group
// members, in lexicographic order of member positions; keeps the first
// assignment with the smallest largest distance below the start value.
struct TupleSearch
{
    double dist[kMaxGroup][kMaxPoints];
    int groupSize = 0;
    int pointCount = 0;
    double bestValue = 0.0;
    bool found = false;
    int tuple[kMaxPoints] = {};
    int best[kMaxPoints] = {};
    bool used[kMaxGroup] = {};

    // depth indexes points and tuple[depth] is the member given that point; value is the largest
    // distance so far. With members A (1, 4) and B (3, 2), A,B costs 2, and B first is cut at 3,
    // so A gets point 0.
    void run(int depth, double value)
    {
        // Pruning on equality keeps the earlier of two tuples with the same value.
        if (value >= bestValue) return;
        if (depth >= pointCount || depth >= kMaxPoints)
        {
            bestValue = value;
            found = true;
            std::copy(tuple, tuple + pointCount, best);
            return;
        }
        for (int i = 0; i < groupSize; ++i)
        {
            if (used[i]) continue;
            used[i] = true;
            tuple[depth] = i;
            run(depth + 1, std::max(value, dist[i][depth]));
            used[i] = false;
        }
    }
};
} // namespace

// Absent members (OBJECT_MAX) only fill points that the present ones cannot:
// they add nothing to a tuple's value and get no point. A player outside the
// group, or left out, keeps its own position.
salt::Vector3f Tactic::assignPoints(const Object* group, int groupSize, const salt::Vector3f* points, int pointCount,
                                    double startValue) const
{
    TupleSearch search;
    search.pointCount = std::min(pointCount, kMaxPoints);
    // Present members are the non-OBJECT_MAX entries.
    const int present = static_cast<int>(std::count_if(group, group + groupSize, [](Object o) { return o != OBJECT_MAX; }));
    int fillers = std::max(search.pointCount - present, 0);
    Object members[kMaxGroup];
    for (int i = 0; i < groupSize && search.groupSize < kMaxGroup; ++i)
    {
        // Short-circuit: fillers is only used up by absent entries, which are kept in list order
        // while points remain uncovered.
        if (group[i] != OBJECT_MAX || fillers-- > 0) members[search.groupSize++] = group[i];
    }
    // Too few absent entries in the group: pad with OBJECT_MAX up to kMaxGroup.
    for (; fillers > 0 && search.groupSize < kMaxGroup; --fillers) members[search.groupSize++] = OBJECT_MAX;
    // Still fewer members than points: the trailing points are left unassigned.
    search.pointCount = std::min(search.pointCount, search.groupSize);
    search.bestValue = startValue;
    for (int i = 0; i < search.groupSize; ++i)
    {
        for (int p = 0; p < search.pointCount; ++p)
            search.dist[i][p] = members[i] == OBJECT_MAX ? 0.0 : distToPoint(members[i], points[p]);
    }
    search.run(0, 0.0);
    const Object me = WM->getMyObject();
    if (search.found && me != OBJECT_MAX)
    {
        for (int p = 0; p < search.pointCount; ++p)
        {
            if (members[search.best[p]] == me) return points[p];
        }
    }
    return WM->getMyPos();
}

salt::Vector3f Tactic::assignToForwards(int firstEntry, const salt::Vector3f* points, int pointCount,
                                        double startValue) const
{
    const std::vector<Object>& list = ourForwardEquivalentDistToBall;
    // Only the first five entries take part; firstEntry 1 leaves out the head, the player
    // isLastOfTheForward reports.
    const int entries = std::min(static_cast<int>(list.size()), kMaxPoints);
    const int groupSize = std::max(entries - firstEntry, 0);
    // min keeps the start pointer inside the list when it is shorter than firstEntry.
    return assignPoints(list.data() + std::min(firstEntry, entries), groupSize, points, pointCount, startValue);
}

salt::Vector3f Tactic::GetWaitStrategyPos()
{
    const salt::Vector3f b = WM->getBallPos();
    // s pulls every point back on the pitch: a ball 1 m inside the touchline gives s = 2.5 toward
    // the centre.
    double s = std::fabs(b.y()) + 3.5 > kHalfWidth ? std::fabs(b.y()) + 3.5 - kHalfWidth : 0.0;
    if (b.y() < 0) s = -s;
    salt::Vector3f p[5] = {offset(b, 3.0, 1.5 - s), offset(b, 2.5, -1.5 - s), offset(b, 3.0, -2.5 - s),
                           offset(b, 2.5, 2.5 - s), offset(b, 3.0, 3.5 - s)};
    // Beyond x -3 the points keep their spread in y but stand at fixed x near halfway.
    if (b.x() > -3.0)
    {
        const float x[5] = {0.0f, 0.5f, -0.2f, 0.0f, 0.0f};
        for (int i = 0; i < 5; ++i) p[i].x() = x[i];
    }
    // Deep in our half every point stands at x -FieldLength/4.
    if (b.x() < -FieldLength / 4)
    {
        for (salt::Vector3f& q : p) q.x() = static_cast<float>(-FieldLength / 4);
    }
    return assignToForwards(0, p, 5, 50000.0);
}

salt::Vector3f Tactic::getForwardStrategyPos()
{
    // The ball is taken live only at global confidence exactly 10; otherwise the last such ball is
    // used.
    const salt::Vector3f b = mStrategyBall.hold(WM->getBallPos(), WM->getGlobalConfidence(BALL) == 10.0);
    const double ay = std::fabs(b.y());
    // s2 near the touchline in the opponent half and s1 closer still shift the points toward the
    // centre by how far the ball lies beyond those bands.
    double s2 = ay > 8.5 && b.x() > 5.5 ? 1.5 - (kHalfWidth - ay) : 0.0;
    double s1 = ay > 9.2 ? 0.8 - (kHalfWidth - ay) : 0.0;
    if (b.y() < 0)
    {
        s1 = -s1;
        s2 = -s2;
    }
    salt::Vector3f s[4] = {offset(b, 1.5, 2.0 - s1 - s2), offset(b, 2.0, -1.0 - s1 - s2), offset(b, -1.5, 0.8 - s1),
                           offset(b, -2.0, -0.6 - s1)};
    // On a flank the point on the far side is pulled further toward the centre line.
    if (b.y() > 1.0)
    {
        s[1].y() -= 1.2f;
        s[3].y() -= 0.3f;
    }
    if (b.y() < -1.0)
    {
        s[0].y() += 1.2f;
        s[2].y() += 0.3f;
    }
    s[0].x() = std::min(s[0].x(), 12.0f);
    s[1].x() = std::min(s[1].x(), 12.0f);
    // With the ball in front of the opponent area, point 0 becomes a fixed waiting spot at (12.8,
    // 0).
    if (b.x() > 7.0 && b.x() < 11.5 && ay < 7.0)
    {
        std::cout << "-->等球\n";
        s[0] = groundPoint(12.8, 0.0);
    }
    // Points off the pitch are moved to fixed values; each point is checked on one side only.
    if (s[0].x() > kHalfLength) s[0].x() = 14.0f;
    if (s[1].x() < -kHalfLength) s[1].x() = -14.0f;
    if (s[2].x() > kHalfLength) s[2].x() = 12.0f;
    if (s[3].x() < -kHalfLength) s[3].x() = -12.0f;
    if (s[0].y() > kHalfWidth) s[0].y() = 9.7f;
    if (s[1].y() < -kHalfWidth) s[1].y() = -9.7f;
    if (s[2].y() > kHalfWidth) s[2].y() = 10.0f;
    if (s[3].y() < -kHalfWidth) s[3].y() = -10.0f;
    return assignToForwards(1, s, 4, 50000.0);
}

salt::Vector3f Tactic::getForwardWaitPos()
{
    // The ball is refreshed only while isFresh passes at 9.9; otherwise the held ball is used.
    const salt::Vector3f b = mWaitBall.hold(WM->getBallPos(), isFresh(BALL, kWaitBallSeen));
    salt::Vector3f w[4];
    // Up field: a square ahead of the ball. Deep in our half: two points ahead of the ball and two
    // fixed near the centre.
    if (b.x() > -5.0)
    {
        w[0] = offset(b, 2, -2);
        w[1] = offset(b, 2, 2);
        w[2] = offset(b, 5, -2);
        w[3] = offset(b, 5, 2);
    }
    else
    {
        w[0] = offset(b, 4, -3);
        w[1] = offset(b, 4, 3);
        w[2] = groundPoint(2, -2);
        w[3] = groundPoint(4, 2);
    }
    // Only the points on the ball's side are brought back inside the touchline.
    if (b.y() > 0)
    {
        if (w[1].y() > kHalfWidth) w[1].y() = 9.5f;
        if (w[3].y() > kHalfWidth) w[3].y() = 9.0f;
    }
    else
    {
        if (w[0].y() < -kHalfWidth) w[0].y() = -9.5f;
        if (w[2].y() < -kHalfWidth) w[2].y() = -9.0f;
    }
    return assignToForwards(1, w, 4, 10000.0);
}

salt::Vector3f Tactic::getForwardKickOffOtherPos()
{
    // Fixed kick-off points behind halfway for all five forward entries.
    const salt::Vector3f p[5] = {groundPoint(-1.0, 2.2), groundPoint(-1.0, -2.2), groundPoint(-2.0, 1.5),
                                 groundPoint(-2.0, -1.5), groundPoint(-2.5, 0.0)};
    return assignToForwards(0, p, 5, 10000.0);
}

// On a line from the own goal centre toward the ball, at a depth per role.
salt::Vector3f Tactic::getDefensiveHomePos(RoleType roletype, salt::Vector3f BallPos)
{
    // Floor: a ball on or behind our goal line would divide by zero or flip q; clamp: a big q puts y off the pitch.
    const double q = BallPos.y() / std::max(BallPos.x() + kHalfLength, kMinGoalLineDepth);
    // y is clamped to the pitch; q = 0.5 gives homes at y 3.0, 2.55, 1.45 and 1.25.
    auto home = [](double x, double y) { return groundPoint(x, std::clamp(y, -kHalfWidth, kHalfWidth)); };
    switch (roletype)
    {
    case RT_MIDDLE_LEFT: return home(-9.0, 6.0 * q);
    case RT_MIDDLE_RIGHT: return home(-10.5, 4.5 * q + 0.3);
    case RT_DEFENDRE_LEFT: return home(-11.5, 3.5 * q - 0.3);
    // Every other role, including the goalies' slots, takes the deepest line.
    default: return home(-12.5, 2.5 * q);
    }
}

salt::Vector3f Tactic::getDefensiveStrategyPos(Object dribbleObject)
{
    const std::vector<Object>& list = ourDefensiveEquivalentDistToBall;
    // n is the index of the first OBJECT_MAX, so the list, dribbler included, picks one, two or
    // three points; 0, 1 or 4 and more take three.
    const long n = std::find(list.begin(), list.end(), OBJECT_MAX) - list.begin();
    TObjectToPosMap points;
    if (n == 2)
        setOneStraPoint(list, points, dribbleObject);
    else if (n == 3)
        setTwoStraPoint(list, points, dribbleObject);
    else
        setThreeStraPoint(list, points, dribbleObject);
    // A defender that gets no point keeps its own position.
    auto it = points.find(WM->getMyObject());
    return it != points.end() ? it->second : WM->getMyPos();
}

void Tactic::setOneStraPoint(const std::vector<Object>& list, TObjectToPosMap& points, Object dribbleObject)
{
    const salt::Vector3f b = WM->getBallPos();
    salt::Vector3f s = offset(b, -2.5, 0.0);
    switch (cornerOf(b, -FieldWidth / 30))
    {
    case Corner::Upper: s = offset(b, -2.0, -1.0); break;
    case Corner::Lower: s = offset(b, -2.0, 1.0); break;
    case Corner::None: break;
    }
    // Keeps the point off our goal line.
    if (s.x() < -13.0f) s.x() = -13.0f;
    if (inGoalBand(b))
    {
        const salt::Vector3f band[kBandRows] = {groundPoint(-12.8, 3.5), groundPoint(-12.8, 1.2),
                                                groundPoint(-12.8, 0.0), groundPoint(-12.8, -1.2),
                                                groundPoint(-12.5, -3.5)};
        // Near our goal the band table by ball y replaces the point.
        s = band[bandRow(b.y())];
    }
    std::size_t taker = 0;
    // The dribbler at the head passes the point to the second entry.
    if (!list.empty() && list[0] == dribbleObject) taker = 1;
    if (taker < list.size()) give(points, list[taker], s);
}

void Tactic::setTwoStraPoint(const std::vector<Object>& list, TObjectToPosMap& points, Object dribbleObject)
{
    const salt::Vector3f b = WM->getBallPos();
    salt::Vector3f s1 = offset(b, -2.5, 0.5);
    salt::Vector3f s2 = offset(b, -3.5, -1.0);
    switch (cornerOf(b, -FieldWidth / 30))
    {
    case Corner::Upper:
        s1 = offset(b, -2.0, -1.0);
        s2 = offset(b, -3.0, -2.0);
        break;
    case Corner::Lower:
        s1 = offset(b, -2.2, 2.0);
        s2 = offset(b, -3.0, 1.0);
        break;
    case Corner::None: break;
    }
    if (s1.x() < -12.8f) s1.x() = -12.8f;
    if (s2.x() < -13.0f) s2.x() = -12.8f;
    if (inGoalBand(b))
    {
        const salt::Vector3f band[kBandRows][2] = {{groundPoint(-12.8, 4.0), groundPoint(-12.5, 3.5)},
                                                   {groundPoint(-12.8, 2.5), groundPoint(-12.8, 1.2)},
                                                   {groundPoint(-12.8, 1.5), groundPoint(-12.8, 0.0)},
                                                   {groundPoint(-12.8, 0.0), groundPoint(-12.8, -1.2)},
                                                   {groundPoint(-12.0, -3.0), groundPoint(-12.5, -3.5)}};
        s1 = band[bandRow(b.y())][0];
        s2 = band[bandRow(b.y())][1];
    }
    // Flanks over the first three entries without the dribbler; the higher player takes s1, the
    // lower s2.
    const Flanks f = flanksOf(*WM, list, 3, dribbleObject, b.x());
    give(points, f.low, s2);
    // With one candidate low and high are the same player, and this later call leaves it on s1.
    give(points, f.high, s1);
}

void Tactic::setThreeStraPoint(const std::vector<Object>& list, TObjectToPosMap& points, Object dribbleObject)
{
    const salt::Vector3f b = WM->getBallPos();
    salt::Vector3f s[3] = {offset(b, -3.5, 1.5), offset(b, -2.0, 0.0), offset(b, -3.5, -1.5)};
    // Positive slope here, unlike the one- and two-point sets.
    switch (cornerOf(b, FieldWidth / 30))
    {
    case Corner::Upper:
        s[0] = offset(b, -2.2, -1.0);
        s[1] = offset(b, -4.0, -2.0);
        s[2] = offset(b, -3.0, -3.0);
        break;
    case Corner::Lower:
        s[0] = offset(b, -3.0, 3.0);
        s[1] = offset(b, -4.0, 2.0);
        s[2] = offset(b, -2.2, 1.0);
        break;
    case Corner::None: break;
    }
    for (salt::Vector3f& p : s) p.x() = std::max(p.x(), -12.8f);
    if (inGoalBand(b))
    {
        const salt::Vector3f band[kBandRows][3] = {
            {groundPoint(-12.8, 4.0), groundPoint(-12.5, 3.5), groundPoint(-12.0, 3.0)},
            {groundPoint(-12.8, 2.5), groundPoint(-12.8, 1.2), groundPoint(-12.8, 0.0)},
            {groundPoint(-12.8, 1.5), groundPoint(-12.8, 0.0), groundPoint(-12.8, -1.5)},
            {groundPoint(-12.8, 0.0), groundPoint(-12.8, -1.2), groundPoint(-12.8, -2.5)},
            {groundPoint(-12.0, -3.0), groundPoint(-12.5, -3.5), groundPoint(-13.0, -4.0)}};
        std::copy(band[bandRow(b.y())], band[bandRow(b.y())] + 3, s);
    }
    const std::size_t entries = std::min<std::size_t>(list.size(), 4);
    const Flanks f = flanksOf(*WM, list, entries, dribbleObject, b.x());
    Object middle = OBJECT_MAX;
    // The middle player is the first entry in list order that is neither flank nor dribbler.
    for (std::size_t i = 0; i < entries && middle == OBJECT_MAX; ++i)
    {
        const Object o = list[i];
        if (o != f.low && o != f.high && o != dribbleObject) middle = o;
    }
    if (middle == OBJECT_MAX)
    {
        give(points, f.low, s[2]);
        give(points, f.high, s[0]);
        return;
    }
    const salt::Vector3f& m = WM->objectVision(middle).globalPos;
    // With one or two players ahead of the ball and the middle one among them, the middle takes
    // the outer point on its own side and the flank there moves to the centre point.
    if ((f.ahead == 1 || f.ahead == 2) && m.x() > b.x())
    {
        if (m.y() > b.y())
        {
            give(points, middle, s[0]);
            give(points, f.high, s[1]);
            give(points, f.low, s[2]);
        }
        else
        {
            give(points, middle, s[2]);
            give(points, f.low, s[1]);
            give(points, f.high, s[0]);
        }
        return;
    }
    // Otherwise the flanks hold the outer points and the middle the centre.
    give(points, f.low, s[2]);
    give(points, f.high, s[0]);
    give(points, middle, s[1]);
}

salt::Vector3f Tactic::getDefensiveWaitPos(Object dribbleObject)
{
    const salt::Vector3f b = mDefensiveWaitBall.hold(WM->getBallPos(), isFresh(BALL, kBallSeen));
    const Object oppNearBall = oppAllDistToBall.empty() ? OBJECT_MAX : oppAllDistToBall.front();
    // The last well-seen opponent nearest the ball; it starts at the origin.
    if (isFresh(oppNearBall, kOppSeen)) mDefensiveWaitBump = WM->objectVision(oppNearBall).globalPos;
    const double sign = b.y() > 0 ? 1.0 : -1.0;

    salt::Vector3f d[3] = {offset(b, -1.0, -0.5), offset(b, -1.2, sign > 0 ? 0.8 : 1.2),
                           offset(b, -2.0, sign > 0 ? -1.2 : -0.8)};
    if (b.x() < -kHalfLength + 5.0)
    {
        // Near our goal, point 1 lies midway between the ball and our goal centre.
        d[1] = groundPoint((b.x() - kHalfLength) / 2.0, b.y() / 2.0);
        // A midpoint within 1 m of the goal line is swapped for a point just behind the ball.
        if (d[1].x() <= -kHalfLength + 1.0) d[1] = offset(b, -0.5, -0.4 * sign);
    }
    // Points far from the centre line are brought to the ball's y, with the other point 1 m below
    // or 0.7 m raised.
    if (d[1].y() > 4.0f)
    {
        d[1].y() = b.y();
        d[2].y() = d[1].y() - 1.0f;
    }
    if (d[2].y() < -4.0f)
    {
        d[2].y() = b.y();
        d[1].y() += 0.7f;
    }
    // Points 1 and 2 stand no further up than x -10.0 with the ball on the upper side, or -10.5
    // otherwise.
    if (d[1].x() > -10.0f)
    {
        d[1].x() = static_cast<float>(0.25 * sign - 10.25);
        d[2].x() = d[1].x();
    }
    const double bumpDist = planarDist(b, mDefensiveWaitBump);
    // An opponent 0.7 to 2.5 m from the ball draws point 0 onto its own position.
    if (bumpDist > 0.7 && bumpDist < 2.5) d[0] = groundPoint(mDefensiveWaitBump.x(), mDefensiveWaitBump.y());
    const float behindGoalX[3] = {-14.5f, -14.2f, -14.6f};
    for (int i = 0; i < 3; ++i)
    {
        if (d[i].x() < -kHalfLength) d[i].x() = behindGoalX[i];
    }
    for (salt::Vector3f& p : d)
    {
        // A point in front of our goal is replaced by whichever of the two candidates lies nearer
        // the ball.
        if (p.x() < -12.8f && std::fabs(p.y()) < 2.2f)
        {
            const salt::Vector3f a = groundPoint(p.x(), 2.2 * sign);
            const salt::Vector3f side = groundPoint(2.2, p.y());
            p = planarDist(side, b) > planarDist(a, b) ? a : side;
        }
    }

    Object group[4];
    int groupSize = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(ourDefensiveEquivalentDistToBall.size(), 4); ++i)
    {
        // The dribbler is left out; up to four defenders compete for three points.
        if (ourDefensiveEquivalentDistToBall[i] != dribbleObject) group[groupSize++] = ourDefensiveEquivalentDistToBall[i];
    }
    return assignPoints(group, groupSize, d, 3, 10000.0);
}

void Tactic::refreshKickGoalState()
{
    KickGoalState& s = mKickGoal;
    const bool first = !s.started;
    s.started = true;
    // The first call takes every value whatever its confidence; later ones only well-seen values.
    if (first || isFresh(WM->getMyObject(), kOwnSeen))
    {
        s.myObject = WM->getMyObject();
        s.myPos = WM->getMyPos();
    }
    if (first || isFresh(BALL, kBallSeen)) s.ballPos = WM->getBallPos();
    const Object opp = oppAllDistToMe.empty() ? OBJECT_MAX : oppAllDistToMe.front();
    if (first || isFresh(opp, kOppNearMeSeen))
    {
        // Distance and bearing are relative to me and kept so they can be reused while the
        // opponent is not seen well.
        s.disOppCloseToMe = s.oldDisOppCloseToMe = WM->objectVision(opp).distance;
        s.angleOppCloseToMe = s.oldAngleOppCloseToMe = WM->getBodyRelAngle(opp);
    }
    else
    {
        s.disOppCloseToMe = s.oldDisOppCloseToMe;
        s.angleOppCloseToMe = s.oldAngleOppCloseToMe;
    }
}

salt::Vector3f Tactic::oppCloseToMePos() const
{
    const KickGoalState& s = mKickGoal;
    // The stored bearing is turned into a global heading with my current angle. Facing 90 degrees
    // with the opponent 2 m away at bearing -90 gives heading 0 and a point 2 m along x from my
    // stored position.
    const double heading = WM->getMyAngle() + s.angleOppCloseToMe;
    return offset(s.myPos, s.disOppCloseToMe * cosDeg(heading), s.disOppCloseToMe * sinDeg(heading));
}

// Pass to the first teammate of ourAllDistToMe (nearest first) that is ahead
// of me (larger x), 2.0 to 5.0 m from the ball, at least 1.5 m from the
// opponent nearest to me and within 20 degrees of my heading seen from the
// ball; without one, kick at the opponent goal centre.
void Tactic::getKickGoalPos(salt::Vector3f& kickGoalPos)
{
    refreshKickGoalState();
    const KickGoalState& s = mKickGoal;
    const salt::Vector3f opp = oppCloseToMePos();
    kickGoalPos = OppGoalCentre;
    bool mateAhead = false;
    for (Object mate : ourAllDistToMe)
    {
        if (mate == OBJECT_MAX || mate == s.myObject) continue;
        const salt::Vector3f& p = posOf(mate);
        if (p.x() <= s.myPos.x()) continue;
        // Set before the range tests, so the message below only appears with nobody ahead of me.
        mateAhead = true;
        const double range = planarDist(p, s.ballPos);
        if (range < kPassTooClose || range > kPassRange) continue;
        if (planarDist(p, opp) < kPassMarkedWithin) continue;
        // With my heading 0, a mate 4 m along x and 1 m across from the ball is about 14 degrees
        // off and can take the pass.
        const double angle = salt::gNormalizeDeg(getAngleWithStraight(p - s.ballPos, true) - WM->getMyAngle());
        if (std::fabs(angle) > kPassMaxAngle)
        {
            std::cout << "太偏--->\n";
            continue;
        }
        std::cout << "踢球给-" << mate - TEAMMATE_1 + 1 << '\n';
        kickGoalPos = groundPoint(p.x(), p.y());
        return;
    }
    if (!mateAhead) std::cout << "最前。。\n";
}
