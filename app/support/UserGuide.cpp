/*
 * Builds the user guide's path under the bundle's root, without checking that it exists.
 */
#include "app/support/UserGuide.h"

namespace qm {

std::string userGuidePath(const kit::Bundle& bundle)
{
    return bundle.root() + "/share/doc/quillmarrow/user-guide.html";
}

} // namespace qm
