// Animation: after layout each node hands its animatable targets over and
// each channel starts, retargets or snaps; while anything runs the host
// ticks every 1/60 s; removed nodes are dropped when their fade ends.

#include "kit/ui/engine/host/HostCore.h"

#include "kit/base/Clock.h"

#include <algorithm>

namespace kit::detail {

namespace {

// Receives each animatable target a node's primitive reports in a pass: new nodes snap, others
// retarget with the pass's animation, and any channel left running lists the node as moving.
class TargetCollector final : public TargetSink {
public:
    TargetCollector(Node& node, const Transaction& t, double now, bool snap)
        : node_(node), transaction_(t), now_(now), snap_(snap)
    {
    }
    void set(ChannelKey key, const std::vector<double>& value, std::size_t shape) override
    {
        Channel& c = node_.ensureChannel(key);
        if (snap_)
            c.snap(value, shape);
        else
            c.retarget(value, shape, transaction_.animation, now_);
        if (c.isRunning())
            node_.host.noteMoving(node_);
    }

private:
    Node& node_;
    const Transaction& transaction_;
    double now_;
    bool snap_;
};

// Moves the node's own channels to `now`; whether one still runs or the
// node is leaving.
bool advance(Node& node, double now)
{
    bool running = false;
    if (node.frameChannel.isRunning()) {
        node.frameChannel.update(now);
        running |= node.frameChannel.isRunning();
    }
    for (Channel& c : node.channels)
        if (c.isRunning()) {
            c.update(now);
            running |= c.isRunning();
        }
    running |= node.primitive->advanceOwnValues(node, now);
    // A leaving node stays listed after its channels stop, so dropFinishedRemovals can still find
    // it through the list.
    return running || node.removing;
}

} // namespace

void HostCore::bookkeeping(Node& node, Transaction transaction, bool insertedAbove)
{
    if (node.removing)
        return;
    // A node evaluated this round uses the transaction it recorded; otherwise it inherits its
    // parent's.
    const Transaction in = node.evaluatedRound == round_ ? node.incomingTransaction : transaction;
    const bool inserted = node.inserted;
    const double now = Clock::now();
    // Newly inserted nodes snap, so their first values appear without animating.
    TargetCollector sink(node, in, now, inserted);
    // The frame is fed only when the node was placed in the current layout pass.
    if (node.role() != NodeRole::transparent && node.placedPass == layoutGeneration_) {
        // One buffer for every node's frame: an unchanged frame costs no allocation.
        static thread_local std::vector<double> frame(4);
        frame[0] = node.frame.origin.x;
        frame[1] = node.frame.origin.y;
        frame[2] = node.frame.size.width;
        frame[3] = node.frame.size.height;
        sink.set(ChannelKey::frame, frame, 0);
    }
    node.primitive->targets(node, sink);
    node.primitive->retargetOwnValues(node, in, now, inserted, in.animation.has_value() && visible_);
    // Only the topmost inserted node fades, never its descendants or a direct child of the root;
    // snapping to 1 and then animating from 0 runs the fade from 0 to 1.
    if (inserted && !insertedAbove && in.animation && visible_ && node.parent && node.parent->parent) {
        // Inserted in an animated pass: fade in.
        Channel& c = node.ensureChannel(ChannelKey::transition);
        c.snap({1.0});
        c.animateFrom({0.0}, *in.animation, now);
        noteMoving(node);
    }
    node.inserted = false;
    Transaction out = in;
    node.primitive->adjustTransaction(node, out);
    for (auto& child : node.children)
        bookkeeping(*child, out, insertedAbove || inserted);
}

// Skips the tree walk unless a listed node is leaving; one walk clears them all.
void HostCore::dropFinishedRemovals()
{
    // Only a listed node can be leaving.
    for (const auto& anchor : moving_)
        if (anchor->node && anchor->node->removing) {
            if (root_)
                dropFinishedRemovals(*root_);
            return;
        }
}

void HostCore::dropFinishedRemovals(Node& node)
{
    auto& kids = node.children;
    const auto before = kids.size();
    // A leaving child goes once its transition channel is absent or stopped; any removal bumps
    // structureVersion_.
    kids.erase(std::remove_if(kids.begin(), kids.end(),
                              [](const std::unique_ptr<Node>& c) {
                                  if (!c->removing)
                                      return false;
                                  const Channel* t = c->channel(ChannelKey::transition);
                                  return !t || !t->isRunning();
                              }),
               kids.end());
    if (kids.size() != before)
        ++structureVersion_;
    for (auto& child : kids)
        dropFinishedRemovals(*child);
}

void HostCore::noteMoving(Node& node)
{
    // listedMoving keeps a node from being listed twice.
    if (!node.listedMoving) {
        node.listedMoving = true;
        moving_.push_back(node.anchor);
    }
}

bool HostCore::advanceAnimations(double now)
{
    // Only listed nodes can be moving: channels start running, and nodes
    // start leaving, where they are listed.
    std::size_t kept = 0;
    // Compacts the list in place: gone anchors drop out, and nodes that stopped are unflagged so
    // noteMoving can list them again.
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        Node* node = moving_[i]->node;
        if (!node)
            continue; // gone
        if (advance(*node, now))
            moving_[kept++] = std::move(moving_[i]);
        else
            node->listedMoving = false;
    }
    moving_.resize(kept);
    animating_ = root_ && !moving_.empty();
    return animating_;
}

void HostCore::updateTicking()
{
    const bool running = advanceAnimations(Clock::now());
    setTicking(visible_ && running);
}

void HostCore::setTicking(bool running)
{
    if (running && !ticker_) {
        // The repeating timer holds only a weak reference to the anchor, so it does not own the
        // host and does nothing once the core is gone.
        ticker_ = Timer::scheduled(1.0 / 60, true, [a = std::weak_ptr<HostAnchor>(anchor_)] {
            if (auto strong = a.lock(); strong && strong->core)
                strong->core->tick();
        });
    } else if (!running && ticker_) {
        ticker_->invalidate();
        ticker_.reset();
    }
}

// Removals are dropped after the advance has updated their fade channels; ticking stops once
// nothing runs or the host is hidden.
void HostCore::tick()
{
    const bool running = advanceAnimations(Clock::now());
    dropFinishedRemovals();
    listValid_ = false;
    requestRepaint();
    setTicking(visible_ && running);
}

} // namespace kit::detail
