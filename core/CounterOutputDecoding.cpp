#include "core/CounterOutputReader.h"
#include "kit/base/Json.h"

namespace qm {

LanguageList decodeCounterOutput(std::string_view text, std::size_t capacity, const DoneWithText& doneWith)
{
    if (auto languages = readCounterOutputInPlace(text, capacity, doneWith ? &doneWith : nullptr))
        return std::move(*languages);
    return kit::decodeJson<LanguageList>(text);
}

LanguageList decodeCounterOutput(std::string_view text, std::size_t capacity)
{
    return decodeCounterOutput(text, capacity, DoneWithText{});
}

} // namespace qm
