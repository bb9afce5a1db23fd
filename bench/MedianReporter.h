#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

/// Prints one line per figure: its median over the repetitions, in the unit it was
/// measured in, its counters (also medians), and the goal it is held against.
class MedianReporter : public benchmark::BenchmarkReporter
{
public:
    /// Goals by benchmark name, as text shown after the figure.
    explicit MedianReporter(std::map<std::string, std::string> goals);

    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;

    /// A figure as printed: its median time in its unit, and its counters' medians.
    struct Figure
    {
        double time = 0;
        std::map<std::string, double> counters;
    };
    /// The figure printed for `name`; nothing when it failed or did not run.
    std::optional<Figure> figure(const std::string &name) const;

private:
    std::map<std::string, std::string> m_goals;
    std::map<std::string, Figure> m_figures;
};

/// Resident set size of a process and all its descendants, in mebibytes.
double processTreeResidentMiB(long pid);
