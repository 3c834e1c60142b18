// One update pass: dirty nodes are re-evaluated top-down, the tree is laid
// out, animations are retargeted, then the disappear, appear, change and
// subscription actions run; rounds repeat while actions dirty nodes. Sections:
// marking, the pass, actions, visibility.

#include "kit/ui/engine/host/HostCore.h"

#include "kit/base/FontMetrics.h"
#include "kit/base/Localization.h"
#include "kit/base/MainQueue.h"

#include <QDebug>

#include <algorithm>

namespace kit::detail {

namespace {

// Caps how many evaluate, layout and action rounds one pass runs. Actions that keep dirtying nodes
// then go on in a later pass instead of looping without end.
constexpr int maxRounds = 8;

} // namespace

// MARK: - marking

void HostCore::markDirty(Node& node, const Transaction& transaction)
{
    assertMainThread(); // view state and observed models live on the main thread
    // A node that is on its way out is never queued again.
    if (node.removing)
        return;
    node.dirty = true;
    node.dirtyTransaction = transaction;
    latestTransaction_ = transaction;
    (evaluatingDepth_ > 0 ? deferred_ : dirty_).push_back(node.anchor);
    schedulePass();
}

void HostCore::schedulePass()
{
    // Any number of marks before the queued call runs lead to a single pass.
    if (passScheduled_)
        return;
    passScheduled_ = true;
    // The weak anchor lets a queued call outlive its host: the destructor sets core to null, and
    // lock fails once the anchor is gone. The passScheduled_ check skips the call if update()
    // already ran the pass.
    MainQueue::async([a = std::weak_ptr<HostAnchor>(anchor_)] {
        if (auto strong = a.lock(); strong && strong->core && strong->core->passScheduled_)
            strong->core->runPass();
    });
}

// MARK: - the pass

void HostCore::runPass()
{
    // Guards against re-entry, such as an action that calls update() from inside the pass.
    if (inPass_)
        return;
    inPass_ = true;
    // Cleared before the rounds, so a mark made during the pass queues a fresh call.
    passScheduled_ = false;
    ++passes_;
    measured_ = 0;
    placed_ = 0;
    for (auto& d : deferred_)
        dirty_.push_back(d);
    deferred_.clear();
    for (int r = 0; r < maxRounds; ++r) {
        const bool changed = reevaluateDirty();
        // Layout runs only when some node was re-evaluated or a size change requested it.
        // Otherwise the previous frames stand.
        if (changed || needsLayout_)
            layout();
        bookkeeping(*root_, latestTransaction_, false);
        runActions();
        // The loop stops once a round's actions have dirtied nothing. With maxRounds = 8, rounds 0
        // to 7 run at most.
        if (dirty_.empty())
            break;
        if (r == maxRounds - 1)
            qWarning("kit: views still changing after %d update rounds; continuing on the next turn", maxRounds);
    }
    // Work left over from the cap, or marked while evaluating, is carried into a newly scheduled
    // pass.
    const bool more = !dirty_.empty() || !deferred_.empty();
    latestTransaction_ = Transaction{};
    listValid_ = false;
    idealSize_.reset();
    inPass_ = false;
    requestRepaint();
    updateTicking();
    if (more)
        schedulePass();
    if (focus_)
        followFocus();
    if (owner_.onLayoutChanged)
        owner_.onLayoutChanged();
}

bool HostCore::reevaluateDirty()
{
    ++round_;
    if (!root_) {
        // On the first pass the root node is created and the whole tree is evaluated from it. Any
        // queued marks are dropped because every node is fresh.
        root_ = createNode(nullptr, 0, {}, View(makeRoot(rootView_)));
        updateNode(*root_, View(root_->primitive), latestTransaction_);
        dirty_.clear();
        return true;
    }
    std::vector<Node*> nodesToEvaluate;
    for (const auto& weak : dirty_)
        if (auto a = weak.lock(); a && a->node && a->node->dirty && !a->node->removing)
            nodesToEvaluate.push_back(a->node);
    dirty_.clear();
    // Sorted by depth so ancestors are evaluated before their descendants. The stable sort keeps
    // the marking order among nodes at the same depth.
    std::stable_sort(nodesToEvaluate.begin(), nodesToEvaluate.end(),
                     [](Node* a, Node* b) { return a->depth < b->depth; });
    nodesToEvaluate.erase(std::unique(nodesToEvaluate.begin(), nodesToEvaluate.end()), nodesToEvaluate.end());
    // Evaluating one node may destroy another queued one: look them up by id.
    std::vector<NodeId> ids;
    for (Node* n : nodesToEvaluate)
        ids.push_back(n->id);
    bool any = false;
    for (NodeId id : ids) {
        auto it = nodes_.find(id);
        if (it == nodes_.end())
            continue;
        Node& n = *it->second;
        // A node whose evaluatedRound already equals this round, or that is being removed, is not
        // evaluated a second time.
        if (n.evaluatedRound == round_ || n.removing)
            continue;
        updateNode(n, View(n.primitive), n.dirtyTransaction);
        any = true;
    }
    return any;
}

void HostCore::checkLayoutEpoch()
{
    const std::pair<std::uint64_t, std::uint64_t> with{FontMetrics::generation(), StringTable::generation()};
    // When the font metrics or the string table have a new generation, layoutEpoch_ advances. Text
    // measured with the old ones can then be told apart.
    if (with != measuredWith_) {
        measuredWith_ = with;
        ++layoutEpoch_;
    }
}

void HostCore::layout()
{
    checkLayoutEpoch();
    ++layoutGeneration_;
    // The root is placed at the host's origin, with the host's size as its proposal.
    root_->place({0, 0}, ProposedSize(size_));
    // Anchor readers, in the order they were reached; a reader in the
    // content of another is reached while that one is placed.
    for (std::size_t i = 0; i < deferredPlacements_.size(); ++i)
        if (const std::shared_ptr<NodeAnchor> a = deferredPlacements_[i].lock(); a && a->node)
            a->node->primitive->placeDeferred(*a->node);
    // The loop above rereads the vector's size on each step, so readers queued while another
    // reader is placed are handled in the same layout. The vector is cleared only after that.
    deferredPlacements_.clear();
    needsLayout_ = false;
}

void HostCore::requestRepaint()
{
    ++repaints_;
    if (owner_.onNeedsRepaint)
        owner_.onNeedsRepaint();
}

// MARK: - actions

void HostCore::collectAppear(Node& node, std::vector<std::function<void()>>& chain,
                             std::vector<std::function<void()>>& out)
{
    if (node.removing)
        return;
    const bool fresh = node.needsAppear;
    // needsAppear is consumed here, so each node contributes its appear actions once.
    node.needsAppear = false;
    if (fresh)
        node.primitive->appeared(node, chain, subscriptionActions_);
    // A modifier and its slot-0 content are one view and share one chain. Its other slots, such as
    // an overlay, are separate views and each start a chain of their own.
    if (node.role() == NodeRole::modifier) {
        for (auto& c : node.children)
            if (c->slot == 0)
                collectAppear(*c, chain, out);
        for (auto& c : node.children)
            if (c->slot != 0) {
                std::vector<std::function<void()>> own;
                collectAppear(*c, own, out);
            }
        return;
    }
    // The actions of one view run innermost modifier first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        out.push_back(std::move(*it));
    // Reading the chain in reverse runs the innermost modifier first: a chain [outer, inner] runs
    // inner and then outer.
    chain.clear();
    for (auto& c : node.children) {
        std::vector<std::function<void()>> own;
        collectAppear(*c, own, out);
    }
}

void HostCore::runActions()
{
    // Actions run in this order: disappear, then appear, then change, then subscription.
    std::vector<std::function<void()>> actions = std::move(disappearActions_);
    disappearActions_.clear();
    // Appear actions are collected only while the host is visible. Nodes keep needsAppear until
    // the host is shown again.
    if (visible_ && root_) {
        std::vector<std::function<void()>> chain;
        collectAppear(*root_, chain, actions);
    }
    for (auto& a : changeActions_)
        actions.push_back(std::move(a));
    changeActions_.clear();
    for (auto& a : subscriptionActions_)
        actions.push_back(std::move(a));
    subscriptionActions_.clear();
    for (auto& action : actions)
        if (action)
            action();
}

void HostCore::queueChangeAction(std::function<void()> action)
{
    changeActions_.push_back(std::move(action));
}

// MARK: - visibility

void HostCore::setVisible(bool v)
{
    if (v == visible_)
        return;
    // Hiding cancels pointer and hover state first and collects the disappear actions. visible_ is
    // cleared before ticking is updated, and the actions run at once rather than waiting for a
    // pass.
    if (!v) {
        cancelPointer();
        hover(std::nullopt);
        if (root_)
            collectDisappear(*root_);
        visible_ = false;
        updateTicking(); // a hidden host does not tick
        auto actions = std::move(disappearActions_);
        disappearActions_.clear();
        for (auto& a : actions)
            a();
    } else {
        visible_ = true;
        // Showing the host schedules a pass, and its runActions collects the appear actions that
        // were held back.
        schedulePass();
    }
}

} // namespace kit::detail
