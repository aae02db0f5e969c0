/*
 * Estimates the agent's own position and heading each cycle from the flags and goal posts it sees,
 * then places the ball and players it sees on the field. localize first rewrites the landmarks'
 * field coordinates in the WorldModel for the team side. Only when at least two landmarks have a
 * local confidence of exactly 10 does it run a fix: position first from same-end-line pairs, then
 * heading from that position, then the other objects from both. Results reach the WorldModel only
 * in a cycle with a fix, so between fixes the WorldModel keeps the last published pose. Torso
 * height comes from the leg kinematics of a foot pressing on the ground.
 */
#include "WorldModel/Localization.h"

#include <cmath>

#include "Math/MyMath.h"
#include "salt/gmath.h"
#include "salt/matrix.h"
#include "WorldModel/WorldModel.h"

using namespace salt;

namespace {

// Torso height used when no sole pushes up, and the height given to the start position.
constexpr double kStandingZ = 0.55;
// A heading estimate beyond this ends the averaging.
constexpr double kHeadingStop = 150.0;
// Height of the camera above a seen object's reference point, for the
// planar distance.
constexpr double kCameraDrop = 0.45;

// True only when the object's last sighting carries the current server time, so a stale sighting
// never enters a fix.
bool seenNow(const WorldModel& wm, Object o)
{
    return wm.objectVision(o).timeLastSeen == wm.getServerTime();
}

// A NaN in any coordinate marks a pair whose distance circles did not meet.
bool hasNaN(const Vector3f& v)
{
    return gIsNan(v.x()) || gIsNan(v.y()) || gIsNan(v.z());
}

} // namespace

Localization::Localization()
{
    setStartPos(Vector3f());
}

void Localization::setStartPos(const Vector3f& start)
{
    // The height is forced to kStandingZ whatever start.z() holds; myGlobalPos starts equal, so a
    // fix cycle without a usable pair returns the start.
    mMyPos = Vector3f(start.x(), start.y(), static_cast<float>(kStandingZ));
    myGlobalPos = mMyPos;
}

void Localization::localize()
{
    updateObjectToVisionMap();
    if (canSeeTwoFlags()) localizeWithTwoFlags();
    WorldModel& wm = *WorldModel::instance();
    // mLastLocalize equals the server time only if localizeWithTwoFlags ran in this call;
    // otherwise the WorldModel keeps its previous pose.
    if (mLastLocalize != wm.getServerTime()) return;
    VisionSense& me = wm.mutableObjectVision(wm.getMyObject());
    // The own vision record gets NaoHeaght as its height, while setMyPos receives mMyPos with the
    // height from getMyZ.
    me.globalPos = Vector3f(mMyPos.x(), mMyPos.y(), static_cast<float>(NaoHeaght));
    me.timeLastLocalized = mLastLocalize;
    wm.setMyPos(mMyPos);
    wm.setMyAngle(mMyAngle);
}

void Localization::updateObjectToVisionMap()
{
    WorldModel& wm = *WorldModel::instance();
    // s mirrors every landmark through the field centre for the right team, keeping coordinates in
    // the own side's frame; e.g. F1L is (-halfLength, halfWidth) for the left team and
    // (halfLength, -halfWidth) for the right.
    const float s = wm.getTeamSide() == TEAM_RIGHT ? -1.0f : 1.0f;
    const float halfLength = static_cast<float>(FieldLength / 2);
    const float halfWidth = static_cast<float>(FieldWidth / 2);
    const float post = static_cast<float>(GoalWidth / 2);
    const float postZ = static_cast<float>(GoalHeight);
    const float flagZ = static_cast<float>(FlagHeight);
    // Indexed by Object value from FLAG_1L to GOAL_2R: even entries lie on the end line at
    // -halfLength*s, odd ones at +halfLength*s, which the pairing and the sign choices below rely
    // on.
    const Vector3f table[GOAL_2R + 1] = {
        {-halfLength * s, halfWidth * s, flagZ},  {halfLength * s, halfWidth * s, flagZ},
        {-halfLength * s, -halfWidth * s, flagZ}, {halfLength * s, -halfWidth * s, flagZ},
        {-halfLength * s, post * s, postZ},       {halfLength * s, post * s, postZ},
        {-halfLength * s, -post * s, postZ},      {halfLength * s, -post * s, postZ},
    };
    // Rewritten on every call, so a change of team side takes effect at the next localize.
    for (int o = FLAG_1L; o <= GOAL_2R; ++o) wm.mutableObjectVision(static_cast<Object>(o)).globalPos = table[o];
}

bool Localization::canSeeTwoFlags() const
{
    const WorldModel& wm = *WorldModel::instance();
    int seen = 0;
    // Counts only the eight flags and goal posts, and only at a confidence of exactly 10.
    for (int o = FLAG_1L; o <= GOAL_2R; ++o)
        if (wm.getLocalConfidence(static_cast<Object>(o)) == 10.0) ++seen;
    return seen >= 2;
}

void Localization::localizeWithTwoFlags()
{
    // Stamped first, since localize tests this time to decide whether to publish.
    mLastLocalize = WorldModel::instance()->getServerTime();
    // Order matters: the heading uses the new mMyPos, and the other objects use both the new
    // position and the new heading.
    mMyPos = getMyPosWithTwoFlagsGeometric();
    mMyAngle = getMyThetaWithTwoFlag();
    getOtherGlobalPosbyMyAngle();
}

// Mean over the pairs of landmarks seen now on one end line, recorded as a
// fix of the own position; without such a pair the last mean stays.
Vector3f Localization::getMyPosWithTwoFlagsGeometric()
{
    WorldModel& wm = *WorldModel::instance();
    Vector3f sum;
    int n = 0;
    for (int i = FLAG_1L; i <= GOAL_2R; ++i)
    {
        if (!seenNow(wm, static_cast<Object>(i))) continue;
        for (int j = i + 1; j <= GOAL_2R; ++j)
        {
            // (i - j) % 2 is zero only for indices of equal parity, that is two landmarks on one
            // end line; e.g. F1L pairs with G2L but never with F1R.
            if ((i - j) % 2 != 0 || !seenNow(wm, static_cast<Object>(j))) continue;
            const Vector3f p = myPosWithTwoFlagsGeometric(static_cast<Object>(i), static_cast<Object>(j));
            // A NaN means the circles did not meet and the pair is dropped.
            if (hasNaN(p)) continue;
            sum += p;
            ++n;
        }
    }
    if (n > 0)
    {
        myGlobalPos = sum / static_cast<float>(n);
        // The fix time is set only when some pair gave a result.
        wm.setMyPosFixTime(wm.getServerTime());
    }
    return myGlobalPos;
}

// The robot stands where the circles of the two seen distances meet, on the
// field side of the end line that holds both landmarks.
Vector3f Localization::myPosWithTwoFlagsGeometric(Object f1, Object f2) const
{
    const WorldModel& wm = *WorldModel::instance();
    const double d1 = wm.objectVision(f1).distance;
    const double d2 = wm.objectVision(f2).distance;
    const Vector3f g1 = wm.objectVision(f1).globalPos;
    const Vector3f g2 = wm.objectVision(f2).globalPos;
    Vector3f line = g1 - g2;
    const double L = line.Length();
    const double dz = line.z();
    line.z() = 0.0f;
    const double Lxy = line.Length();

    // cAng is the triangle's angle at g2, between the end line and the direction to the robot.
    const double cAng = getCAng(L, d2, d1);
    // x is the distance from g2 toward g1 of the robot's foot point on the line; h is the distance
    // from that point to the robot, NaN when the circles do not meet. Example: L=4, d1=d2=5 give
    // x=2 and h=sqrt(21).
    const double x = (L * L + d2 * d2 - d1 * d1) / (2.0 * L);
    const double h = std::sqrt(d2 * d2 - x * x);
    // zc is the height of that foot point, interpolated along the segment's height difference dz.
    const double zc = g2.z() + dz * x / L;
    const double myZ = getMyZ();
    // b takes the height difference out of h to get the horizontal distance from the end line;
    // fabs keeps the root real when that difference exceeds h.
    double b = std::sqrt(std::fabs(h * h - (zc - myZ) * (zc - myZ)));
    // a is the offset along the end line from g2, scaled from the 3D length L to the horizontal
    // length Lxy.
    double a = -std::fabs(Lxy * x / L);
    // Odd indices lie on the +x end line for the left team, so the robot sits at smaller x than
    // g2; even ones need a positive b.
    if (f2 % 2 == 1) b = -b;
    const double rightAngle = 1.5707963267948966;
    // An obtuse angle at g2 puts the robot beyond g2, away from g1, so a follows the sign of g2.y
    // - g1.y; an acute angle points it back toward g1; at exactly 90 degrees x and therefore a are
    // zero.
    if (cAng > rightAngle) a *= -gSign(g2.y() - g1.y());
    else if (cAng < rightAngle) a *= gSign(g2.y() - g1.y());
    // For the right team the table mirrored x, so the side of the end line flips too.
    if (wm.getTeamSide() == TEAM_RIGHT) b = -b;
    return Vector3f(static_cast<float>(g2.x() + b), static_cast<float>(g2.y() + a), static_cast<float>(myZ));
}

double Localization::getCAng(double a, double b, double c)
{
    // Law of cosines with c opposite the angle; arguments outside acos's domain yield NaN.
    return std::acos((a * a + b * b - c * c) / (2.0 * a * b));
}

double Localization::getMyThetaWithTwoFlag()
{
    const double t = myThetaWithEveryTwoFlag();
    // A result of -10000 means no usable landmark, and the previous heading is kept.
    if (t > -1000.0) theta = t;
    return theta;
}

// Mean of the per-landmark headings, each unwrapped next to the first so
// that estimates on both sides of +-180 average correctly. An estimate
// beyond +-150 ends the loop (it is included).
double Localization::myThetaWithEveryTwoFlag() const
{
    const WorldModel& wm = *WorldModel::instance();
    double sum = 0.0, first = 0.0;
    int n = 0;
    for (int i = FLAG_1L; i <= GOAL_2R; ++i)
    {
        if (!seenNow(wm, static_cast<Object>(i))) continue;
        const double th = calcTheta(static_cast<Object>(i), mMyPos);
        if (gIsNan(th)) continue;
        if (n == 0) first = th;
        // Unwrapping example: first 140 and th -170 give gNormalizeDeg(-310) = 50, so 190 is added
        // and the mean becomes 165 instead of -15.
        sum += first + gNormalizeDeg(th - first);
        ++n;
        if (std::fabs(th) > kHeadingStop) break;
    }
    // Normalised again because unwrapped terms may exceed 180.
    return n > 0 ? gNormalizeDeg(sum / n) : -10000.0;
}

// Heading from one landmark: its direction on the field minus its bearing in
// the body frame (the camera vector turned back by the head's pitch and yaw).
double Localization::calcTheta(Object obj, Vector3f myPos) const
{
    const WorldModel& wm = *WorldModel::instance();
    const float yaw = static_cast<float>(gDegToRad(wm.getJointAngle(JID_HEAD_1)));
    const float pitch = static_cast<float>(gDegToRad(wm.getJointAngle(JID_HEAD_2)));
    // Yaw about z applied after pitch about y, with the pitch negated, turns the camera-frame
    // vector into the body frame.
    const Matrix headToBody = Matrix::RotationZ(yaw) * Matrix::RotationY(-pitch);
    const VisionSense& vision = wm.objectVision(obj);
    const double localAng = gNormalizeDeg(CartecianToPolar(headToBody.Rotate(vision.localPos)).theta);
    const float dy = vision.globalPos.y() - myPos.y();
    const float dx = vision.globalPos.x() - myPos.x();
    const double globalAng = gRadToDeg(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    // Example: a landmark at 30 degrees on the field, seen 10 degrees left of the body axis, gives
    // a heading of 20.
    return gNormalizeDeg(globalAng - localAng);
}

void Localization::getOtherGlobalPosbyMyAngle()
{
    WorldModel& wm = *WorldModel::instance();
    double ang = mMyAngle;
    // Maps negative headings into [0, 360); hAng is used only through sine and cosine, so the
    // positions are unchanged by this.
    if (ang >= -180.0 && ang < 0.0) ang += 360.0;
    const double yaw = wm.getJointAngle(JID_HEAD_1);
    const double pitch = wm.getJointAngle(JID_HEAD_2);
    const double now = wm.getServerTime();
    for (int o = BALL; o <= OPPONENT_11; ++o)
    {
        const Object obj = static_cast<Object>(o);
        // Only objects with a local confidence of exactly 10 are placed; the others keep their
        // earlier globalPos.
        if (wm.getLocalConfidence(obj) != 10.0) continue;
        VisionSense& vision = wm.mutableObjectVision(obj);
        // Field bearing: the sighting's azimuth projected by its elevation, plus the head yaw and
        // the own heading.
        const double hAng = asinDeg(sinDeg(vision.theta) * sinDeg(90.0 - vision.phi)) + yaw + ang;
        // r is the horizontal range after removing kCameraDrop; fabs keeps the root real for
        // sightings nearer than that drop.
        const double r = std::sqrt(std::fabs(vision.distance * vision.distance - kCameraDrop * kCameraDrop));
        const double vAng = vision.phi + pitch;
        vision.globalPos = Vector3f(static_cast<float>(mMyPos.x() + cosDeg(hAng) * r),
                                    static_cast<float>(mMyPos.y() + sinDeg(hAng) * r),
                                    static_cast<float>(sinDeg(vAng) * r + NaoHeaght));
        vision.timeLastLocalized = now;
    }
}

double Localization::getMyZ() const
{
    const WorldModel& wm = *WorldModel::instance();
    const Vector3f up(0.0f, 0.0f, 1.0f);
    // A sole counts as pushing up when its unit force vector lies within 0.5 of straight up, about
    // 29 degrees.
    const auto pushesUp = [&up](const FRPSense& f) { return (f.force.Normalized() - up).Length() < 0.5f; };
    // The left leg wins when both soles push up.
    if (pushesUp(wm.getLeftFootForce())) return zFromLFoot() + 0.01;
    if (pushesUp(wm.getRightFootForce())) return zFromRFoot() + 0.01;
    return kStandingZ;
}

double Localization::zFromLFoot() const { return zFromFoot(JID_LLEG_1); }

double Localization::zFromRFoot() const { return zFromFoot(JID_RLEG_1); }

// Height of the hip origin above the sole from the six joints of one leg
// (hip yaw-pitch, hip roll, hip pitch, knee, ankle pitch, ankle roll).
double Localization::zFromFoot(JointID legJoint1) const
{
    const WorldModel& wm = *WorldModel::instance();
    double c[7], s[7];
    for (int k = 1; k <= 6; ++k)
    {
        // Left and right leg joint ids alternate, so stepping by 2 from the leg's first joint
        // stays on one leg; index 0 of c and s is unused.
        const double t = gDegToRad(wm.getJointAngle(static_cast<JointID>(legJoint1 + 2 * (k - 1))));
        c[k] = std::cos(t);
        s[k] = std::sin(t);
    }
    const double r2 = 1.4142135623730951;
    // A to S accumulate the rotations of joints 1 to 4 in turn; the ankle's cosines and sines
    // enter only in the final sum for z.
    const double A = (1 + c[1]) * c[2] / 2 + (c[1] - 1) * s[2] / 2;
    const double B = (c[1] - 1) * c[2] / 2 - (1 + c[1]) * s[2] / 2;
    const double P = A * c[3] + r2 * s[1] * s[3] / 2;
    const double Q = A * s[3] - r2 * s[1] * c[3] / 2;
    const double R = P * c[4] - Q * s[4];
    const double S = P * s[4] + Q * c[4];
    const double z = (-0.035 * c[5] * c[6] + 0.11 * s[5]) * R + (0.11 * c[5] + 0.035 * s[5] * c[6]) * S -
                     0.035 * B * s[6] - 0.01 * S - 0.11 * R + 0.015 * Q - 0.11 * P - 0.065 - 0.09 - 0.115;
    return 0.015 - z;
}
