// environment(change): changes the environment of its content's subtree.

#include "kit/ui/engine/evaluate/Primitive.h"

namespace kit::detail {

namespace {

// Leaves layout untouched and only runs the stored change on the environment values passed to
// adjustEnvironment, which adjustsEnvironment advertises.
class EnvironmentModifier final : public LayoutNeutralModifier {
public:
    EnvironmentModifier(View content, std::function<void(EnvironmentValues&)> change)
        : LayoutNeutralModifier(std::move(content)), change_(std::move(change))
    {
    }
    bool adjustsEnvironment() const override { return true; }
    void adjustEnvironment(EnvironmentValues& e) const override { change_(e); }

private:
    std::function<void(EnvironmentValues&)> change_;
};

} // namespace

View environment(const View& v, std::function<void(EnvironmentValues&)> change)
{
    // Every modifier built by modify gets its own copy of the change function.
    return modify(v, [=](View c) { return std::make_shared<EnvironmentModifier>(std::move(c), change); });
}

} // namespace kit::detail
