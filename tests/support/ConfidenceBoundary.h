#ifndef TESTS_SUPPORT_CONFIDENCEBOUNDARY_H
#define TESTS_SUPPORT_CONFIDENCEBOUNDARY_H

// Rows for a confidence gate at its boundary. A threshold written as a
// decimal has two values, as a float and as a double (9.9f is 9.8999996...,
// below 9.9); only confidences at, just above and just below each of them
// tell which one the gate uses. Set with SkillScene::setGlobalConfidence at
// the scene's server time 10, each confidence lands exactly.

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

struct ConfidenceRow
{
    const char* name;
    double confidence;
    bool passes;  // the gate takes the new value
};

inline std::ostream& operator<<(std::ostream& os, const ConfidenceRow& r)
{
    return os << r.name << " (" << std::setprecision(17) << r.confidence << ")";
}

inline double inFloat(double decimal) { return static_cast<float>(decimal); }
inline double nextAbove(double c) { return std::nextafter(c, std::numeric_limits<double>::infinity()); }
inline double nextBelow(double c) { return std::nextafter(c, -std::numeric_limits<double>::infinity()); }

#endif
