// The keyboard among a host's accessibility elements, and who an element
// is from one update to the next: stops made by the focusable modifier and
// by views of many elements, moved through in listed order; the element
// the keyboard is on followed through changes that keep it and handed on
// when it goes; roles given; and, through Qt's accessibility, interfaces
// that outlast changes, the stop told as the focus, keys that move it and
// announcements.
//
// Sections:
//   the host        stops, moves, actions, identity through changes, roles, keys
//   the widget      focus policy, arrow keys, interfaces kept, focus told, announcements

#include "UiTest.h"

#include "kit/base/Published.h"
#include "kit/ui/Announcement.h"
#include "kit/ui/HostingWidget.h"
#include "kit/ui/engine/accessibility/HostAccessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>

#include <map>
#include <set>

using namespace kit;

namespace {

// Marks keyed by id, each a stop whose action logs "+id" and "-id"; a
// labelled title (not a stop) above them, inside a chart element.
struct Bars : ObservableObject {
    // The ids of the bars, one mark per entry in this order; each becomes the label "Bar <id>" and
    // the value id × 10 followed by the unit, so {1, 2, 3} gives "Bar 2" with the value "20
    // units".
    Published<std::vector<int>> ids{this, {1, 2, 3}};
    // Joined to every bar's value and never to its label, so writing it changes what each bar says
    // without changing which bar is which.
    Published<std::string> unit{this, "units"};
};

// A chart of one labelled title over the bars of `bars`; every focus change of a bar is logged to
// the shared `log`.
struct BarsView {
    ObservedObject<Bars> bars;
    std::shared_ptr<std::vector<std::string>> log;
    // Names `bars` as the view's dynamic field, so that writes to its published values reach the
    // host, as the change tests rely on.
    auto dynamicFields() { return std::tie(bars); }
    View body() const
    {
        // Read once into locals that the element closure captures by value, so each element reads
        // the same ids and unit that this body saw.
        const std::vector<int> ids = bars->ids.get();
        const std::string unit = bars->unit.get();
        // A local copy, so the closure captures the shared vector itself and not `this`.
        auto log = this->log;
        // One element per id, built by index; element i stands for ids[i].
        View marks = AccessibilityElements(int(ids.size()),
                                           [ids, unit, log](int i) {
                                               const int id = ids[std::size_t(i)];
                                               // The label comes from the id, and the value from
                                               // the id and the unit, so a new unit changes only
                                               // the value.
                                               AccessibilityElementContent c{"Bar " + std::to_string(id), false,
                                                                             std::to_string(id * 10) + " " + unit};
                                               // Bars are 20 wide side by side from x = 0: index 2
                                               // spans 40 to 60, and five bars fill the 100-wide
                                               // frame.
                                               c.frame = Rect(20.0 * i, 0, 20, 50);
                                               // Keyed by the bar's id rather than its index, so a
                                               // bar keeps its identity and the keyboard when bars
                                               // are inserted before it or reordered.
                                               c.id = AnyKey(id);
                                               // Logs "+id" when the keyboard arrives and "-id"
                                               // when it leaves; the tests compare these traces.
                                               c.onFocusChange = [log, id](bool focused) {
                                                   log->push_back((focused ? "+" : "-") + std::to_string(id));
                                               };
                                               return c;
                                           })
                         .frame(100, 50)
                         .accessibilityFocusable();
        // The title is labelled but not focusable, so the chart holds one element that is not a
        // stop and three stops, under the chart role.
        return VStack(HorizontalAlignment::center, 0, {Text("Sales").accessibilityLabel(Verbatim{"Sales"}), marks})
            .accessibilityElement(AccessibilityChildBehavior::contain)
            .accessibilityLabel(Verbatim{"Chart"})
            .accessibilityRole(AccessibilityRole::chart);
    }
};

// Labels of the focusable elements in depth-first order, each parent before its children, which is
// the order that moves go through.
std::vector<std::string> stops(ViewHost& host)
{
    std::vector<std::string> labels;
    // Held in a std::function captured by reference, so the lambda can call itself on each
    // element's children.
    std::function<void(const std::vector<AccessibilityElement>&)> visit = [&](const auto& elements) {
        for (const AccessibilityElement& e : elements) {
            if (e.focusable)
                labels.push_back(e.label);
            visit(e.children);
        }
    };
    visit(host.accessibilityElements());
    return labels;
}

// The focused element's label, or "(none)" when nothing has the keyboard.
std::string focusLabel(ViewHost& host)
{
    const auto e = host.accessibilityFocus();
    return e ? e->label : "(none)";
}

// The model and the log are shared between the test and every view built by view(), so the test's
// writes reach the host and the actions' traces reach the test.
class AccessibilityFocus : public UiTest {
protected:
    std::shared_ptr<Bars> bars = std::make_shared<Bars>();
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    View view() { return View(BarsView{bars, log}); }
};

// Next and previous stop at the ends instead of wrapping; from no focus, next goes to the first
// stop and previous to the last.
TEST_F(AccessibilityFocus, StopsAreTheMarkedElementsInListedOrderAndMovesStayAtTheEnds)
{
    ViewHost host(view(), {100, 80});
    EXPECT_TRUE(host.hasFocusableElements());
    EXPECT_EQ(stops(host), (std::vector<std::string>{"Bar 1", "Bar 2", "Bar 3"})) << "the title is no stop";
    int told = 0;
    // Counts calls of the host's focus-changed callback, one for each move that actually lands
    // somewhere new.
    host.onAccessibilityFocusChanged = [&] { ++told; };
    struct Step {
        FocusMove move;
        bool moved;
        const char* on;
    };
    // Each step is a move, whether it should report that it moved, and the label it should end on;
    // a move that would leave the ends, or first while already first, returns false and stays put.
    const Step steps[] = {
        {FocusMove::next, true, "Bar 1"},      // from none, the first
        {FocusMove::previous, false, "Bar 1"}, // at the start it stays
        {FocusMove::next, true, "Bar 2"},      {FocusMove::last, true, "Bar 3"},   {FocusMove::next, false, "Bar 3"},
        {FocusMove::first, true, "Bar 1"},     {FocusMove::first, false, "Bar 1"},
    };
    int moves = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(host.moveAccessibilityFocus(s.move), s.moved) << s.on;
        // A move that stays adds 0: five of the seven steps move.
        moves += s.moved;
        EXPECT_EQ(focusLabel(host), s.on);
    }
    EXPECT_EQ(told, moves) << "each move is told, a move that stays is not";
    // Each move ran the action of the element left, then that of the one reached.
    EXPECT_EQ(*log, (std::vector<std::string>{"+1", "-1", "+2", "-2", "+3", "-3", "+1"}));
    // Clearing runs the leave action of the stop that held the keyboard, here bar 1.
    host.clearAccessibilityFocus();
    EXPECT_EQ(focusLabel(host), "(none)");
    EXPECT_EQ(log->back(), "-1");
    // From no focus, previous lands on the last stop.
    EXPECT_TRUE(host.moveAccessibilityFocus(FocusMove::previous));
    EXPECT_EQ(focusLabel(host), "Bar 3") << "from none, previous is the last";
}

// The keyboard follows its bar by key across updates; when the bar goes, the stop now at its index
// takes it, or the last stop when that index is past the end.
TEST_F(AccessibilityFocus, TheElementTheKeyboardIsOnIsFollowedThroughChangesAndHandedOnWhenItGoes)
{
    ViewHost host(view(), {100, 80});
    // From none, this lands on bar 1 and the next move on bar 2.
    host.moveAccessibilityFocus(FocusMove::next);
    host.moveAccessibilityFocus(FocusMove::next); // on bar 2
    // Drops the "+1 -1 +2" trace of getting there, so each step's actions start from an empty log.
    log->clear();
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* on;
        std::vector<std::string> actions;
    };
    // Each step is a change, the label expected afterwards, and the actions it should run; a
    // change that keeps bar 2 runs no action at all.
    const Step steps[] = {
        {"its value renamed", [&] { bars->unit = "kg"; }, "Bar 2", {}},
        {"a bar before it",
         [&] {
             // Bar 2 moves from index 1 to index 2, and the keyboard goes with its key.
             bars->ids = {4, 1, 2, 3};
         },
         "Bar 2",
         {}},
        {"resized",
         [&] {
             host.setSize({200, 100});
         },
         "Bar 2",
         {}},
        {"its order turned",
         [&] {
             // Bar 2 is at index 1 of {3, 2, 1, 4}, the index that the next step removes.
             bars->ids = {3, 2, 1, 4};
         },
         "Bar 2",
         {}},
        // Gone: the stop now at its place takes the keyboard.
        {"it is gone",
         [&] {
             // Bar 2 was at index 1; in {3, 1, 4} index 1 holds bar 1, so it takes the keyboard:
             // "-2" and then "+1".
             bars->ids = {3, 1, 4};
         },
         "Bar 1",
         {"-2", "+1"}},
        // Gone from the end: the last takes it.
        {"the end is cut", [&] { bars->ids = {3}; }, "Bar 3", {"-1", "+3"}},
        {"no stop is left", [&] { bars->ids = {}; }, "(none)", {"-3"}},
    };
    for (const Step& s : steps) {
        log->clear();
        // The write alone is not checked; the update that follows is what the expectations see.
        s.change();
        host.update();
        EXPECT_EQ(focusLabel(host), s.on) << s.what;
        EXPECT_EQ(*log, s.actions) << s.what;
    }
    // With no ids, no stop is left and a move has nowhere to go.
    EXPECT_FALSE(host.hasFocusableElements());
    EXPECT_FALSE(host.moveAccessibilityFocus(FocusMove::next));
}

// Elements are matched across updates by their place in the tree and their key: a run keys by the
// ids it gives, falls back to the index, and marks use their mark's id.
TEST_F(AccessibilityFocus, ElementsAreKnownByNodeAndKeyAndTakeTheRoleTheyAreGiven)
{
    ViewHost host(view(), {100, 80});
    // A copy of the element tree, so the elements before the update can be compared with those
    // after it.
    const auto before = host.accessibilityElements();
    // The chart contains the title and the bars, so it is the only element at the top.
    ASSERT_EQ(before.size(), 1u);
    const AccessibilityElement& chart = before[0];
    EXPECT_EQ(chart.role, AccessibilityRole::chart) << "the title's text leaves the role given";
    // The title and then the three bars, in order.
    ASSERT_EQ(chart.children.size(), 4u);
    EXPECT_EQ(chart.children[0].role, AccessibilityRole::staticText);
    // Children[2] is the bar at index 1, whose id is 2; its key holds that id as an int64.
    EXPECT_EQ(*chart.children[2].key.as<std::int64_t>(), 2) << "a run's element is known by the id it gives";

    // Bar 2 moves from index 1 to index 0, so it becomes children[1] after the title.
    bars->ids = {2, 1, 3};
    host.update();
    const auto after = host.accessibilityElements();
    ASSERT_EQ(after[0].children.size(), 4u);
    EXPECT_TRUE(after[0].isSameElement(chart));
    EXPECT_TRUE(after[0].children[1].isSameElement(chart.children[2])) << "bar 2 moved to the front";
    // The new children[1] is bar 2 and the old one was bar 1: the same place does not make the
    // same element.
    EXPECT_FALSE(after[0].children[1].isSameElement(chart.children[1]));

    // Elements without ids are known by their index, a mark by its mark's id.
    ViewHost plain(AccessibilityElements(2, [](int) { return AccessibilityElementContent{"x"}; }), {10, 10});
    // No id is given, so element 1 is keyed by its index, 1.
    EXPECT_EQ(*plain.accessibilityElements()[1].key.as<std::int64_t>(), 1);
    ViewHost marks(Marks(
                       [](Size) {
                           return std::vector<Mark>{{.id = 7, .area = {0, 0, 5, 5}, .frame = {0, 0, 5, 5}}};
                       },
                       MarksStyle{.accessibility = [](int, const Mark&,
                                                      const Rect&) { return AccessibilityElementContent{"m"}; }}),
                   {10, 10});
    // The mark's id, 7, becomes the key even though the element content gives none.
    EXPECT_EQ(*marks.accessibilityElements()[0].key.as<std::int64_t>(), 7);
}

// An element's frame is the bounding box of its area; focusability comes from the modifier,
// whether it is applied before or after the label.
TEST_F(AccessibilityFocus, AnElementsAreaGivesItsFrameAndAFocusableModifierMarksTheElementOfItsView)
{
    // An area of its own: the element's frame is the area's box.
    ViewHost host(AccessibilityElements(1,
                                        [](int) {
                                            // Only a label is given; the frame comes from the area
                                            // below.
                                            AccessibilityElementContent c{"dot"};
                                            // An ellipse inscribed in (10, 20, 6, 4), so its
                                            // bounding box is that rectangle.
                                            c.area = Path::ellipse(Rect(10, 20, 6, 4));
                                            return c;
                                        })
                      .frame(50, 50),
                  {50, 50});
    ASSERT_EQ(host.accessibilityElements().size(), 1u);
    expectRect(host.accessibilityElements()[0].frame, {10, 20, 6, 4});
    ASSERT_TRUE(host.accessibilityElements()[0].area);
    // The element is present but was never marked focusable.
    EXPECT_FALSE(host.hasFocusableElements()) << "elements are no stops unless marked";

    // The modifier outside or inside a label marks the one element of the view.
    std::vector<bool> changes;
    // The same view is built twice: once with the modifier outside the label and once inside it.
    for (const bool outside : {true, false}) {
        // A labelled 10 × 10 red square; the modifier's callback records each focus change.
        View base = View(Color::red()).frame(10, 10);
        View v =
            outside
                ? base.accessibilityLabel(Verbatim{"a"}).accessibilityFocusable([&](bool f) { changes.push_back(f); })
                : base.accessibilityFocusable([&](bool f) { changes.push_back(f); }).accessibilityLabel(Verbatim{"a"});
        // "b" is labelled but not marked, so "a" is the only stop.
        ViewHost h(HStack({v, View(Color::blue()).frame(10, 10).accessibilityLabel(Verbatim{"b"})}), {30, 10});
        EXPECT_EQ(stops(h), (std::vector<std::string>{"a"})) << outside;
        // The move calls the callback with true and the clear calls it with false, once in each
        // order.
        EXPECT_TRUE(h.moveAccessibilityFocus(FocusMove::next));
        h.clearAccessibilityFocus();
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

// Elements are built for the bounds the view is given and rebuilt when those bounds change; mark
// elements are built for where the marks end up.
TEST_F(AccessibilityFocus, ElementsAreMadeForTheViewsSizeAndAMarksElementForItsMarkWhereItIsLaidOut)
{
    // Two halves of whatever width the view is given.
    ViewHost halves(AccessibilityElements(2,
                                          [](int i, const Rect& bounds) {
                                              AccessibilityElementContent c{i == 0 ? "left" : "right"};
                                              // At width 80 each half is 40 wide, so "right"
                                              // starts at x = 40.
                                              c.frame = Rect(bounds.width() / 2 * i, 0, bounds.width() / 2,
                                                             bounds.height());
                                              return c;
                                          }),
                    {80, 40});
    ASSERT_EQ(halves.accessibilityElements().size(), 2u);
    expectRect(halves.accessibilityElements()[1].frame, {40, 0, 40, 40});
    // At 120 × 30 the closure runs again with the new bounds, so each half becomes 60 × 30.
    halves.setSize({120, 30});
    halves.update();
    ASSERT_EQ(halves.accessibilityElements().size(), 2u);
    expectRect(halves.accessibilityElements()[0].frame, {0, 0, 60, 30});
    expectRect(halves.accessibilityElements()[1].frame, {60, 0, 60, 30});

    // A mark's element is made from its mark, laid out for the view's size:
    // while the shapes grow in from below, the element already stands where
    // the mark ends.
    auto seen = std::make_shared<std::vector<std::pair<std::size_t, Rect>>>();
    // Each mark takes half the width; its drawn frame is inset from the top, and its entrance is a
    // zero-height strip at the bottom that it grows from.
    ViewHost marks(Marks(
                       [](Size size) {
                           const double w = size.width / 2;
                           return std::vector<Mark>{{.id = 4,
                                                     .area = {0, 0, w, size.height},
                                                     .frame = {0, 10, w, size.height - 10},
                                                     .entrance = Rect(0, size.height, w, 0)},
                                                    {.id = 9,
                                                     .area = {w, 0, w, size.height},
                                                     .frame = {w, 20, w, size.height - 20},
                                                     .entrance = Rect(w, size.height, w, 0)}};
                       },
                       MarksStyle{.entranceAnimation = Animation::linear(1),
                                  .accessibility =
                                      [seen](int, const Mark& mark, const Rect& bounds) {
                                          // Records which mark each call was for and the bounds it
                                          // received.
                                          seen->emplace_back(mark.id, bounds);
                                          return AccessibilityElementContent{"mark " + std::to_string(mark.id)};
                                      }}),
                   {100, 50});
    const auto& elements = marks.accessibilityElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].label, "mark 9");
    // The element frame is the mark's area, (0, 0, 50, 50), rather than its frame (0, 10, 50, 40)
    // or its entrance strip, so it is already in place while the entrance animation runs.
    expectRect(elements[0].frame, {0, 0, 50, 50});
    expectRect(elements[1].frame, {50, 0, 50, 50});
    std::set<std::size_t> ids;
    for (const auto& [id, bounds] : *seen) {
        ids.insert(id);
        // Every call received the whole view's bounds, whatever mark it was for.
        expectRect(bounds, {0, 0, 100, 50});
    }
    // A set, so repeated calls for the same mark still count once; both marks were asked for.
    EXPECT_EQ(ids, (std::set<std::size_t>{4, 9}));
}

// MARK: - the widget

// What screen readers are told, heard in the readers' place (the offscreen
// platform has no accessibility of its own).
class RecordedEvents {
public:
    // Installs the hook with `this` captured, so only one recorder may be live at a time and it
    // must not be copied.
    RecordedEvents()
    {
        // A null interface is recorded as an empty name with NoRole, so an event without an
        // interface still counts.
        detail::accessibilityObserver = [this](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            events.push_back({event.type(), iface ? iface->text(QAccessible::Name) : QString(),
                              iface ? iface->role() : QAccessible::NoRole});
        };
    }
    // Removes the hook, so later events do not reach a destroyed recorder.
    ~RecordedEvents() { detail::accessibilityObserver = nullptr; }
    RecordedEvents(const RecordedEvents&) = delete;
    RecordedEvents& operator=(const RecordedEvents&) = delete;
    struct Event {
        QAccessible::Event type;
        QString name;
        QAccessible::Role role;
    };
    // Every event received since construction, in arrival order.
    std::vector<Event> events;
    // The names told as the focus, in order.
    std::vector<QString> focused() const
    {
        std::vector<QString> names;
        for (const Event& e : events)
            if (e.type == QAccessible::Focus)
                names.push_back(e.name);
        return names;
    }
};

// Sends a key press without a release, which is all the key handling here needs.
void press(QWidget& widget, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
}

// The host interface's only child, which in these views is the chart; null when there is no
// interface or the child count is not exactly one.
QAccessibleInterface* chartOf(HostingWidget& widget)
{
    QAccessibleInterface* host = QAccessible::queryAccessibleInterface(&widget);
    return host && host->childCount() == 1 ? host->child(0) : nullptr;
}

// A hosting widget with stops takes strong focus and arrow keys move among its stops; one without
// stops takes no focus at all.
TEST_F(AccessibilityFocus, AWidgetWithStopsIsOneStopOfTheWindowWhoseArrowsMoveAmongThem)
{
    QWidget window;
    // A focusable sibling, giving Tab somewhere to go when leaving the widget later.
    auto* before = new QWidget(&window);
    before->setFocusPolicy(Qt::StrongFocus);
    auto* widget = new HostingWidget(view(), &window);
    widget->setGeometry(0, 0, 100, 80);
    auto* plain = new HostingWidget(View(Color::red()).accessibilityLabel(Verbatim{"no stop"}), &window);
    window.show();
    // Activates the window and lets pending work and events run, so the widgets are shown and laid
    // out before they are painted.
    QApplication::setActiveWindow(&window);
    runUntilIdle();
    QApplication::processEvents();
    widget->grab(); // painted: the policy follows the view
    plain->grab();
    EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(plain->focusPolicy(), Qt::NoFocus) << "a view without stops takes no keyboard";

    // Started after the setup, so only events from reaching the widget onward are recorded.
    RecordedEvents recorded;
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Reached, the widget tells of the chart its stops stand in.
    ASSERT_FALSE(recorded.focused().empty());
    // Reaching the widget reports the chart, not a bar: no stop has the keyboard yet.
    EXPECT_EQ(recorded.focused().back(), "Chart");
    EXPECT_EQ(chartOf(*widget)->role(), QAccessible::Chart);
    EXPECT_TRUE(chartOf(*widget)->state().focused);
    // Right and Down act as next, Left and Up as previous, End as last, Home as first; Escape
    // clears the stop and the chart is reported again. A key that cannot move leaves the last
    // reported name as it was.
    const struct {
        int key;
        const char* told;
    } keys[] = {{Qt::Key_Right, "Bar 1"}, {Qt::Key_Down, "Bar 2"}, {Qt::Key_End, "Bar 3"},  {Qt::Key_Right, "Bar 3"},
                {Qt::Key_Up, "Bar 2"},    {Qt::Key_Home, "Bar 1"}, {Qt::Key_Left, "Bar 1"}, {Qt::Key_Escape, "Chart"}};
    for (const auto& k : keys) {
        press(*widget, k.key);
        EXPECT_EQ(recorded.focused().back(), k.told) << k.told;
    }
    // One entry per change of stop: the two keys that could not move and the Escape at the end add
    // nothing, since focus was already cleared or unchanged.
    EXPECT_EQ(*log, (std::vector<std::string>{"+1", "-1", "+2", "-2", "+3", "-3", "+2", "-2", "+1", "-1"}));

    // The stop told is focused, and focusable like every stop.
    press(*widget, Qt::Key_Right);
    // Child 0 is the title, so child 1 is bar 1.
    QAccessibleInterface* first = chartOf(*widget)->child(1);
    EXPECT_EQ(first->text(QAccessible::Name), "Bar 1");
    EXPECT_TRUE(first->state().focused);
    EXPECT_TRUE(first->state().focusable);
    EXPECT_FALSE(chartOf(*widget)->child(0)->state().focusable) << "the title is no stop";

    // Tab away leaves the stop.
    before->setFocus(Qt::TabFocusReason);
    // Moving the widget focus elsewhere clears the host's stop and runs its leave action.
    EXPECT_FALSE(widget->host().accessibilityFocus());
    EXPECT_EQ(log->back(), "-1");
    EXPECT_FALSE(first->state().focused);
}

// Interfaces are kept for elements that survive an update and dropped for those that go; of the
// value changes, only the focused stop's is reported.
TEST_F(AccessibilityFocus, InterfacesOutlastChangesThatKeepTheirElementsAndARenamedFocusIsTold)
{
    HostingWidget widget(view());
    widget.resize(100, 80);
    widget.show();
    QApplication::setActiveWindow(&widget);
    runUntilIdle();
    widget.grab();
    QAccessibleInterface* chart = chartOf(widget);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->childCount(), 4);
    // Keyed by label, so interfaces can be found again after the bars are reordered.
    std::map<std::string, QAccessibleInterface*> interfaces;
    for (int i = 0; i < 4; ++i)
        interfaces[chart->child(i)->text(QAccessible::Name).toStdString()] = chart->child(i);
    // Kept as an id rather than a pointer, so afterwards it can be checked whether any interface
    // still answers to it.
    const QAccessible::Id gone = QAccessible::uniqueId(interfaces["Bar 3"]);

    widget.setFocus(Qt::TabFocusReason);
    // Reaches bar 1 and then, with the second press, bar 2.
    press(widget, Qt::Key_Right);
    press(widget, Qt::Key_Right); // on bar 2
    // Started after the moves, so only events from the changes are recorded.
    RecordedEvents recorded;
    bars->unit = "kg";       // renamed under the keyboard
    bars->ids = {2, 4, 1};   // bar 3 gone, bar 4 new, order changed
    widget.resize(160, 100); // a new frame for all
    // The three changes are applied together by the idle run and the paint.
    runUntilIdle();
    widget.grab();

    ASSERT_EQ(chartOf(widget), chart) << "the chart keeps its interface";
    ASSERT_EQ(chart->childCount(), 4);
    // With ids {2, 4, 1} the children are the title, bar 2, bar 4 and bar 1; the surviving bars
    // keep their interface objects at their new indices.
    EXPECT_EQ(chart->child(1), interfaces["Bar 2"]);
    EXPECT_EQ(chart->child(3), interfaces["Bar 1"]);
    // 2 × 10 followed by the new unit.
    EXPECT_EQ(chart->child(1)->text(QAccessible::Description), "20 kg");
    EXPECT_EQ(chart->child(2)->text(QAccessible::Name), "Bar 4");
    EXPECT_EQ(QAccessible::accessibleInterface(gone), nullptr) << "the interface of bar 3 went with it";
    // Parent and index lookups agree with the new order.
    EXPECT_EQ(chart->child(0)->parent(), chart);
    EXPECT_EQ(chart->indexOfChild(chart->child(3)), 3);
    // The new value of the bar the keyboard is on was told; nothing else.
    int described = 0;
    // Bar 1's value also changed, to "10 kg", but only bar 2 holds the keyboard, so a single
    // change is expected and it names bar 2.
    for (const auto& e : recorded.events)
        if (e.type == QAccessible::DescriptionChanged || e.type == QAccessible::NameChanged) {
            ++described;
            EXPECT_EQ(e.name, "Bar 2");
        }
    EXPECT_EQ(described, 1);
}

// An announcement is one show event with the notification role whose name is its text; an empty
// text or a null source produces nothing.
TEST_F(AccessibilityFocus, AnAnnouncementIsANotificationShownToScreenReaders)
{
    QWidget source;
    RecordedEvents recorded;
    // The source widget is a plain QWidget, so the observer receives the event itself.
    announce(&source, QStringLiteral("Could not count \u201Cmain\u201D"));
    announce(&source, QString()); // nothing to tell
    announce(nullptr, QStringLiteral("no widget"));
    // Only the first of the three calls produced an event.
    ASSERT_EQ(recorded.events.size(), 1u);
    EXPECT_EQ(recorded.events[0].type, QAccessible::ObjectShow);
    EXPECT_EQ(recorded.events[0].role, QAccessible::Notification);
    EXPECT_EQ(recorded.events[0].name, QStringLiteral("Could not count \u201Cmain\u201D"));
}

} // namespace
