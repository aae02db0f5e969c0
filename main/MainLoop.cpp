#include "MainLoop.h"

#include <iostream>
#include <string>

#include "Agent/Agent.h"

bool gLoop = true;

void Run()
{
    std::string message;
    while (gLoop)
    {
        Agent* agent = Agent::instance();
        // What start-up or the last cycle printed goes out before the wait:
        // one write per cycle at most.
        std::cout.flush();
        if (!agent->Sense(message))
        {
            gLoop = false;
            break;
        }
        agent->Think(message);
        agent->Act(message);
    }
}
