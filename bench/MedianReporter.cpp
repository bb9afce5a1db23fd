/*
 * Implements a Google Benchmark reporter that prints one line per kept figure and stores it by
 * function name, so figure() can read it back after the run. Failed runs are printed but never
 * stored. Goals are looked up by the same name and appended to the line. The free functions
 * estimate memory from /proc. They read each numeric entry's parent pid, collect the root's
 * descendants breadth-first and sum their VmRSS lines.
 */
#include "MedianReporter.h"

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <vector>

MedianReporter::MedianReporter(std::map<std::string, std::string> goals) : m_goals(std::move(goals)) {}

bool MedianReporter::ReportContext(const Context &context)
{
    // Dividing cycles_per_second by 1e6 gives MHz.
    std::printf("# %d CPUs at %.0f MHz; every figure is the median of the repetitions\n",
                context.cpu_info.num_cpus, context.cpu_info.cycles_per_second / 1e6);
    return true;
}

void MedianReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // A check of the figure failed: the figure is not what it claims to measure.
        if (run.error_occurred) {
            std::printf("%-34s failed: %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
            std::fflush(stdout);
            continue;
        }
        // A figure run once has no median: its one run stands for it.
        const bool shown = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions == 1;
        if (!shown)
            continue;
        const std::string name = run.run_name.function_name;
        // A later run with the same function name replaces the stored figure.
        Figure &figure = m_figures[name];
        figure.time = run.GetAdjustedRealTime();
        for (const auto &[counter, value] : run.counters)
            figure.counters[counter] = double(value);
        std::printf("%-34s %10.3f %s", name.c_str(), run.GetAdjustedRealTime(),
                    benchmark::GetTimeUnitString(run.time_unit));
        for (const auto &[counter, value] : run.counters)
            std::printf("   %s %.1f", counter.c_str(), double(value));
        const auto goal = m_goals.find(name);
        if (goal != m_goals.end())
            std::printf("   (goal: %s)", goal->second.c_str());
        std::printf("\n");
        std::fflush(stdout);
    }
}

std::optional<MedianReporter::Figure> MedianReporter::figure(const std::string &name) const
{
    const auto found = m_figures.find(name);
    if (found == m_figures.end())
        return std::nullopt;
    return found->second;
}

namespace {

long parentOf(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name may hold spaces; the fields after its closing parenthesis do not.
    const auto close = line.rfind(')');
    // With no closing parenthesis (for example, an unreadable stat file), the parent is reported
    // as -1.
    if (close == std::string::npos)
        return -1;
    // Skipping ") " lands on the state field, then the parent. For "12 (a b) S 1 …" this reads
    // state S and parent 1.
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    long parent = -1;
    rest >> state >> parent;
    return parent;
}

double residentKiB(long pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
        // This skips the rest of a line that is not VmRSS, up to 65,536 characters.
        status.ignore(1 << 16, '\n');
    }
    // The result is 0 when the file has no VmRSS line or cannot be read.
    return 0;
}

} // namespace

double processTreeResidentMiB(long root)
{
    std::vector<std::pair<long, long>> processes; // pid, parent
    if (DIR *proc = opendir("/proc")) {
        while (dirent *entry = readdir(proc)) {
            char *end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            // Only names made entirely of digits with a positive value count as pids, so entries
            // such as "self" are skipped.
            if (end && *end == '\0' && pid > 0)
                processes.emplace_back(pid, parentOf(pid));
        }
        closedir(proc);
    }
    std::vector<long> tree{root};
    // The vector grows while it is scanned. Indexing, unlike an iterator, stays valid across
    // push_back, and each appended pid's children are found when its turn comes.
    for (size_t i = 0; i < tree.size(); ++i) {
        for (const auto &[pid, parent] : processes) {
            if (parent == tree[i])
                tree.push_back(pid);
        }
    }
    double kib = 0;
    for (long pid : tree)
        kib += residentKiB(pid);
    return kib / 1024.0;
}
