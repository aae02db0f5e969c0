#ifndef READERCHECK_H
#define READERCHECK_H

#include <cstddef>
#include <string>
#include <vector>

#include "Actions/Action.h"
#include "MotionTarget.h"

// Reads a motion file with the reader of its format and reports a finding
// (FuzzFinding) when what the reader keeps breaks a bound of its format: a
// key-frame table of other than 24 equal rows of 1..3000 frames, or times
// that are not playable; periodic times or terms that no run can play; other
// than exactly count numbers or tokens; more command lines than allowed or a
// stored line that is no sound command line; a number that is not finite
// or beyond single precision; a fault that is no single printable line; an
// unusable file that no fault names.
class ReaderCheck
{
public:
    static void run(const MotionTarget& target, const std::string& path);

private:
    static void keyFrames(const std::string& path);
    static void keyFrameTimes(const Action::KeyFrameTable& table);
    static void periodic(const std::string& path);
    static void periodicTerms(const Action::WalkPara::SubPara& sub);
    static void numbers(const std::string& path, std::size_t count);
    static void numberTokens(const std::string& path, std::size_t count);
    static void commandLines(const std::string& path, std::size_t maxLines);
    static void sendable(double value, const char* what);
    static void oneLine(const std::string& fault);
};

#endif
