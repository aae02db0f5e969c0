// One full cycle over loopback: the recorded messages are framed and written
// by the scripted test server, then read, parsed, answered and sent by the
// agent. The motions are read from the repository's Acts/, wherever the
// benchmark is started.
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "SilencedOutput.h"
#include "Agent/Agent.h"
#include "Agent/Connection.h"
#include "support/Recording.h"
#include "support/ScriptedServer.h"

namespace {

std::vector<std::string> recordedFrames()
{
    std::vector<std::string> all;
    for (const char* name : {"solo-left", "left-unum1", "left-unum2", "right-unum1"})
        for (const std::string& message : readRecording(name)) all.push_back(ScriptedServer::frame(message));
    return all;
}

// The agent and its server, made once: the benchmark library calls
// FullCycle several times.
struct Session
{
    Session()
    {
        // The motions are read from ./Acts/ when the agent is made.
        if (::chdir(ROVAN_SOURCE_DIR) != 0) throw std::runtime_error("cannot enter the source folder");
        Connection::instance()->setPort(server.port());
        if (!Connection::instance()->init()) throw std::runtime_error("cannot connect");
        if (!server.accept()) throw std::runtime_error("no connection");
        agent = Agent::instance();
    }

    const std::vector<std::string> frames = recordedFrames();
    ScriptedServer server;
    Agent* agent = nullptr;
    std::string message;
    std::size_t next = 0;
};

void oneCycle(Session& s)
{
    s.server.sendRaw(s.frames[s.next]);
    s.agent->Sense(s.message);
    s.agent->Think(s.message);
    s.agent->Act(s.message);
    s.server.discardInput();
    s.next = (s.next + 1) % s.frames.size();
}

void FullCycle(benchmark::State& state)
{
    static Session session;
    if (session.frames.empty())
    {
        state.SkipWithError("no recorded messages");
        return;
    }
    SilencedOutput silence;
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) oneCycle(session);
    reportAllocationsPerIteration(state, "allocs/cycle", allocationCount() - allocationsBefore);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(FullCycle)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
