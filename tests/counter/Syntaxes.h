#pragma once

// Every language's prepared tables, made once for the tests that count texts.

#include "counter/lang/Language.h"
#include "counter/lex/Syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm::counter::test {

inline const Syntax& syntaxOf(const std::string& name)
{
    static const std::vector<Syntax> all = [] {
        std::vector<Syntax> s;
        for (const auto& l : languages())
            s.emplace_back(l);
        return s;
    }();
    const int index = languageIndex(name);
    EXPECT_GE(index, 0) << name;
    return all.at(static_cast<std::size_t>(index));
}

} // namespace qm::counter::test
