#pragma once
// The console report of a benchmark program that also keeps each benchmark's real time
// per iteration by name, for a summary of ratios after the runs: single runs as they
// come, with repetitions only the named aggregate ("mean", "median").
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TimesReporter : public benchmark::ConsoleReporter {
public:
    explicit TimesReporter(std::string aggregate) : aggregate_(std::move(aggregate)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != aggregate_) continue;
            std::string name = run.run_name.str();
            if (const size_t at = name.find("/manual_time"); at != std::string::npos) name.erase(at);
            times_[name] = run.GetAdjustedRealTime();
        }
    }
    // The time of a benchmark by its name (without "/manual_time"); 0 when it did not run.
    double Time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0.0 : it->second;
    }

private:
    std::string aggregate_;
    std::map<std::string, double> times_;
};
