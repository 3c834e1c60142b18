#pragma once

// A language's prepared tables by its name, for the tests that count texts.

#include "Pieces.h"
#include "counter/lang/Language.h"
#include "counter/lex/Syntax.h"

#include <gtest/gtest.h>

#include <string>

namespace qm::counter::test {

inline const Syntax& syntaxOf(const std::string& name)
{
    const int index = languageIndex(name);
    EXPECT_GE(index, 0) << name;
    return allSyntaxes().at(static_cast<std::size_t>(index));
}

} // namespace qm::counter::test
