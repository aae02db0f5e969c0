/*
 * Runs the player in order: options, then connection, then the given loop. A command-line error
 * gives exit code 2 and shows the help text; a failed connection or any other std::exception gives
 * 1; --help or a finished run gives 0.
 */
#include "PlayerMain.h"

#include <exception>
#include <iostream>

#include "Agent/Connection.h"
#include "CommandLine.h"

int PlayerMain(int argc, char** argv, void (*run)())
{
    try
    {
        if (!CheckOptions(argc, argv)) return 0;
        if (!Connection::instance()->init()) return 1;
        run();
        return 0;
    }
    catch (const CommandLineError& e)
    {
        std::cerr << e.what() << '\n';
        PrintHelp(std::cerr);
        return 2;
    }
    catch (const std::exception& e)
    {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
