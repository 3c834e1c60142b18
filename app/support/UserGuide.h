#pragma once

#include "kit/base/Bundle.h"

#include <string>

namespace qm {

// Where the user guide's page stands beside a bundle, whether or not it is
// there: <root>/share/doc/quillmarrow/user-guide.html, where the package
// installs it and where a build folder makes it.
std::string userGuidePath(const kit::Bundle& bundle);

} // namespace qm
