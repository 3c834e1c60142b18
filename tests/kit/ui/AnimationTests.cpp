// Animations of the view layer: the curves, and animated changes in a host's passes.
//
// Sections:
//   fixtures             Toggle and Box (a box following a flag), Tracked (a value counting its copies)
//   curves               AnimationCurves: reference progress, springs, delay, speed and repeat
//   animated changes     Animating: withAnimation, a hidden host, retargeting, implicit
//                        animations and what they compare, transactions, springs' velocity
//   shapes               Bars, CountedLine, Line: animatable shape data and trims
//   passes               insertions and removals, an idle host, shadows, a geometry reader

#include "UiTest.h"

#include "kit/base/Published.h"

#include <cmath>
#include <numbers>

using namespace kit;

namespace {

// Progress of an animation of a change from 0 to 1, at `t`.
double progress(const Animation& a, double t)
{
    // For a change from 0 to 1 the displacement starts at 1, so progress is 1 minus what remains;
    // the settle time is passed so that sample can tell when the animation is finished.
    const double settle = a.settleTime();
    return 1 - a.sample(t, settle).displacement;
}

// A published flag that observing views redraw from.
struct Toggle : ObservableObject {
    Published<bool> on{this, false};
};

// A box whose width, offset, opacity and colour follow a flag.
struct Box {
    // Flipped by a tap on the box's outer frame.
    State<bool> on{false};
    // When set, the box animates with it whenever `on` changes, even if the write itself was not
    // animated.
    std::optional<Animation> implicit;
    auto dynamicFields() { return std::tie(on); }
    View body() const
    {
        // Off: red and 0 wide; on: blue and 100 wide. The id lets the helpers below find its drawn
        // item.
        View v = View(*on ? Color::rgb(0, 0, 1) : Color::rgb(1, 0, 0)).frame(*on ? 100 : 0, 10).id("box");
        // Opacity goes from 0.5 to 1 and the offset from 0 to 10, so midway values can be checked.
        v = v.opacity(*on ? 1 : 0.5).offset(*on ? 10 : 0, 0);
        if (implicit)
            v = v.animation(implicit, *on);
        // The content shape makes the whole 200 × 20 frame respond to taps; the closure holds a
        // copy of the state handle, and the tests rely on its writes reaching the box.
        return v.frame(200, 20).contentShape().onTapGesture([on = on] { on = !*on; });
    }
};

// The width of the first drawn item under the "box" node, or −1 when nothing is drawn there.
double boxWidth(ViewHost& host)
{
    const auto node = host.nodeWithId("box");
    for (const auto& item : host.displayList().items)
        if (host.isDescendant(item.node, *node))
            return item.path.boundingRect().width();
    return -1;
}

// The first drawn item under the "box" node, or null when there is none.
const DisplayItem* boxItem(ViewHost& host)
{
    const auto node = host.nodeWithId("box");
    for (const auto& item : host.displayList().items)
        if (host.isDescendant(item.node, *node))
            return &item;
    return nullptr;
}

// A value that counts its copies.
struct Tracked {
    int value = 0;
    std::shared_ptr<int> copies;
    Tracked(int v, std::shared_ptr<int> c) : value(v), copies(std::move(c)) {}
    // Each copy increments the shared counter. With a user-declared copy constructor there is no
    // implicit move constructor, so moves count as copies too; assignment does not count.
    Tracked(const Tracked& other) : value(other.value), copies(other.copies) { ++*copies; }
    Tracked& operator=(const Tracked&) = default;
    // Compares values only, so copies sharing a counter compare equal.
    friend bool operator==(const Tracked& a, const Tracked& b) { return a.value == b.value; }
};

} // namespace

// Hashes by value alone, in step with operator==.
template <>
struct std::hash<Tracked> {
    std::size_t operator()(const Tracked& t) const { return std::hash<int>{}(t.value); }
};

// Sampled values of each curve at a quarter, half and three quarters of the way.
TEST(AnimationCurves, ReferenceProgress)
{
    const double xs[] = {0.25, 0.5, 0.75};
    // easeOut mirrors easeIn: 0.3781 = 1 − 0.6219, and easeInOut is symmetric around 0.5.
    const double easeIn[] = {0.0935, 0.3154, 0.6219};
    const double easeOut[] = {0.3781, 0.6846, 0.9065};
    const double easeInOut[] = {0.1292, 0.5, 0.8708};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Animation::linear(1).curveProgress(xs[i]), xs[i], 1e-12);
        EXPECT_NEAR(Animation::easeIn(1).curveProgress(xs[i]), easeIn[i], 1e-4);
        EXPECT_NEAR(Animation::easeOut(1).curveProgress(xs[i]), easeOut[i], 1e-4);
        EXPECT_NEAR(Animation::easeInOut(1).curveProgress(xs[i]), easeInOut[i], 1e-4);
    }
    // A quarter of the way through six seconds gives a quarter of the change.
    EXPECT_NEAR(progress(Animation::linear(6), 1.5), 0.25, 1e-12);
    // The default is easeInOut over 0.35 s, so by symmetry it is halfway at 0.175 s.
    EXPECT_NEAR(progress(Animation::defaultAnimation(), 0.175), 0.5, 1e-6);
    EXPECT_EQ(Animation::defaultAnimation(), Animation::easeInOut(0.35));
    EXPECT_TRUE(Animation::linear(1).sample(1.0, 1.0).finished);
}

// A critically damped spring follows 1 − (1 + ωt)·e^(−ωt), with ω = 2π / response = 4π ≈ 12.566.
TEST(AnimationCurves, CriticallyDampedSpring)
{
    const Animation s = Animation::spring(0.5, 1.0);
    const double w = 2 * std::numbers::pi / 0.5;
    for (double t : {0.1, 0.2, 0.3, 0.5})
        EXPECT_NEAR(progress(s, t), 1 - (1 + w * t) * std::exp(-w * t), 1e-12);
    // At t = 0.1, ωt = 1.2566, so 1 − 2.2566 · 0.2846 ≈ 0.3577.
    EXPECT_NEAR(progress(s, 0.1), 0.3577, 1e-4);
    EXPECT_NEAR(progress(s, 0.2), 0.7154, 1e-4);
    EXPECT_NEAR(progress(s, 0.3), 0.8900, 1e-4);
    EXPECT_NEAR(progress(s, 0.5), 0.9864, 1e-4);
    // 9.2334 / 4π ≈ 0.735 s, where the envelope falls to 1e-3.
    EXPECT_NEAR(s.settleTime(), 0.735, 1e-3);
    EXPECT_FALSE(s.sample(0.73, s.settleTime()).finished);
    EXPECT_TRUE(s.sample(0.74, s.settleTime()).finished);
    // Ten items delayed by 0.06·i all settle by 1.275 s.
    const Animation last = s.delay(0.06 * 9);
    EXPECT_FALSE(last.sample(1.27, s.settleTime()).finished);
    EXPECT_TRUE(last.sample(1.28, s.settleTime()).finished);
    EXPECT_TRUE(Animation::spring(0).sample(0, 0).finished) << "a response of 0 snaps";
}

// Settle times asked for in turn, each kept as the last answer: every spring
// and start still gets its own. From rest a critically damped envelope
// e^(−ω0·t)·(1 + ω0·t) falls to 1e-3 at ω0·t = 9.2334; started at the speed
// ω0 it is e^(−ω0·t) alone, there at ω0·t = ln 1000; a damping ratio of 0.5
// gives e^(−ω0·t/2)/√0.75, there at ω0·t/2 = ln(1000/√0.75).
TEST(AnimationCurves, SettleTimesAskedInTurnAreEachTheirOwn)
{
    const Animation half = Animation::spring(0.5, 1.0);
    const Animation whole = Animation::spring(1.0, 1.0);
    const Animation bouncy = Animation::spring(0.5, 0.5);
    const double w = 2 * std::numbers::pi / 0.5;
    // The second round repeats the questions in the same order, so no answer may depend on what
    // was asked before it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NEAR(half.settleTime(), 0.73477, 1e-5);
        EXPECT_NEAR(half.settleTime(), 0.73477, 1e-5) << "asked again at once";
        // Twice the response halves ω, so the settle time doubles: 9.2334 / 2π ≈ 1.4695.
        EXPECT_NEAR(whole.settleTime(), 1.46954, 1e-5);
        // Starting with displacement −1 and speed ω, the envelope is e^(−ωt) alone: ln 1000 / 4π ≈
        // 0.5497.
        EXPECT_NEAR(half.settleTime(-1, w), 0.54970, 1e-5) << "the start's speed counts";
        // A damping ratio of 0.5: 2 · ln(1000 / √0.75) / 4π ≈ 1.1223.
        EXPECT_NEAR(bouncy.settleTime(), 1.12230, 1e-5) << "the damping counts";
        EXPECT_NEAR(half.settleTime(), 0.73477, 1e-5);
    }
}

TEST(AnimationCurves, UnderAndOverdampedSpringsSettle)
{
    // A damping ratio of 0.3 overshoots by more than 20 % within the first second.
    const Animation bouncy = Animation::spring(0.55, 0.3);
    double overshoot = 0;
    for (double t = 0; t < 1; t += 0.01)
        overshoot = std::max(overshoot, progress(bouncy, t));
    EXPECT_GT(overshoot, 1.2);
    // A damping ratio of 2 is overdamped: it approaches the target from below and settles in
    // finite time.
    const Animation slow = Animation::spring(0.5, 2.0);
    for (double t = 0; t < 2; t += 0.05)
        EXPECT_LE(progress(slow, t), 1.0) << "no overshoot";
    EXPECT_TRUE(std::isfinite(slow.settleTime()));
    const Animation undamped = Animation::spring(0.5, 0);
    EXPECT_TRUE(std::isinf(undamped.settleTime())) << "an undamped spring never settles";
    // Undamped, the progress is 1 − cos(ωt); at t = 0.25, ωt = π, which gives 2.
    EXPECT_NEAR(progress(undamped, 0.25), 2, 1e-9) << "it swings to twice the change";
    // At t = 100.5, ωt = 402π, so the cosine is 1 again and the progress is 0.
    EXPECT_NEAR(progress(undamped, 100.5), 0, 1e-6) << "and back, for ever";
    EXPECT_FALSE(undamped.sample(100.5, undamped.settleTime()).finished);
    // A negative damping ratio is treated as 0.
    EXPECT_EQ(Animation::spring(0.5, -1), Animation::spring(0.5, 0));
}

TEST(AnimationCurves, DelaySpeedAndRepeat)
{
    // Nothing moves until 0.5 s; at 1.0 s it is half of its one second in.
    const Animation a = Animation::linear(1).delay(0.5);
    EXPECT_EQ(progress(a, 0.4), 0);
    EXPECT_NEAR(progress(a, 1.0), 0.5, 1e-12);
    // Speed 2 halves both the delay and the duration: it starts at 0.5 s and runs 0.5 s, so at
    // 0.75 s it is halfway.
    const Animation fast = Animation::linear(1).delay(1).speed(2);
    EXPECT_EQ(fast.totalDelay(), 0.5) << "speed divides earlier delays";
    EXPECT_NEAR(progress(fast, 0.75), 0.5, 1e-12);
    EXPECT_TRUE(Animation::linear(1).speed(0).sample(0, 0).finished);

    // With two runs, the second runs back from the target: at 1.25 s it is a quarter of the way
    // back, at 0.75.
    const Animation twice = Animation::linear(1).repeatCount(2);
    EXPECT_NEAR(progress(twice, 0.5), 0.5, 1e-12);
    EXPECT_NEAR(progress(twice, 1.25), 0.75, 1e-12) << "the second run goes back";
    EXPECT_TRUE(twice.sample(2.0, 0).finished) << "then jumps to the target";
    // Passing false runs every cycle forwards from the start, so 100.25 s is a quarter into a
    // cycle and it never finishes.
    const Animation endless = Animation::linear(1).repeatForever(false);
    EXPECT_NEAR(progress(endless, 100.25), 0.25, 1e-9);
    EXPECT_FALSE(endless.sample(1e6, 0).finished);
}

using Animating = UiTest;

// An animated change starts from what was presented; once it finishes, the host stops ticking.
TEST_F(Animating, WithAnimationMovesFromThePresentedValue)
{
    ViewHost host(Box{}, {200, 20});
    EXPECT_NEAR(boxWidth(host), 0, 1e-9);
    EXPECT_FALSE(host.isAnimating());
    // The tap inside withAnimation makes its state write animated.
    withAnimation(Animation::linear(1), [&] {
        host.pointerPressed({100, 10});
        host.pointerReleased({100, 10});
    });
    // Lets the tap's change be processed, which starts the animation.
    runUntilIdle();
    EXPECT_TRUE(host.isAnimating());
    Clock::advance(0.25);
    // A quarter of the way, linearly: width 25, opacity 0.5 + 0.5 · 0.25 = 0.625, red 1 → 0 at
    // 0.75 and blue at 0.25.
    EXPECT_NEAR(boxWidth(host), 25, 1e-6);
    const DisplayItem* item = boxItem(host);
    EXPECT_NEAR(item->opacity, 0.625, 1e-6);
    const RGBA c = std::get<Color>(item->paint).components();
    EXPECT_NEAR(c.red, 0.75, 1e-6);
    EXPECT_NEAR(c.blue, 0.25, 1e-6);
    Clock::advance(1.0);
    EXPECT_NEAR(boxWidth(host), 100, 1e-12) << "a finished animation lands exactly on the target";
    EXPECT_FALSE(host.isAnimating()) << "no ticking when nothing runs";
}

// A hidden host holds its animation without ticking, and ticks again once it is visible.
TEST_F(Animating, AHiddenHostStopsTickingAndResumesWhenShown)
{
    ViewHost host(Box{}, {200, 20});
    withAnimation(Animation::linear(1), [&] {
        host.pointerPressed({100, 10});
        host.pointerReleased({100, 10});
    });
    runUntilIdle();
    ASSERT_TRUE(host.isAnimating());
    host.setVisible(false);
    EXPECT_FALSE(host.isAnimating()) << "no timer for a host nobody sees";
    const auto repaints = host.repaintCount();
    Clock::advance(0.25);
    // No repaint happens while hidden, even though the clock moved on.
    EXPECT_EQ(host.repaintCount(), repaints);
    host.setVisible(true);
    runUntilIdle();
    EXPECT_TRUE(host.isAnimating()) << "the animation still in flight ticks again";
    Clock::advance(1.0);
    EXPECT_NEAR(boxWidth(host), 100, 1e-12);
    EXPECT_FALSE(host.isAnimating());
}

// A change without animation that arrives mid-flight replaces the animation and jumps straight to
// its target.
TEST_F(Animating, RetargetingStartsFromWhatIsOnScreen)
{
    ViewHost host(Box{}, {200, 20});
    host.update();
    auto tap = [&] {
        host.pointerPressed({100, 10});
        host.pointerReleased({100, 10});
        runUntilIdle();
    };
    // Press and release each run inside their own withAnimation; the release flips the state, so
    // the change is animated.
    withAnimation(Animation::linear(1), [&] { host.pointerPressed({100, 10}); });
    withAnimation(Animation::linear(1), [&] { host.pointerReleased({100, 10}); });
    runUntilIdle();
    Clock::advance(0.5);
    EXPECT_NEAR(boxWidth(host), 50, 1e-6);
    // Back again, without animation: it snaps.
    tap();
    EXPECT_NEAR(boxWidth(host), 0, 1e-12);
    EXPECT_FALSE(host.isAnimating());
}

// The implicit animation is given, so a plain tap still animates: 0.5 s of 2 s is a quarter of
// 100.
TEST_F(Animating, ImplicitAnimationAppliesWhenItsValueChanges)
{
    ViewHost host(Box{{false}, Animation::linear(2)}, {200, 20});
    host.update();
    host.pointerPressed({100, 10});
    host.pointerReleased({100, 10});
    runUntilIdle();
    Clock::advance(0.5);
    EXPECT_NEAR(boxWidth(host), 25, 1e-6) << "animated by the modifier although the write was not";

    // Disabling animations stops the implicit override.
    Transaction t;
    t.disablesAnimations = true;
    // Lets the first animation finish before the box is tapped back.
    Clock::advance(2);
    withTransaction(t, [&] {
        host.pointerPressed({100, 10});
        host.pointerReleased({100, 10});
    });
    runUntilIdle();
    EXPECT_NEAR(boxWidth(host), 0, 1e-12);
}

// The implicit animation can be keyed on a value, compared by hash, or on a published property,
// compared by version; either way only that key's change animates.
TEST_F(Animating, ImplicitAnimationComparesAHashOrAVersion)
{
    struct Series : ObservableObject {
        Published<std::vector<double>> values{this, {1}};
        Published<double> scale{this, 10};
    };
    // The bar is values[0] × scale wide; only changes of `values` animate.
    using Attach = std::function<View(const View&, const Series&)>;
    struct Bar {
        ObservedObject<Series> series;
        Attach attach;
        auto dynamicFields() { return std::tie(series); }
        View body() const
        {
            // The bar is values[0] × scale wide, 10 at the start.
            const View bar = View(Color::red()).frame(series->values->front() * series->scale.get(), 10).id("box");
            // Pinned to the leading edge, so the drawn width is simply the bar's own width.
            return attach(bar, *series).frame(200, 10, Alignment::leading());
        }
    };
    const Animation linear = Animation::linear(2);
    const std::pair<const char*, Attach> cases[] = {
        {"the value's hash", [linear](const View& v, const Series& s) { return v.animation(linear, s.values.get()); }},
        {"the property's version", [linear](const View& v, const Series& s) { return v.animation(linear, s.values); }},
    };
    for (const auto& [name, attach] : cases) {
        SCOPED_TRACE(name);
        auto series = std::make_shared<Series>();
        ViewHost host(Bar{series, attach}, {200, 10});
        host.update();
        // values becomes {3}: 10 → 30, and 0.5 s of 2 s gives 10 + 20 · 0.25 = 15.
        series->values = {3};
        runUntilIdle();
        Clock::advance(0.5);
        EXPECT_NEAR(boxWidth(host), 10 + 20 * 0.25, 1e-9) << "a quarter of the way from 10 to 30";
        Clock::advance(2);
        // Scale goes from 10 to 20, so 3 × 20 = 60; it is not the key, so it snaps.
        series->scale = 20;
        runUntilIdle();
        EXPECT_NEAR(boxWidth(host), 60, 1e-9) << "another property's change snaps";
        EXPECT_FALSE(host.isAnimating());
    }
}

// Keying on a value must not copy it: the Tracked values are made once and the counter stays 0.
TEST_F(Animating, ImplicitAnimationKeepsNoCopyOfItsValue)
{
    auto copies = std::make_shared<int>(0);
    struct Body {
        std::shared_ptr<const Tracked> value; // copies of the view do not copy it
        View body() const { return View(Color::red()).frame(10, 10).animation(Animation::linear(1), *value); }
    };
    ViewHost host(Body{std::make_shared<Tracked>(7, copies)}, {20, 20});
    host.update();
    // A new root with value 8 makes the modifier compare 7 with 8, and it still makes no copy.
    host.setRoot(Body{std::make_shared<Tracked>(8, copies)});
    host.update();
    EXPECT_EQ(*copies, 0);
}

// The transaction closure sets a delayed spring for each segment whenever animations are not
// disabled, so even a plain write animates them in turn.
TEST_F(Animating, TransactionModifierReplacesTheAnimationOfItsSubtree)
{
    auto toggle = std::make_shared<Toggle>();
    struct Segments {
        ObservedObject<Toggle> toggle;
        auto dynamicFields() { return std::tie(toggle); }
        View body() const
        {
            // 0.001 rather than 0 keeps the scale invertible; each segment grows from it to 1.
            const double s = toggle->on.get() ? 1.0 : 0.001;
            std::vector<View> items;
            for (int i = 0; i < 3; ++i)
                items.push_back(View(Color::red()).frame(10, 10).id(i).scaleEffect(s).transaction([i](Transaction& t) {
                    if (!t.disablesAnimations)
                        t.animation = Animation::spring(0.5, 1).delay(0.06 * i);
                }));
            return HStack(items);
        }
    };
    ViewHost host(Segments{toggle}, {100, 20});
    host.update();
    toggle->on = true; // no withAnimation: the transaction closure still animates it
    runUntilIdle();
    Clock::advance(0.1);
    // transform.a is the x scale of a segment's first drawn item.
    auto scale = [&](int i) { return itemsOf(host, AnyKey(i)).front()->transform.a; };
    const double w = 4 * std::numbers::pi;
    // Segment 0 has no delay, so it follows the critically damped curve with ω = 4π at t = 0.1.
    EXPECT_NEAR(scale(0), 0.001 + 0.999 * (1 - (1 + w * 0.1) * std::exp(-w * 0.1)), 1e-6);
    EXPECT_NEAR(scale(2), 0.001, 1e-9) << "still in its delay";
    // Segment 2 starts at 0.12 s and settles 0.735 s later, well before 1.3 s.
    Clock::advance(1.2);
    EXPECT_NEAR(scale(2), 1, 1e-12);
    EXPECT_FALSE(host.isAnimating());
}

// Retargeting a spring keeps its current velocity, so the mover keeps going forwards instead of
// restarting from rest.
TEST_F(Animating, SpringsCarryTheirVelocity)
{
    auto toggle = std::make_shared<Toggle>();
    struct Mover {
        ObservedObject<Toggle> toggle;
        auto dynamicFields() { return std::tie(toggle); }
        View body() const { return View(Color::red()).frame(10, 10).offset(toggle->on.get() ? 100 : 0, 0).id("m"); }
    };
    ViewHost host(Mover{toggle}, {300, 20});
    host.update();
    withAnimation(Animation::spring(0.5, 1), [&] { toggle->on = true; });
    runUntilIdle();
    Clock::advance(0.1);
    // The mover's left edge 0.1 s into the first spring.
    const double before = itemsOf(host, "m").front()->hostBounds().minX();
    // Retarget to the same place the spring is heading: it keeps moving forward.
    withAnimation(Animation::spring(0.5, 1), [&] { toggle->on = false; });
    withAnimation(Animation::spring(0.5, 1), [&] { toggle->on = true; });
    runUntilIdle();
    // One frame later it has moved past the earlier sample, carried by the velocity it already
    // had.
    Clock::advance(1.0 / 60);
    EXPECT_GT(itemsOf(host, "m").front()->hostBounds().minX(), before);
}

namespace {

// A shape whose animatable data is its bar heights.
struct Bars : ShapeBase<Bars> {
    std::vector<double> heights;
    explicit Bars(std::vector<double> h) : heights(std::move(h)) {}
    Path path(const Rect& r) const
    {
        Path p;
        for (std::size_t i = 0; i < heights.size(); ++i)
            p.addRect(Rect(10.0 * double(i), r.height() - heights[i], 5, heights[i]));
        return p;
    }
    AnimatableData animatableData() const { return {heights}; }
    // `first` carries the heights, both when read and when written.
    void setAnimatableData(const AnimatableData& d) { heights = d.first; }
};

} // namespace

// Shape data and trims interpolate between values of the same length; arrays of a different length
// jump straight to the new value.
TEST_F(Animating, ShapeDataAndTrimInterpolate)
{
    struct Chart {
        State<int> step{0};
        auto dynamicFields() { return std::tie(step); }
        View body() const
        {
            // Each tap steps from 0 to 1 to 2; the last step has three heights instead of two.
            const std::vector<double> h = *step == 0   ? std::vector<double>{10, 20}
                                          : *step == 1 ? std::vector<double>{30, 40}
                                                       : std::vector<double>{1, 2, 3};
            return VStack({Bars(h).frame(100, 50).id("bars"),
                           Circle().trim(0, *step == 0 ? 0.0 : 1.0).stroke(Color::black(), 2).frame(20, 20).id("trim")})
                .contentShape()
                .onTapGesture([s = step] { s = *s + 1; });
        }
    };
    ViewHost host(Chart{}, {100, 100});
    host.update();
    withAnimation(Animation::linear(1), [&] {
        host.pointerPressed({50, 50});
        host.pointerReleased({50, 50});
    });
    runUntilIdle();
    Clock::advance(0.5);
    const Rect bars = itemsOf(host, "bars").front()->path.boundingRect();
    // Halfway, the heights are 20 and 30; the bars share a bottom, so the bounding height is the
    // taller, 30.
    EXPECT_NEAR(bars.height(), 30, 1e-6) << "heights 20 and 30 halfway";
    const Path& arc = itemsOf(host, "trim").front()->path;
    // The trim end goes from 0 to 1, so halfway the arc is half of the circle's length.
    EXPECT_NEAR(arc.length(), Path::ellipse(Rect(0, 0, 20, 20)).length() / 2, 1e-3);
    // Arrays of another length jump.
    Clock::advance(1);
    withAnimation(Animation::linear(1), [&] {
        host.pointerPressed({50, 50});
        host.pointerReleased({50, 50});
    });
    runUntilIdle();
    Clock::advance(0.1);
    // Three heights cannot be interpolated from two, so at 0.1 s the bars already have the new
    // heights, the tallest being 3.
    EXPECT_NEAR(itemsOf(host, "bars").front()->path.boundingRect().height(), 3, 1e-9);
}

namespace {

// A line from the bottom-left corner up to `rise` below the top-right
// corner, counting how often its path is made.
struct CountedLine : ShapeBase<CountedLine> {
    double rise = 0;
    std::shared_ptr<int> made;
    Path path(const Rect& r) const
    {
        ++*made;
        Path p;
        p.addLines({{0, r.height()}, {r.width(), rise}});
        return p;
    }
    // Equal shapes compare equal by rise, whatever counter they share.
    friend bool operator==(const CountedLine& a, const CountedLine& b) { return a.rise == b.rise; }
};

// The line's trim end follows the toggle: 0 draws nothing and 1 draws all of it.
struct Line {
    ObservedObject<Toggle> toggle;
    std::shared_ptr<double> rise;
    std::shared_ptr<int> made;
    auto dynamicFields() { return std::tie(toggle); }
    View body() const
    {
        return CountedLine{{}, *rise, made}.trim(0, toggle->on.get() ? 1.0 : 0.0).stroke(Color::black(), 2).id("l");
    }
};

} // namespace

// While only the trim animates, the equal shape keeps its path and trims it anew each frame; a new
// rise or a new size makes the path again.
TEST_F(Animating, AnEqualShapeIsNotMadeAgainWhileItsTrimAnimates)
{
    auto toggle = std::make_shared<Toggle>();
    auto rise = std::make_shared<double>(0);
    auto made = std::make_shared<int>(0);
    ViewHost host(Line{toggle, rise, made}, {30, 40});
    host.update();
    EXPECT_TRUE(itemsOf(host, "l").front()->path.isEmpty());
    // The first pass makes the path once, even though a trim of 0 draws nothing of it.
    EXPECT_EQ(*made, 1);
    withAnimation(Animation::linear(1), [&] { toggle->on = true; });
    runUntilIdle();
    // From (0, 40) to (30, 0): 50 long, drawn in over a second.
    for (double t : {0.25, 0.5, 0.75}) {
        Clock::advance(0.25);
        // At each quarter second the trim end is at t, so the drawn length is 50 · t.
        EXPECT_NEAR(itemsOf(host, "l").front()->path.length(), 50 * t, 1e-9);
    }
    Clock::advance(0.5);
    EXPECT_NEAR(itemsOf(host, "l").front()->path.length(), 50, 1e-9);
    EXPECT_EQ(*made, 1) << "re-evaluated with an equal shape and trimmed each frame, made once";

    // Another shape, or another frame, makes the path again.
    *rise = 10;
    // Writing true again runs the body with the new rise read from the shared double.
    toggle->on = true;
    runUntilIdle();
    // The line now ends 10 below the top at x = 30.
    EXPECT_EQ(itemsOf(host, "l").front()->path.currentPoint(), (Point{30, 10}));
    EXPECT_EQ(*made, 2);
    // Doubling the width moves the end to x = 60, which makes the path a third time.
    host.setSize({60, 40});
    runUntilIdle();
    EXPECT_EQ(itemsOf(host, "l").front()->path.currentPoint(), (Point{60, 10}));
    EXPECT_EQ(*made, 3);
}

// In an animated pass an inserted view fades in and a removed view fades out; it can no longer be
// hit while fading, and it is dropped when the fade ends.
TEST_F(Animating, InsertionsAndRemovalsFadeInAnimatedPasses)
{
    auto toggle = std::make_shared<Toggle>();
    struct Maybe {
        ObservedObject<Toggle> toggle;
        auto dynamicFields() { return std::tie(toggle); }
        View body() const
        {
            return ZStack({View(Color::blue()).frame(50, 50),
                           If(toggle->on.get(), View(View(Color::red()).frame(20, 20).id("r")))});
        }
    };
    ViewHost host(Maybe{toggle}, {50, 50});
    host.update();
    withAnimation(Animation::linear(1), [&] { toggle->on = true; });
    runUntilIdle();
    Clock::advance(0.25);
    // A quarter of the way through the linear second, it is at opacity 0.25.
    EXPECT_NEAR(itemsOf(host, "r").front()->opacity, 0.25, 1e-9);
    Clock::advance(1);
    withAnimation(Animation::linear(1), [&] { toggle->on = false; });
    runUntilIdle();
    Clock::advance(0.5);
    const auto fading = host.displayList().itemsOfKind(DisplayItem::Kind::fill);
    ASSERT_EQ(fading.size(), 2u) << "still drawn while it fades";
    // Halfway through the removal, the red fill is still drawn after the blue one, at half
    // opacity.
    EXPECT_NEAR(fading[1]->opacity, 0.5, 1e-9);
    EXPECT_FALSE(fading[1]->hittable);
    // The center (25, 25) lies over the fading red square and the corner (2, 2) only over the blue
    // one; equal hit counts mean the red square is skipped.
    EXPECT_EQ(host.hitTest({25, 25}).size(), host.hitTest({2, 2}).size()) << "the fading view is not hit";
    Clock::advance(0.6);
    // At 1.1 s the fade has ended and only the blue fill remains.
    EXPECT_EQ(host.displayList().itemsOfKind(DisplayItem::Kind::fill).size(), 1u) << "dropped when the fade ends";
    EXPECT_FALSE(host.isAnimating());

    // A plain insertion appears at full opacity straight away.
    toggle->on = true; // without animation: immediate
    runUntilIdle();
    EXPECT_NEAR(itemsOf(host, "r").front()->opacity, 1, 1e-12);
}

// Repaints happen only while an animation runs.
TEST_F(Animating, IdleHostDoesNotTickOrRepaint)
{
    ViewHost host(Box{}, {200, 20});
    host.update();
    const std::size_t repaints = host.repaintCount();
    Clock::advance(5);
    runUntilIdle();
    EXPECT_EQ(host.repaintCount(), repaints);
    EXPECT_FALSE(host.isAnimating());
    withAnimation(Animation::linear(0.5), [&] {
        host.pointerPressed({100, 10});
        host.pointerReleased({100, 10});
    });
    runUntilIdle();
    Clock::advance(1);
    const std::size_t afterAnimation = host.repaintCount();
    // The animation runs 0.5 s, so at about 60 ticks per second at least 30 repaints are expected.
    EXPECT_GE(afterAnimation - repaints, 30u) << "about 60 ticks per second while animating";
    Clock::advance(5);
    EXPECT_EQ(host.repaintCount(), afterAnimation);
}

// Shadow colour, radius and offset all interpolate; the colour does so premultiplied.
TEST_F(Animating, ShadowsInterpolate)
{
    auto toggle = std::make_shared<Toggle>();
    struct Lifted {
        ObservedObject<Toggle> toggle;
        auto dynamicFields() { return std::tie(toggle); }
        View body() const
        {
            const bool on = toggle->on.get();
            return View(Color::white())
                .frame(10, 10)
                .shadow(on ? Color::black() : Color::clear(), on ? 10 : 0, 0, on ? 4 : 0)
                .id("s");
        }
    };
    ViewHost host(Lifted{toggle}, {50, 50});
    host.update();
    withAnimation(Animation::linear(1), [&] { toggle->on = true; });
    runUntilIdle();
    Clock::advance(0.5);
    const auto& shadow = itemsOf(host, "s").front()->shadows.at(0);
    // Radius 0 → 10 and y offset 0 → 4, so halfway they are 5 and 2.
    EXPECT_NEAR(shadow.radius, 5, 1e-9);
    EXPECT_NEAR(shadow.offset.y, 2, 1e-9);
    EXPECT_NEAR(shadow.color.alpha, 0.5, 1e-9);
    EXPECT_NEAR(shadow.color.red, 0, 1e-9) << "premultiplied: clear to black stays black";
}

// The change the line makes to itself still animates, even though the plain write in its parent
// and the reader's new layout land in the same pass.
TEST_F(Animating, AnAnimatedChangeKeepsItsAnimationUnderAGeometryReaderWhoseParentChangedPlainly)
{
    // In one round, the parent changes without animation (a model write when
    // its content appears) and the line inside the reader's content turns
    // itself on with animation. The reader hands the line a new value at
    // layout; the line's own change still animates.
    struct Line {
        State<bool> on{false};
        auto dynamicFields() { return std::tie(on); }
        View body() const
        {
            // When it appears, the line turns its own trim on under a one-second linear animation.
            return Rectangle().trim(0, *on ? 1.0 : 0.0).stroke(Color::black(), 2).id("line").onAppear([on = on] {
                withAnimation(Animation::linear(1), [&] { on = true; });
            });
        }
    };
    struct Chart {
        ObservedObject<Toggle> model;
        auto dynamicFields() { return std::tie(model); }
        View body() const
        {
            // The shared model, captured so that the reader's content can write to it when it
            // appears.
            const auto toggle = model.object();
            return GeometryReader(
                [toggle](const GeometryProxy&) { return ZStack({Line{}}).onAppear([toggle] { toggle->on = true; }); });
        }
    };
    ViewHost host(Chart{std::make_shared<Toggle>()}, {100, 50});
    host.update();
    EXPECT_TRUE(itemsOf(host, "line").front()->path.isEmpty()) << "the first frame shows the start";
    Clock::advance(0.5);
    // The rectangle fills 100 × 50, which is 300 around, so half a second in, 150 of it is drawn.
    EXPECT_NEAR(itemsOf(host, "line").front()->path.length(), 150, 1e-6) << "half of the 300 around";
    EXPECT_TRUE(host.isAnimating());
}
