// SPDX-License-Identifier: GPL-3.0-or-later
// Lumora's figure beside its anchor's, from interleaved rounds of one run:
// each round runs Lumora's work and then the anchor's, so that both see the
// same machine; the table gives the medians and their ratio.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace lumora::bench {

inline double microseconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

struct Figure
{
    std::string label;
    double lumora = 0;
    double anchor = 0;
    double goal = 0; // the highest ratio that meets the goal; 0: none
};

// `prepare` runs untimed before Lumora's work in every round.
inline Figure sideBySide(std::string label, int rounds, const std::function<void()>& lumora,
                         const std::function<void()>& anchor, double goal = 0,
                         const std::function<void()>& prepare = {})
{
    std::vector<double> ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        if (prepare)
            prepare();
        ours.push_back(microseconds(lumora));
        theirs.push_back(microseconds(anchor));
    }
    return {std::move(label), median(ours), median(theirs), goal};
}

// unit: "µs" or "ms" (the figures are kept in µs).
inline void printFigures(const char* title, const char* anchorName,
                         const std::vector<Figure>& figures, const char* unit = "µs")
{
    const double scale = std::string(unit) == "ms" ? 1000 : 1;
    std::printf("\n%s\n  %-40s %12s %12s %7s  %s\n", title, "",
                (std::string("Lumora ") + unit).c_str(),
                (std::string(anchorName) + " " + unit).c_str(), "ratio", "goal");
    for (const Figure& f : figures) {
        const double ratio = f.lumora / f.anchor;
        std::string goal = "—";
        if (f.goal > 0) {
            char text[32];
            std::snprintf(text, sizeof text, "≤ %.1f %s", f.goal,
                          ratio <= f.goal ? "met" : "missed");
            goal = text;
        }
        std::printf("  %-40s %12.2f %12.2f %7.2f  %s\n", f.label.c_str(), f.lumora / scale,
                    f.anchor / scale, ratio, goal.c_str());
    }
    std::fflush(stdout);
}

} // namespace lumora::bench
