#ifndef SILENTSTREAMS_H
#define SILENTSTREAMS_H

// Sends what the player writes to std::cout and std::cerr to nowhere, so
// that its diagnostics do not flood a fuzz run; stdout and stderr themselves
// stay open for findings.
class SilentStreams
{
public:
    static void silence();
};

#endif
