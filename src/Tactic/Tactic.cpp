/*
 * Ranks teammates and opponents by planar distance to the ball or to this robot, and picks this
 * robot's role from those ranks. Each sort method hands sortCandidates a contiguous range of
 * Object values, a filter and a key. sortCandidates writes the accepted ones into the caller's
 * vector, pads it with OBJECT_MAX and sorts it by key. Role assignment ranks the nine field
 * players by equivalent distance, may reorder them by x, and maps the robot's slot to a role type.
 * HeldPos keeps a ball position across cycles in which vision is not trusted.
 */
#include "Tactic/Tactic.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Actions/ActionSwitchMechanism.h"
#include "Math/MyMath.h"
#include "Skills/Skills.h"
#include "WorldModel/WorldModel.h"

namespace {
// A teammate whose position was never worked out has a confidence far below this.
constexpr double kEverLocalized = -500.0;
// Thresholds compared in single precision.
constexpr double kSeenOpponent = static_cast<double>(9.9f);
constexpr double kDefensiveBallSeen = static_cast<double>(9.8f);
// Added to the ball distance of a teammate that lies on the ground.
constexpr double kFallenPenalty = 1.0;
// Assignment 1 (by distance) while the ball is ahead of this x.
constexpr double kRankByDistanceFromX = -2.0;
// Key given to OBJECT_MAX entries, so they sort after every finite key.
constexpr double kNoKey = std::numeric_limits<double>::infinity();

// Role type of each assignment slot; slot 0 is unused, slot 11 is the fall-back.
constexpr RoleType kSlotRole[12] = {RT_NONE, RT_ATTACKER_MIDDLE, RT_ATTACKER_FRONT, RT_ATTACKER_FROWARD,
                                    RT_ATTACKER_LEFT, RT_ATTACKER_RIGHT, RT_MIDDLE_LEFT, RT_MIDDLE_RIGHT,
                                    RT_DEFENDRE_LEFT, RT_DEFENDER_RIGHT, RT_GOLIAR1, RT_GOLIAR2};
// Slots 1 to 5 are the forward slots and 6 to 9 the defensive slots; slots 10 and 11 are fixed
// after ranking.
constexpr int kFirstFieldSlot = 1;
constexpr int kLastFieldSlot = 9;
constexpr int kLastForwardSlot = 5;
constexpr int kFirstDefensiveSlot = 6;

// Maps slot index 1..9 onto consecutive Object values from TEAMMATE_3, so index 1 gives TEAMMATE_3
// and index 9 gives TEAMMATE_11.
Object fieldPlayerOfIndex(int i)
{
    return static_cast<Object>(TEAMMATE_3 + i - 1);
}
} // namespace

// The first call always stores fresh; later calls replace it only when trusted, so untrusted
// cycles return the last trusted value. The returned reference points into the member.
const salt::Vector3f& Tactic::HeldPos::hold(const salt::Vector3f& fresh, bool trusted)
{
    if (!known || trusted) pos = fresh;
    known = true;
    return pos;
}

// Initial sizes need not match a sort's candidate range: sortCandidates grows a shorter list, for
// example ourForwardDistToMe from 4 to the 5 forwards.
Tactic::Tactic()
    : oppAllDistToMe(11, OBJECT_MAX), ourAllDistToMe(11, OBJECT_MAX), ourAllDistToBall(11, OBJECT_MAX),
      ourForwardBehindDistToBall(5, OBJECT_MAX), ourForwardDistToMe(4, OBJECT_MAX),
      ourForwardDistToBall(5, OBJECT_MAX), oppAllDistToBall(11, OBJECT_MAX), ourDefensiveDistToBall(4, OBJECT_MAX),
      ourAllEquivalentDistToBall(11, OBJECT_MAX), ourDefensiveEquivalentDistToBall(4, OBJECT_MAX),
      ourForwardEquivalentDistToBall(5, OBJECT_MAX)
{
    WM = WorldModel::instance();
    ACS = ActionSwitchMechanism::instance();
    SKS = Skills::instance();
}

double Tactic::distToPoint(Object o, const salt::Vector3f& p) const
{
    return planarDist(WM->objectVision(o).globalPos, p);
}

bool Tactic::isFresh(Object o, double minConfidence) const
{
    return WM->getGlobalConfidence(o) >= minConfidence;
}

bool Tactic::isPositionAsFreshAsHeard(Object o) const
{
    const double heardTime = WM->getSayDisanceToBallInfo(o).seeTime;
    // The allowed staleness grows with the age of the heard distance. If it was heard 2 time units
    // ago, a confidence of 8 is enough to prefer the robot's own estimate.
    return WM->getGlobalConfidence(o) >= 10.0 - (WM->getServerTime() - heardTime);
}

double Tactic::seenOrHeardDistToBall(Object o, const salt::Vector3f& ball) const
{
    if (isPositionAsFreshAsHeard(o)) return distToPoint(o, ball);
    return WM->getSayDisanceToBallInfo(o).distance;
}

double Tactic::equivalentDistToBall(Object o, const salt::Vector3f& ball) const
{
    // Only a distance computed from the robot's own estimate gets the fallen penalty. A fallen
    // teammate at 0.5 scores 1.5, so a standing one at 1.2 ranks ahead of it.
    if (!isPositionAsFreshAsHeard(o)) return WM->getSayDisanceToBallInfo(o).distance;
    return distToPoint(o, ball) + (WM->getIsObjectFallDown(o) ? kFallenPenalty : 0.0);
}

// Writes the candidates first..last into the list (packed from slot 0, or
// each in its own slot with OBJECT_MAX for one that is not accepted), fills
// the remaining slots with OBJECT_MAX and sorts the list by key, ascending.
// Equal keys keep their order; OBJECT_MAX sorts behind every player.
template <class Accept, class Key>
void Tactic::sortCandidates(std::vector<Object>& list, Object first, Object last, bool packed, Accept accept, Key key)
{
    // Assumes last >= first.
    const std::size_t count = static_cast<std::size_t>(last - first + 1);
    // Lists are only ever grown here, never shrunk.
    if (list.size() < count) list.resize(count, OBJECT_MAX);
    std::size_t slot = 0;
    for (int i = first; i <= last; ++i)
    {
        const Object o = static_cast<Object>(i);
        if (accept(o))
            list[slot++] = o;
        else if (!packed)
            list[slot++] = OBJECT_MAX;
    }
    // Not last cycle's entries: they would keep a fallen or lost player listed, even twice.
    std::fill(list.begin() + static_cast<std::ptrdiff_t>(slot), list.end(), OBJECT_MAX);

    auto keyOf = [&key](Object o) { return o == OBJECT_MAX ? kNoKey : key(o); };
    // Bubble sort: each pass settles the largest remaining key at the end. The loop stops early
    // after a pass without swaps.
    for (std::size_t n = list.size(); n > 1; --n)
    {
        bool swapped = false;
        for (std::size_t j = 0; j + 1 < n; ++j)
        {
            if (keyOf(list[j]) > keyOf(list[j + 1]))
            {
                std::swap(list[j], list[j + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

void Tactic::replaceEmptyFirstByMe(std::vector<Object>& list) const
{
    // When no candidate was accepted, every entry is OBJECT_MAX, so the front becomes this robot
    // and callers reading the front still get a player.
    if (!list.empty() && list.front() == OBJECT_MAX) list.front() = WM->getMyObject();
}

void Tactic::sortOurAllByDistToBall(std::vector<Object>& list)
{
    const salt::Vector3f ball = WM->getBallPos();
    sortCandidates(
        list, TEAMMATE_1, TEAMMATE_11, true,
        [this](Object o) { return !WM->getIsObjectFallDown(o) && isFresh(o, kEverLocalized); },
        [this, &ball](Object o) { return seenOrHeardDistToBall(o, ball); });
    replaceEmptyFirstByMe(list);
}

void Tactic::sortOurAllByDistToMe(std::vector<Object>& list)
{
    const salt::Vector3f me = WM->getMyPos();
    const Object myObject = WM->getMyObject();
    sortCandidates(
        list, TEAMMATE_1, TEAMMATE_11, false,
        [this, myObject](Object o) { return o != myObject && isFresh(o, kEverLocalized); },
        [this, &me](Object o) { return distToPoint(o, me); });
}

void Tactic::sortSeenOppByDistToBall(std::vector<Object>& list)
{
    const salt::Vector3f ball = WM->getBallPos();
    sortCandidates(
        list, OPPONENT_1, OPPONENT_11, false, [this](Object o) { return isFresh(o, kSeenOpponent); },
        [this, &ball](Object o) { return distToPoint(o, ball); });
}

void Tactic::sortEveryOppByDistToBall(std::vector<Object>& list)
{
    const salt::Vector3f ball = WM->getBallPos();
    // Every opponent is accepted, whatever its confidence.
    sortCandidates(
        list, OPPONENT_1, OPPONENT_11, false, [](Object) { return true; },
        [this, &ball](Object o) { return distToPoint(o, ball); });
}

void Tactic::sortOppAllByDistToMe(std::vector<Object>& list)
{
    const salt::Vector3f me = WM->getMyPos();
    sortCandidates(
        list, OPPONENT_1, OPPONENT_11, false, [this](Object o) { return !WM->getIsObjectFallDown(o); },
        [this, &me](Object o) { return distToPoint(o, me); });
}

void Tactic::sortOurDefensiveToBall(std::vector<Object>& list)
{
    // The ball position is updated only when ball confidence reaches the threshold, so defenders
    // are ranked against the last well-seen ball.
    const salt::Vector3f& ball =
        mDefensiveToBallBall.hold(WM->getBallPos(), isFresh(BALL, kDefensiveBallSeen));
    // Uses strict > against kEverLocalized, where isFresh uses >=.
    sortCandidates(
        list, TEAMMATE_3, TEAMMATE_6, false, [this](Object o) { return WM->getGlobalConfidence(o) > kEverLocalized; },
        [this, &ball](Object o) { return seenOrHeardDistToBall(o, ball); });
}

void Tactic::sortOurForwardByDistToMe(std::vector<Object>& list)
{
    const salt::Vector3f me = WM->getMyPos();
    const Object myObject = WM->getMyObject();
    sortCandidates(
        list, TEAMMATE_7, TEAMMATE_11, false,
        [this, myObject](Object o) { return o != myObject && isFresh(o, kEverLocalized); },
        [this, &me](Object o) { return distToPoint(o, me); });
}

void Tactic::sortOurForwardByDistBehindBall(std::vector<Object>& list)
{
    const salt::Vector3f ball = WM->getBallPos();
    sortCandidates(
        list, TEAMMATE_7, TEAMMATE_11, false,
        [this, &ball](Object o) {
            // Only forwards whose x is below the ball's x are accepted.
            return !WM->getIsObjectFallDown(o) && WM->objectVision(o).globalPos.x() < ball.x() &&
                   isFresh(o, kEverLocalized);
        },
        [this, &ball](Object o) { return seenOrHeardDistToBall(o, ball); });
}

void Tactic::sortOurForwardByDistToBall(std::vector<Object>& list)
{
    const salt::Vector3f ball = WM->getBallPos();
    sortCandidates(
        list, TEAMMATE_7, TEAMMATE_11, false,
        [this](Object o) { return !WM->getIsObjectFallDown(o) && isFresh(o, kEverLocalized); },
        [this, &ball](Object o) { return seenOrHeardDistToBall(o, ball); });
    replaceEmptyFirstByMe(list);
}

// Nine rounds of choosing the nearest remaining field player; among equal
// distances the lower uniform number comes first.
void Tactic::rankByEquivalentDistToBall(Assignment sort) const
{
    const salt::Vector3f ball = WM->getBallPos();
    double dist[kLastFieldSlot + 1];
    bool taken[kLastFieldSlot + 1] = {};
    // Distances are computed once, before the nine selection rounds.
    for (int i = kFirstFieldSlot; i <= kLastFieldSlot; ++i) dist[i] = equivalentDistToBall(fieldPlayerOfIndex(i), ball);
    for (int round = kFirstFieldSlot; round <= kLastFieldSlot; ++round)
    {
        int best = 0;
        for (int c = kFirstFieldSlot; c <= kLastFieldSlot; ++c)
        {
            // Strict > keeps the earlier index among equal distances.
            if (!taken[c] && (best == 0 || dist[best] > dist[c])) best = c;
        }
        taken[best] = true;
        sort[round] = fieldPlayerOfIndex(best);
    }
}

void Tactic::sortOurAllByEquivalentDistToBall(std::vector<Object>& list)
{
    Assignment rank;
    rankByEquivalentDistToBall(rank);
    list.assign(rank + kFirstFieldSlot, rank + kLastFieldSlot + 1);
}

void Tactic::usingByDynamicRoleAssignment1(Assignment sort) const
{
    rankByEquivalentDistToBall(sort);
    // The last two slots are not ranked: slot 10 is always TEAMMATE_1 and slot 11 TEAMMATE_2.
    sort[10] = TEAMMATE_1;
    sort[11] = TEAMMATE_2;
}

void Tactic::usingByDynamicRoleAssignment2(Assignment sort) const
{
    rankByEquivalentDistToBall(sort);
    // Each pass over i swaps in any later player with a larger x. Afterwards slot 1 holds the
    // largest x and the slots run in descending x. Positions come from objectVision whatever their
    // confidence.
    for (int i = kFirstFieldSlot; i <= kLastFieldSlot; ++i)
    {
        for (int j = i + 1; j <= kLastFieldSlot; ++j)
        {
            if (WM->objectVision(sort[j]).globalPos.x() > WM->objectVision(sort[i]).globalPos.x())
                std::swap(sort[i], sort[j]);
        }
    }
    sort[10] = TEAMMATE_1;
    sort[11] = TEAMMATE_2;
}

void Tactic::chosenAssignment(Assignment sort) const
{
    // With the ball at x > -2.0, slots follow distance order; otherwise they follow x order.
    if (WM->getBallPos().x() > kRankByDistanceFromX)
        usingByDynamicRoleAssignment1(sort);
    else
        usingByDynamicRoleAssignment2(sort);
}

RoleType Tactic::returnMyRoleType()
{
    Assignment sort;
    // Slot 0 is never written by the assignments and stays OBJECT_MAX.
    std::fill(sort, sort + 12, OBJECT_MAX);
    chosenAssignment(sort);
    const Object me = static_cast<Object>(WM->getNum() + 8);
    // Only slots 1 to 10 are searched; a robot not found there gets the slot-11 role through the
    // return below.
    for (int slot = kFirstFieldSlot; slot <= 10; ++slot)
    {
        if (sort[slot] == me) return kSlotRole[slot];
    }
    return RT_GOLIAR2;
}

// The players of the chosen assignment's slots firstSlot..lastSlot, in
// equivalent-distance order.
void Tactic::equivalentListOfSlots(std::vector<Object>& list, int firstSlot, int lastSlot) const
{
    list.clear();
    Assignment rank;
    Assignment chosen;
    rankByEquivalentDistToBall(rank);
    chosenAssignment(chosen);
    // The list keeps rank order but holds only players the chosen assignment put in the given
    // slots. Under assignment 1 this equals rank slots firstSlot..lastSlot. Under assignment 2 the
    // forward list holds the five largest-x players, ordered by distance.
    for (int r = kFirstFieldSlot; r <= kLastFieldSlot; ++r)
    {
        const Object* from = chosen + firstSlot;
        const Object* to = chosen + lastSlot + 1;
        if (std::find(from, to, rank[r]) != to) list.push_back(rank[r]);
    }
}

void Tactic::sortOurForwardByEquivalentDistBall(std::vector<Object>& list)
{
    // Forward slots 1 to 5.
    equivalentListOfSlots(list, kFirstFieldSlot, kLastForwardSlot);
}

void Tactic::sortOurDefensiveByEquivalentDistToBall(std::vector<Object>& list)
{
    // Defensive slots 6 to 9.
    equivalentListOfSlots(list, kFirstDefensiveSlot, kLastFieldSlot);
}
