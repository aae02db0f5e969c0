/*
 * Small geometry helpers shared by the agent: conversions between degree-based polar vision
 * readings and Cartesian vectors, degree trigonometry, and distances and directions measured on
 * the ground plane.
 */
#include "Math/MyMath.h"

#include "salt/gmath.h"

using namespace salt;

Vector3f PolarToCartecian(VisionSense vs)
{
    // theta is the horizontal angle from x and phi the elevation. Example: distance 2, theta 90,
    // phi 0 gives about (0,2,0).
    const double t = gDegToRad(vs.theta);
    const double p = gDegToRad(vs.phi);
    const double d = vs.distance;
    return Vector3f(static_cast<float>(d * gCos(p) * gCos(t)),
                    static_cast<float>(d * gCos(p) * gSin(t)),
                    static_cast<float>(d * gSin(p)));
}

VisionSense CartecianToPolar(Vector3f v)
{
    const double x = v.x(), y = v.y(), z = v.z();
    VisionSense vs;
    vs.distance = gSqrt(x * x + y * y + z * z);
    vs.theta = gRadToDeg(gArcTan2(y, x));
    // A zero vector yields phi 0 instead of dividing zero by zero.
    vs.phi = vs.distance > 0.0 ? gRadToDeg(gArcSin(z / vs.distance)) : 0.0;
    return vs;
}

double sinDeg(double deg) { return gSin(gDegToRad(deg)); }

double cosDeg(double deg) { return gCos(gDegToRad(deg)); }

double asinDeg(double x)
{
    // Inputs outside [-1,1] saturate at ±90 instead of making asin undefined.
    if (x >= 1.0) return 90.0;
    if (x <= -1.0) return -90.0;
    return gRadToDeg(gArcSin(x));
}

float getAngleWithStraight(Vector3f v, bool flat)
{
    if (flat) v.z() = 0.0f;
    const float rad = gArcTan2(v.y(), v.x());
    return static_cast<float>((rad * 180.0f) / gPI);
}

double calculateDist(Vector3f a, Vector3f b, bool flat)
{
    if (flat) a.z() = b.z() = 0.0f;
    return (a - b).Length();
}

double planarDist(Vector3f a, Vector3f b)
{
    return calculateDist(a, b, true);
}

Vector3f groundPoint(double x, double y)
{
    return Vector3f(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

Vector3f planarUnit(Vector3f v, Vector3f ifZero)
{
    const double x = v.x(), y = v.y();
    const double length = gSqrt(x * x + y * y);
    // The negated test also sends a NaN length to ifZero. Example: (3,4,z) gives (0.6,0.8,0).
    if (!(length > 0.0)) return ifZero;
    return Vector3f(static_cast<float>(x / length), static_cast<float>(y / length), 0.0f);
}

bool isNaN(Vector3f v)
{
    return v.x() != v.x() && v.y() != v.y() && v.z() != v.z();
}
