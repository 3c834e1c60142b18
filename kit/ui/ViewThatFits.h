#pragma once

#include "kit/ui/AnyKey.h"
#include "kit/ui/Layout.h"
#include "kit/ui/View.h"

#include <limits>
#include <vector>

namespace kit {

// Views that give way where room is short: ViewThatFits chooses by what its
// own proposal holds, GivingWay by the priority of its part in a composed
// view.

// Which dimensions a ViewThatFits compares with its proposal.
enum class FitAxes { horizontal, vertical, both };

// The first of `candidates` whose ideal size along `axes` (its size when
// that dimension is left unspecified) fits the proposal, or the last one
// when none does; only that one is laid out, drawn, hit and announced. A
// candidate that does not fit may be the smaller form of the one before
// (fewer rows, a shorter text) or nothing at all (EmptyView), which makes
// the view give way entirely where room is short.
//
//   ViewThatFits(FitAxes::vertical, {VStack({title, subtitle}), title, EmptyView()})
View ViewThatFits(FitAxes axes, std::vector<View> candidates);

// One form of a view that gives way (GivingWay): shown while the parts of
// its priority keep their room; a form of priority neverGivesWay always may
// be shown (the form a part takes once its room is gone: nothing, or what
// it shows over its neighbours).
inline constexpr int neverGivesWay = std::numeric_limits<int>::max();

struct GiveWayForm {
    int priority = 0;
    View view;
};

// A part of a composed view that gives up its room along `axis` where the
// room of the whole is short, in the order of the parts' priorities rather
// than of their nesting: the first of `forms` whose priority is at least
// the cut that the view holding the proposal scope `scope` chose along
// `axis`; nothing when none is. That view (.proposalScope(scope), the
// outermost of the views so marked) takes along each dimension the lowest
// cut at which its content, offered the width it was offered and left its
// ideal height, fits what it was offered: the width first, then the
// height. So a part of a lower priority gives way before one of a higher,
// what gives way leaves its room to the others, and a larger offer never
// shows less than a smaller one. Outside such a scope the first form
// shows. Each form stands in a slot of its own, as a ViewThatFits
// candidate does; only the chosen one is laid out, drawn, hit and
// announced.
//
//   GivingWay(chart, Axis::vertical, {{20, VStack({title, subtitle})}, {70, title}})
View GivingWay(AnyKey scope, Axis axis, std::vector<GiveWayForm> forms);

} // namespace kit
