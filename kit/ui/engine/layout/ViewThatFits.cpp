// Views that show one of their candidates: the first that fits
// (ViewThatFits), or the first whose part keeps its room where the room of
// the whole is short (GivingWay). Each candidate stands in a slot of its
// own, so its state stays while another is shown; the chosen slot is worked
// out each time the view is measured or placed, and only it is placed and
// drawn.

#include "kit/ui/ViewThatFits.h"

#include "kit/ui/engine/display/DisplayListBuilder.h"
#include "kit/ui/engine/evaluate/Primitive.h"
#include "kit/ui/engine/host/HostCore.h"
#include "kit/ui/engine/layout/GroupLayout.h"
#include "kit/ui/engine/layout/StackLayout.h"

namespace kit {

namespace detail {
namespace {

// The slot a node draws: the one chosen when it was last placed.
struct ChosenCandidate {
    int slot = -1;
};

// What ViewThatFits and GivingWay share: the candidates, each in a slot of
// its own, of which the one `choose` gives is measured, placed and drawn
// (none: the view takes no room).
class CandidatesPrimitive : public Primitive {
public:
    explicit CandidatesPrimitive(std::vector<View> candidates) : candidates_(std::move(candidates)) {}
    NodeRole role() const override { return NodeRole::container; }
    void update(Node& node) const override
    {
        std::vector<ChildSpec> specs;
        for (std::size_t i = 0; i < candidates_.size(); ++i)
            specs.push_back({int(i), {}, candidates_[i]});
        reconcileChildren(node, specs);
    }
    Size sizeThatFits(Node& node, ProposedSize p) const override
    {
        const int slot = choose(node, p);
        return slot < 0 ? Size{0, 0} : measure(node, slot, p);
    }
    void placeChildren(Node& node, ProposedSize p, Size size) const override
    {
        const int slot = choose(node, p);
        node.data<ChosenCandidate>().slot = slot;
        if (slot < 0)
            return;
        const std::vector<Node*> items = node.items(slot);
        assignAxis(items, node.stackAxis, node.enclosingAxis);
        placeItems(items, {0, 0}, p, size, Arrangement::depth, Alignment::center());
    }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        const int slot = node.data<ChosenCandidate>().slot;
        if (slot >= 0)
            builder.drawSlot(node, slot, state);
    }

protected:
    Size measure(Node& node, int slot, ProposedSize p) const
    {
        const std::vector<Node*> items = node.items(slot);
        assignAxis(items, node.stackAxis, node.enclosingAxis);
        return measureItems(items, p, Arrangement::depth, Alignment::center());
    }
    // The slot shown for the proposal `p`; -1 for none.
    virtual int choose(Node& node, ProposedSize p) const = 0;

    std::vector<View> candidates_;
};

class ViewThatFitsPrimitive final : public CandidatesPrimitive {
public:
    ViewThatFitsPrimitive(FitAxes axes, std::vector<View> candidates)
        : CandidatesPrimitive(std::move(candidates)), axes_(axes)
    {
    }
    bool sameLayout(const Primitive& other) const override
    {
        const auto& o = sameClass(*this, other);
        return o.axes_ == axes_ && o.candidates_.size() == candidates_.size();
    }

private:
    // The first slot whose ideal size along the axes fits `p`, else the last.
    int choose(Node& node, ProposedSize p) const override
    {
        const int last = int(candidates_.size()) - 1;
        const bool across = axes_ != FitAxes::vertical, down = axes_ != FitAxes::horizontal;
        for (int slot = 0; slot < last; ++slot) {
            const ProposedSize ideal{across ? std::nullopt : p.width, down ? std::nullopt : p.height};
            const Size s = measure(node, slot, ideal);
            const bool fitsAcross = !across || !p.width || s.width <= *p.width + 1e-9;
            const bool fitsDown = !down || !p.height || s.height <= *p.height + 1e-9;
            if (fitsAcross && fitsDown)
                return slot;
        }
        return last;
    }

    FitAxes axes_;
};

std::vector<View> viewsOf(const std::vector<GiveWayForm>& forms)
{
    std::vector<View> views;
    for (const GiveWayForm& form : forms)
        views.push_back(form.view);
    return views;
}

class GivingWayPrimitive final : public CandidatesPrimitive {
public:
    GivingWayPrimitive(AnyKey scope, Axis axis, std::vector<GiveWayForm> forms)
        : CandidatesPrimitive(viewsOf(forms)), scope_(std::move(scope)), axis_(axis)
    {
        for (const GiveWayForm& form : forms)
            priorities_.push_back(form.priority);
    }
    bool sameLayout(const Primitive& other) const override
    {
        const auto& o = sameClass(*this, other);
        return o.scope_ == scope_ && o.axis_ == axis_ && o.priorities_ == priorities_;
    }
    void update(Node& node) const override
    {
        node.host.registerGiveWay(scope_, node, axis_, priorities_);
        CandidatesPrimitive::update(node);
    }

private:
    // The first form whose priority is at least the scope's cut.
    int choose(Node& node, ProposedSize) const override
    {
        const HostCore::GiveWayCuts cuts = node.host.giveWayCuts(scope_);
        const int cut = axis_ == Axis::horizontal ? cuts.across : cuts.down;
        for (std::size_t i = 0; i < priorities_.size(); ++i)
            if (priorities_[i] >= cut)
                return int(i);
        return -1;
    }

    AnyKey scope_;
    Axis axis_;
    std::vector<int> priorities_;
};

} // namespace
} // namespace detail

View ViewThatFits(FitAxes axes, std::vector<View> candidates)
{
    return View(std::make_shared<detail::ViewThatFitsPrimitive>(axes, std::move(candidates)));
}

View GivingWay(AnyKey scope, Axis axis, std::vector<GiveWayForm> forms)
{
    return View(std::make_shared<detail::GivingWayPrimitive>(std::move(scope), axis, std::move(forms)));
}

} // namespace kit
