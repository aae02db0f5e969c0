// The start and stop scripts with real player processes against scripted
// servers on 127.0.0.1, each test with its own log folder.
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/PlayerProcess.h"
#include "support/PlayerTexts.h"
#include "support/ScriptedListener.h"
#include "support/ScriptedServer.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Exit status of a script with everything it wrote to stdout and stderr.
struct ScriptRun
{
    int status;
    std::string out, err;
};

// Runs one of the scripts with bash and waits for it.
ScriptRun runScript(const std::string& script, const std::vector<std::string>& args)
{
    // The script runs through /bin/bash from the source tree, so it needs no execute bit; the wait
    // is bounded at 30 seconds.
    std::vector<std::string> command{"/bin/bash", std::string(ROVAN_SOURCE_DIR) + "/scripts/" + script};
    command.insert(command.end(), args.begin(), args.end());
    PlayerProcess run(command);
    const int status = run.wait(30s);
    return {status, run.out(), run.err()};
}

// Started and not yet ended (an unreaped process that has ended is no longer running).
bool running(int pid)
{
    // The command name in /proc/<pid>/stat sits in parentheses and may hold spaces or ')', so the
    // state letter is read two characters past the last ')'; 'Z' marks a zombie. If the file is
    // missing there is no such process, and the result is false.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

std::vector<int> readPids(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<int> pids;
    // Reading stops at the first token that is not an int, so a file holding "12 abc 13" yields
    // only 12.
    for (int pid; in >> pid;) pids.push_back(pid);
    return pids;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines)
{
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << "\n";
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The test process adopts the players the scripts leave behind, so that it
// can reap them and learn how they ended. Whatever a failed test leaves
// running is killed at the end.
class TeamScripts : public ::testing::Test
{
protected:
    // What reap returns for a pid that has ended but that waitpid cannot collect here.
    static constexpr int kReapedElsewhere = -2;

    void SetUp() override
    {
        // As a child subreaper, this process inherits the players a script leaves behind when it
        // exits, so waitpid can collect them. mkdtemp fills in XXXXXX in place, giving each test a
        // fresh folder.
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        std::string pattern = (fs::path(testing::TempDir()) / "rovan-logs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        logs = pattern;
    }

    void TearDown() override
    {
        for (const int pid : adopted)
        {
            // With WNOHANG, waitpid returns nonzero once it has collected an ended child or on
            // error. Only 0, a child still running, gets SIGKILL, followed by a blocking wait so
            // no zombie remains.
            if (::waitpid(pid, nullptr, WNOHANG) != 0) continue;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        // The error_code overload keeps a failed removal from throwing during TearDown.
        std::error_code ignored;
        fs::remove_all(logs, ignored);
    }

    // Runs a script on this test's log folder, the start scripts also with
    // this build's programs and the given port; args come after the side of
    // start-penalty.sh.
    ScriptRun run(const std::string& script, int port = 0, std::vector<std::string> args = {}) const
    {
        // kill-team.sh takes only --logs. For start-penalty.sh the side must stay first, so
        // {"taker", "--unum", "3"} becomes {"taker", "--logs", L, "--port", P, "--build", B,
        // "--unum", "3"}; with no args the options go in front.
        std::vector<std::string> common{"--logs", logs.string()};
        if (script != "kill-team.sh")
            common.insert(common.end(), {"--port", std::to_string(port), "--build", ROVAN_BINARY_DIR});
        const auto at = args.begin() + (script == "start-penalty.sh" && !args.empty() ? 1 : 0);
        args.insert(at, common.begin(), common.end());
        return runScript(script, args);
    }

    // The pids of a pid file, taken over for clean-up.
    std::vector<int> adopt(const fs::path& pidFile)
    {
        // Adopted pids are killed in TearDown unless reap has collected them first.
        const std::vector<int> pids = readPids(pidFile);
        adopted.insert(adopted.end(), pids.begin(), pids.end());
        return pids;
    }

    // Exit status, or 128 + signal; kReapedElsewhere when pid ended as the
    // child of another process (the script reaps those that end early); -1
    // when it still runs after timeout.
    int reap(int pid, std::chrono::milliseconds timeout = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            int status = 0;
            const int reaped = ::waitpid(pid, &status, WNOHANG);
            // reaped == pid means our child ended. A negative result with the process gone means
            // another process collected it. A negative result while it still runs keeps polling
            // until the deadline.
            if (reaped == pid || (reaped < 0 && !running(pid)))
            {
                // Dropped from adopted so that TearDown never signals a pid that may have been
                // reused.
                adopted.erase(std::remove(adopted.begin(), adopted.end(), pid), adopted.end());
                if (reaped < 0) return kReapedElsewhere;
                // A death by signal is encoded as 128 + signal, so SIGTERM (15) gives 143.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(10ms);
        }
    }

    // The connections of count players, each past its scene command.
    std::vector<ScriptedConnection> acceptPlayers(ScriptedListener& listener, std::size_t count)
    {
        // Returns early at the first accept timeout, so callers must compare the count; each
        // player's first frame must be the scene command.
        std::vector<ScriptedConnection> players;
        for (std::size_t i = 0; i < count; ++i)
        {
            std::optional<ScriptedConnection> player = listener.accept(10s);
            if (!player) break;
            EXPECT_EQ(player->readFrame(), kScene) << "player " << i + 1;
            players.push_back(std::move(*player));
        }
        return players;
    }

    fs::path logs;
    std::vector<int> adopted;
};

} // namespace

TEST_F(TeamScripts, StartTeamStartsElevenAndKillTeamStopsExactlyThem)
{
    ScriptedListener listener;
    const ScriptRun start = run("start-team.sh", listener.port());
    // Adopted before the status is asserted, so a failed start still has its players killed.
    const std::vector<int> pids = adopt(logs / "team.pids");
    ASSERT_EQ(start.status, 0) << start.out << start.err;
    EXPECT_TRUE(contains(start.out, "started 11 players")) << start.out;

    std::vector<ScriptedConnection> team = acceptPlayers(listener, 11);
    EXPECT_EQ(team.size(), 11u);
    // No twelfth connection may arrive within 200 ms.
    EXPECT_FALSE(listener.accept(200ms)) << "a twelfth player";
    ASSERT_EQ(pids.size(), 11u);
    EXPECT_EQ(std::set<int>(pids.begin(), pids.end()).size(), 11u);
    for (const int pid : pids) EXPECT_TRUE(running(pid)) << pid;
    for (int unum = 1; unum <= 11; ++unum)
        EXPECT_TRUE(fs::exists(logs / ("rovan-" + std::to_string(unum) + ".log"))) << unum;

    // A second start while team.pids lists running players exits 1, connects no player and leaves
    // the pid file as it was.
    const ScriptRun again = run("start-team.sh", listener.port());
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(contains(again.err, "still run")) << again.err;
    EXPECT_FALSE(listener.accept(300ms)) << "a second team";
    EXPECT_EQ(readPids(logs / "team.pids"), pids);

    // A player listed in no pid file, on its own server, shows that kill-team.sh stops only listed
    // pids.
    ScriptedServer own;
    PlayerProcess bystander("rovan", {"--port", std::to_string(own.port()), "--unum", "5"});
    ASSERT_TRUE(own.accept());
    ASSERT_EQ(own.readFrame(), kScene);

    const ScriptRun stop = run("kill-team.sh");
    EXPECT_EQ(stop.status, 0) << stop.out << stop.err;
    EXPECT_TRUE(contains(stop.out, "stopped pids")) << stop.out;
    // Each team player must end from SIGTERM: 128 + 15.
    for (const int pid : pids) EXPECT_EQ(reap(pid), 128 + SIGTERM) << pid;
    EXPECT_FALSE(fs::exists(logs / "team.pids"));

    // The bystander still answers the first perception with its init and exits 0 once its server
    // closes.
    own.sendFrame(kFirstPerception);
    EXPECT_EQ(own.readFrame(), "(init (unum 5)(teamname Kestro3D))") << "the player outside the team still runs";
    own.closeClient();
    EXPECT_EQ(bystander.wait(), 0);
}

TEST_F(TeamScripts, PlayersThatCannotConnectMakeTheStartFail)
{
    // The listener closes at the end of this block, so players started on its port find nothing
    // listening there.
    int port = 0;
    {
        ScriptedListener closed;
        port = closed.port();
    }
    const ScriptRun start = run("start-team.sh", port);
    const std::vector<int> pids = adopt(logs / "team.pids");
    EXPECT_EQ(start.status, 1);
    // The script names the first player that ended at once, with its log, yet still writes all 11
    // pids.
    EXPECT_TRUE(contains(start.err, "ended at once: rovan --unum 1, log " + (logs / "rovan-1.log").string())) << start.err;
    EXPECT_EQ(pids.size(), 11u);
    for (const int pid : pids)
    {
        const int end = reap(pid);
        // The result is 1 if this process collected the player, kReapedElsewhere if the script did
        // first.
        EXPECT_TRUE(end == 1 || end == kReapedElsewhere) << pid << " ended with " << end;
    }

    const ScriptRun stop = run("kill-team.sh");
    EXPECT_EQ(stop.status, 0) << stop.err;
    // With every listed pid gone, kill-team.sh exits 0, says so and still removes the pid file.
    EXPECT_TRUE(contains(stop.out, "none of its 11 pids is a running player")) << stop.out;
    EXPECT_FALSE(fs::exists(logs / "team.pids"));
}

// Listed processes that are not our players started from this repository are
// left alone: another program, another program named like ours, our program
// run in another folder, an ended process and lines that are no pid.
TEST_F(TeamScripts, KillTeamLeavesOtherProcessesAlone)
{
    PlayerProcess sleeper({"/bin/sleep", "30"});
    const fs::path lookalike = logs / "rovan";
    // A link named like our program: /proc resolves its exe to /bin/sleep, so only the name
    // matches.
    fs::create_symlink("/bin/sleep", lookalike);
    PlayerProcess namedLikeOurs({lookalike.string(), "30"});
    fs::create_directory(logs / "elsewhere");
    fs::create_directory_symlink(fs::path(ROVAN_SOURCE_DIR) / "Acts", logs / "elsewhere" / "Acts");
    ScriptedServer own;
    // In bash -c, $0 is the program, $1 the folder and $2 the port; exec keeps the pid, so
    // outsider.pid() is the player's own.
    PlayerProcess outsider({"/bin/bash", "-c", "cd \"$1\" && exec \"$0\" --port \"$2\" --unum 4",
                            std::string(ROVAN_BINARY_DIR) + "/rovan", (logs / "elsewhere").string(),
                            std::to_string(own.port())});
    ASSERT_TRUE(own.accept());
    ASSERT_EQ(own.readFrame(), kScene);
    // Ended and collected, so its pid names no process.
    PlayerProcess ended({"/bin/true"});
    ASSERT_EQ(ended.wait(), 0);

    // Seven lines, three of which are no valid pid; the message counts all seven.
    writeLines(logs / "penalty.pids", {std::to_string(sleeper.pid()), std::to_string(namedLikeOurs.pid()),
                                       std::to_string(outsider.pid()), std::to_string(ended.pid()), "0", "-1",
                                       "abc"});
    const ScriptRun stop = run("kill-team.sh");
    EXPECT_EQ(stop.status, 0) << stop.err;
    EXPECT_TRUE(contains(stop.out, "none of its 7 pids is a running player")) << stop.out;
    EXPECT_FALSE(fs::exists(logs / "penalty.pids"));
    // ended is left out because it no longer runs.
    for (const PlayerProcess* p : {&sleeper, &namedLikeOurs, &outsider}) EXPECT_TRUE(running(p->pid())) << p->pid();

    own.sendFrame(kFirstPerception);
    EXPECT_EQ(own.readFrame(), "(init (unum 4)(teamname Kestro3D))");
}

// A player that ignores SIGTERM (a stand-in program of the same name, run in
// the repository root) gets SIGKILL a few seconds later.
TEST_F(TeamScripts, KillTeamForcesAPlayerThatIgnoresSigterm)
{
    const fs::path stubborn = logs / "rovan";
    fs::copy_file("/bin/sleep", stubborn);
    // trap '' TERM makes SIGTERM ignored, and ignored signals stay ignored across exec, so the
    // copy of sleep ignores it too.
    PlayerProcess player({"/bin/bash", "-c", "trap '' TERM && exec \"$0\" 30", stubborn.string()});
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Polls for up to 5 seconds until exec has replaced bash, so the listed pid already runs the
    // copy named rovan when the script inspects it.
    while (fs::read_symlink("/proc/" + std::to_string(player.pid()) + "/exe") != stubborn &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    writeLines(logs / "team.pids", {std::to_string(player.pid())});

    const ScriptRun stop = run("kill-team.sh");
    EXPECT_EQ(stop.status, 0) << stop.err;
    EXPECT_TRUE(contains(stop.out, "after SIGKILL")) << stop.out;
    // The script reported sending SIGKILL, so one second is enough for the process to end.
    EXPECT_EQ(player.wait(1s), 128 + SIGKILL);
    EXPECT_FALSE(fs::exists(logs / "team.pids"));
}

TEST_F(TeamScripts, KillTeamWithoutPidFilesDoesNothing)
{
    // A fresh log folder holds no pid file.
    const ScriptRun stop = run("kill-team.sh");
    EXPECT_EQ(stop.status, 0) << stop.err;
    EXPECT_TRUE(contains(stop.out, "nothing to stop")) << stop.out;
}

// Arguments after the script name, the log file the player must create, and the init reply it must
// send.
struct PenaltySide
{
    std::vector<std::string> args;
    std::string log;
    std::string init;
};

// Names each instance by its log file in gtest output.
void PrintTo(const PenaltySide& c, std::ostream* os) { *os << c.log; }

class PenaltyScript : public TeamScripts, public ::testing::WithParamInterface<PenaltySide>
{
};

TEST_P(PenaltyScript, StartsOnePlayerThatKillTeamStops)
{
    ScriptedListener listener;
    const ScriptRun start = run("start-penalty.sh", listener.port(), GetParam().args);
    const std::vector<int> pids = adopt(logs / "penalty.pids");
    ASSERT_EQ(start.status, 0) << start.out << start.err;
    ASSERT_EQ(pids.size(), 1u);
    // The log name holds the side and number: keeper 1, taker 9 by default, and --unum 3 overrides
    // it.
    EXPECT_TRUE(fs::exists(logs / GetParam().log));

    std::vector<ScriptedConnection> side = acceptPlayers(listener, 1);
    ASSERT_EQ(side.size(), 1u);
    EXPECT_FALSE(listener.accept(200ms)) << "a second player";
    side[0].sendFrame(kFirstPerception);
    EXPECT_EQ(side[0].readFrame(), GetParam().init);

    const ScriptRun stop = run("kill-team.sh");
    EXPECT_EQ(stop.status, 0) << stop.out << stop.err;
    EXPECT_EQ(reap(pids[0]), 128 + SIGTERM);
    EXPECT_FALSE(fs::exists(logs / "penalty.pids"));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PenaltyScript,
    ::testing::Values(PenaltySide{{"keeper"}, "rovan-keeper-1.log", "(init (unum 1)(teamname Kestro3D))"},
                      PenaltySide{{"taker"}, "rovan-penalty-9.log", "(init (unum 9)(teamname Kestro3D))"},
                      PenaltySide{{"taker", "--unum", "3"}, "rovan-penalty-3.log",
                                  "(init (unum 3)(teamname Kestro3D))"}));

// A refused command line: status 2 for usage errors, which also print the usage line, and 1 for a
// missing program.
struct RefusedStart
{
    const char* name;
    const char* script;
    std::vector<std::string> args;
    int status;
    const char* message;
};

void PrintTo(const RefusedStart& c, std::ostream* os) { *os << c.name; }

class RefusedScript : public TeamScripts, public ::testing::WithParamInterface<RefusedStart>
{
};

TEST_P(RefusedScript, StartsNothing)
{
    ScriptedListener listener;
    const std::string script = GetParam().script;
    const ScriptRun refused = run(script, listener.port(), GetParam().args);
    EXPECT_EQ(refused.status, GetParam().status);
    EXPECT_TRUE(contains(refused.err, GetParam().message)) << refused.err;
    if (GetParam().status == 2)
    {
        EXPECT_TRUE(contains(refused.err, "Usage: scripts/" + script)) << refused.err;
    }
    // A refused run starts nothing: no connection within 100 ms and no pid file.
    EXPECT_FALSE(listener.accept(100ms));
    EXPECT_FALSE(fs::exists(logs / "team.pids"));
    EXPECT_FALSE(fs::exists(logs / "penalty.pids"));
}

// "31o0" holds a letter o, 65536 is one past the highest port, and a missing --unum value is
// reported as ''.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RefusedScript,
    ::testing::Values(
        RefusedStart{"TeamPortNotANumber", "start-team.sh", {"--port", "31o0"}, 2, "--port needs a number"},
        RefusedStart{"TeamPortTooLarge", "start-team.sh", {"--port", "65536"}, 2, "--port needs a number"},
        RefusedStart{"TeamPortWithoutValue", "start-team.sh", {"--port"}, 2, "--port needs a value"},
        RefusedStart{"TeamUnknownOption", "start-team.sh", {"--unum", "3"}, 2, "unknown option '--unum'"},
        RefusedStart{"TeamNoProgram", "start-team.sh", {"--build", "/nonexistent"}, 1, "no program /nonexistent/rovan"},
        RefusedStart{"PenaltyNoSide", "start-penalty.sh", {}, 2, "keeper or taker"},
        RefusedStart{"PenaltyOtherSide", "start-penalty.sh", {"goalie"}, 2, "keeper or taker, not 'goalie'"},
        RefusedStart{"TakerNumberTwo", "start-penalty.sh", {"taker", "--unum", "2"}, 2, "from 3 to 11, not '2'"},
        RefusedStart{"TakerNumberTwelve", "start-penalty.sh", {"taker", "--unum", "12"}, 2, "from 3 to 11, not '12'"},
        RefusedStart{"TakerNumberMissing", "start-penalty.sh", {"taker", "--unum"}, 2, "from 3 to 11, not ''"},
        RefusedStart{"KeeperWithNumber", "start-penalty.sh", {"keeper", "--unum", "3"}, 2, "for the taker only"},
        RefusedStart{"KillUnknownOption", "kill-team.sh", {"--port", "3100"}, 2, "unknown option '--port'"}),
    [](const ::testing::TestParamInfo<RefusedStart>& info) { return std::string(info.param.name); });
