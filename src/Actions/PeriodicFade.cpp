/*
 * Steps the shared fade factor once per call: "start" and "normal" raise it by CycleTime over the
 * start-up ramp, "end" lowers it by CycleTime over the shut-down ramp, any other phase word
 * repeats the previous cycle's step, and the result stays within 0..1.
 */
#include "Actions/PeriodicFade.h"

#include <algorithm>
#include <cmath>

#include "Actions/Action.h"
#include "WorldModel/Types.h"

double PeriodicFade::advance(const std::string& param, double startupTime, double shutdownTime)
{
    if (!param.empty()) mPhase = param;
    if (param == "start") mFactor = 0.0;
    if (mPhase == "start" || mPhase == "normal")
        mDelta = CycleTime / rampTime(startupTime);
    else if (mPhase == "end")
        mDelta = -CycleTime / rampTime(shutdownTime);
    mFactor = std::clamp(mFactor + mDelta, 0.0, 1.0);
    return mFactor;
}

bool PeriodicFade::isUsableRampTime(double seconds)
{
    return std::isfinite(seconds) && seconds > 0.0 && seconds <= Action::kLongestRun;
}

double PeriodicFade::rampTime(double seconds)
{
    return isUsableRampTime(seconds) ? seconds : kDefaultRampTime;
}
