/*
 * Makes a leaf view that draws one named symbol from the registry in the foreground colour. The
 * primitive looks its symbol up once when built; with none found it sizes to zero and draws
 * nothing. Its side is the font size times a factor for the image scale, fixed unless resizable.
 * Drawing fits the symbol's box into the presented frame as one image item with two layer colours.
 * Image turns into a View holding a new primitive, and hasSymbol and symbolNames ask the same
 * registry.
 */
#include "kit/ui/Image.h"

#include "kit/ui/engine/display/DisplayListBuilder.h"
#include "kit/ui/engine/display/Symbols.h"
#include "kit/ui/engine/evaluate/Primitive.h"

#include <QDebug>

#include <algorithm>

namespace kit {

namespace detail {
namespace {

double scaleFactor(ImageScale s)
{
    // Small shrinks to 0.8 and large grows to 1.3, while any other scale keeps 1.0, so a 17-point
    // font at large gives a side of 22.1.
    return s == ImageScale::small ? 0.8 : s == ImageScale::large ? 1.3 : 1.0;
}

class ImagePrimitive final : public Primitive {
public:
    ImagePrimitive(std::string name, bool resizable) : name_(std::move(name)), resizable_(resizable)
    {
        symbol_ = findSymbol(name_);
        if (!symbol_)
            qDebug("kit: no symbol named \"%s\"", name_.c_str());
    }
    NodeRole role() const override { return NodeRole::leaf; }
    bool sameLayout(const Primitive& other) const override
    {
        const ImagePrimitive& o = sameClass(*this, other);
        return o.resizable_ == resizable_ && o.name_ == name_;
    }

    Size sizeThatFits(Node& node, ProposedSize proposal) const override
    {
        if (!symbol_)
            return {0, 0};
        const double side = node.environment->font.size() * scaleFactor(node.environment->imageScale);
        if (!resizable_)
            return {side, side};
        return proposal.replacingUnspecified({side, side});
    }
    void targets(Node& node, TargetSink& sink) const override
    {
        sink.set(ChannelKey::color, premultiplied(node.environment->resolve(node.environment->foregroundColor)));
    }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        if (!symbol_)
            return;
        const EnvironmentValues& env = *node.environment;
        const Rect f = node.presentedFrame();
        // The symbol's box fitted and centred in the frame.
        const double scale = std::min(f.width() / symbol_->box.width, f.height() / symbol_->box.height);
        const Size s{symbol_->box.width * scale, symbol_->box.height * scale};
        DisplayItem item;
        item.kind = DisplayItem::Kind::image;
        item.symbol = name_;
        item.imageRect = Rect((f.width() - s.width) / 2, (f.height() - s.height) / 2, s.width, s.height);
        const RGBA primary = node.presentedColor(env.resolve(env.foregroundColor)).components();
        const bool palette = env.secondaryForeground &&
                             env.symbolRenderingMode.value_or(SymbolRenderingMode::palette) ==
                                 SymbolRenderingMode::palette;
        // Layer 2 parts get the secondary colour only in palette mode; otherwise both layers get
        // the primary.
        item.layerColors = {primary, palette ? env.resolve(*env.secondaryForeground) : primary};
        builder.addItem(node, state, std::move(item));
    }

private:
    std::string name_;
    bool resizable_;
    const Symbol* symbol_ = nullptr;
};

} // namespace
} // namespace detail

Image::operator View() const
{
    return View(std::make_shared<detail::ImagePrimitive>(name_, resizable_));
}

bool Image::hasSymbol(const std::string& name)
{
    return detail::findSymbol(name) != nullptr;
}

std::vector<std::string> Image::symbolNames()
{
    return detail::symbolNames();
}

} // namespace kit
