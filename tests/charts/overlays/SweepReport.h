#pragma once

// What the sweeps over every kind of chart share beside the charts
// themselves: the name each kind's test runs under, the report of what
// failed, a host whose animations have run to their end, and a file name
// for a picture.

#include "SweepCharts.h"
#include "kit/base/Clock.h"
#include "kit/ui/ViewHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace charts::sweep {

// The kind's name without spaces or dashes: "groupedbar", "multiline".
inline std::string testNameOf(const ::testing::TestParamInfo<Kind>& info)
{
    std::string name = nameOf(info.param);
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '-'; }), name.end());
    return name;
}

// Fails, listing the first `most` of `failures`, when there are any.
inline void expectNoFailures(const std::vector<std::string>& failures, const std::string& what, std::size_t most = 40)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < failures.size() && i < most; ++i)
        out << "\n  " << failures[i];
    EXPECT_TRUE(failures.empty()) << failures.size() << " " << what << ":" << out.str();
}

// `host` updated, then `seconds` seconds of the manual clock, one at a time.
inline void settle(kit::ViewHost& host, int seconds)
{
    host.update();
    for (int i = 0; i < seconds; ++i) {
        kit::Clock::advance(1);
        host.update();
    }
}

// `text` with every character but letters and digits made "_".
inline std::string fileNameOf(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return text;
}

} // namespace charts::sweep
