// Start-up of the editor beside an empty Qt main window and, when installed, the Tiled map
// editor: the time from starting the process until its main window is mapped, and the
// resident memory of its process tree two seconds later; then the editor's time and memory
// as multiples of the empty window's, against their goals. Needs an X display (Xvfb).
#include "MedianReporter.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Keeps one X connection, the first screen's root window and the atom for the window-manager pid
// property, so that windowShown can match top-level windows to a launched process by its pid.
class Display
{
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr))
    {
        // xcb_connect returns a connection object even when it fails, so the error must be
        // checked; throwing here ends main before any benchmark is registered.
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("no X display: run under xvfb-run");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const char name[] = "_NET_WM_PID";
        // With only_if_exists 0, the atom is created if the server lacks it; sizeof name - 1 drops
        // the terminating null, giving 11 characters.
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
        m_pidAtom = atom->atom;
        // xcb replies are malloc'd and owned by the caller, hence free.
        free(atom);
    }
    ~Display() { xcb_disconnect(m_connection); }

    /// A top-level window of the process is mapped.
    bool windowShown(pid_t pid)
    {
        bool shown = false;
        // Only direct children of the root are examined, each costing two round trips, and the
        // loop stops at the first match.
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !shown; ++i) {
            xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            // Unmapped children, or ones whose attribute reply failed, are skipped before any
            // property is fetched.
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (!viewable)
                continue;
            xcb_get_property_reply_t *property = xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, children[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            // The length is in bytes, so 4 means exactly one 32-bit CARDINAL; windows without the
            // property or of another type never match.
            if (property && xcb_get_property_value_length(property) == 4)
                shown = *static_cast<uint32_t *>(xcb_get_property_value(property)) == uint32_t(pid);
            free(property);
        }
        free(tree);
        return shown;
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

// Forks a child that gets its own process group, silences its output and runs the command, then
// returns the child's pid to the caller.
pid_t launch(const std::vector<std::string> &command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0); // its own group, so that its helpers end with it
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::vector<char *> argv;
        for (const std::string &part : command)
            argv.push_back(const_cast<char *>(part.c_str()));
        argv.push_back(nullptr);
        // execv does no PATH search, so the command's first part must be a path to the program.
        execv(argv[0], argv.data());
        // _exit keeps the forked copy from running the parent's exit handlers or flushing its
        // stdio buffers; the 127 exit is later seen by measureStartUp as an early exit.
        _exit(127);
    }
    return pid;
}

// Asks the whole group to stop, polls 50 times 100 ms (5 seconds) for the child, then kills the
// group and waits, so the child is reaped either way.
void end(pid_t pid)
{
    // A negative pid addresses the process group whose id equals the pid, which launch set up with
    // setpgid.
    kill(-pid, SIGTERM);
    for (int waited = 0; waited < 50; ++waited) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Times each launch from just before the fork until the first poll that finds its window mapped,
// polling every 0.5 ms for at most 60 seconds.
void measureStartUp(benchmark::State &state, Display *display, std::vector<std::string> command)
{
    for (auto _ : state) {
        const Clock::time_point started = Clock::now();
        const pid_t pid = launch(command);
        bool shown = false;
        while (!(shown = display->windowShown(pid)) && Clock::now() - started < std::chrono::seconds(60)) {
            // A child that exits first, for example with 127 after a failed exec, is reaped here
            // and leaves shown false, so the run is reported as an error.
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        if (!shown) {
            end(pid);
            state.SkipWithError("the window never showed");
            return;
        }
        // Manual time is required because the benchmark is registered with UseManualTime; the
        // two-second wait below is therefore not counted.
        state.SetIterationTime(seconds);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // reportRatios reads this counter back under the same name.
        state.counters["tree_RSS_MiB"] = processTreeResidentMiB(pid);
        end(pid);
    }
}

// Returns the text after "--name=" in the first matching argument, or an empty string if none
// matches; "--tarnel=./x" gives "./x".
std::string argument(int argc, char **argv, const std::string &name)
{
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            return argv[i] + prefix.size();
    }
    return {};
}

// reportRatios compares the ratios against these goals with <=.
constexpr double timeGoal = 1.3;
constexpr double memoryGoal = 1.25;

/// The editor against the empty window of the same run: each ratio as a counter, and
/// plainly whether it meets its goal.
void reportRatios(const MedianReporter &reporter)
{
    // A figure is missing when its benchmark was skipped, so all three lookups are optional.
    const std::optional<MedianReporter::Figure> editor = reporter.figure("startup/tarnel");
    const std::optional<MedianReporter::Figure> empty = reporter.figure("startup/empty_QMainWindow");
    const auto memoryOf = [](const MedianReporter::Figure &figure) {
        const auto found = figure.counters.find("tree_RSS_MiB");
        return found == figure.counters.end() ? 0.0 : found->second;
    };
    // Any missing figure or zero value prints "not measured" rather than dividing by zero.
    if (!editor || !empty || empty->time <= 0 || memoryOf(*empty) <= 0) {
        std::printf("%-34s not measured: a start-up failed\n", "startup/tarnel_vs_empty");
        return;
    }
    // For example, 390 ms against 300 ms gives 1.30, which meets the 1.3 goal because the
    // comparison includes equality.
    const double time = editor->time / empty->time;
    const double memory = memoryOf(*editor) / memoryOf(*empty);
    std::printf("%-34s time_ratio %.2f   memory_ratio %.2f\n", "startup/tarnel_vs_empty", time, memory);
    std::printf("  time   %.2fx (goal: <= %.2fx): %s\n", time, timeGoal, time <= timeGoal ? "met" : "MISSED");
    std::printf("  memory %.2fx (goal: <= %.2fx): %s\n", memory, memoryGoal, memory <= memoryGoal ? "met" : "MISSED");
    // What words alone cost: the same window with one line of text, without a goal.
    const std::optional<MedianReporter::Figure> withText = reporter.figure("startup/empty_QMainWindow_with_text");
    // The with-text comparison is only printed when its figure exists; otherwise it is left out
    // without a message.
    if (withText && withText->time > 0 && memoryOf(*withText) > 0) {
        std::printf("%-34s time_ratio %.2f   memory_ratio %.2f\n", "startup/tarnel_vs_empty_with_text",
                    editor->time / withText->time, memoryOf(*editor) / memoryOf(*withText));
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Absent flags give empty strings; the tarnel and empty-window paths are not checked, so an
    // empty one makes exec fail and its run is reported as skipped.
    const std::string tarnel = argument(argc, argv, "tarnel");
    const std::string textures = argument(argc, argv, "textures");
    const std::string emptyWindow = argument(argc, argv, "empty-window");
    const std::string tiled = argument(argc, argv, "tiled");

    Display display; // one connection serves every run
    // One iteration repeated five times means each median comes from five separate launches.
    auto add = [&display](const char *name, std::vector<std::string> command) {
        benchmark::RegisterBenchmark(name, measureStartUp, &display, std::move(command))
            ->Iterations(1)
            ->Repetitions(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("startup/tarnel", {tarnel, "--textures", textures});
    add("startup/empty_QMainWindow", {emptyWindow});
    add("startup/empty_QMainWindow_with_text", {emptyWindow, "--text"});
    if (!tiled.empty())
        add("startup/tiled", {tiled});

    MedianReporter reporter(std::map<std::string, std::string>{
        {"startup/tarnel", "within 1.3x the empty window's time and 1.25x its memory"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Runs after all benchmarks, because it reads the figures the reporter collected.
    reportRatios(reporter);
    if (tiled.empty())
        std::printf("startup/tiled: not installed (Debian package tiled)\n");
    return 0;
}
