// SPDX-License-Identifier: MIT
// The latest accepted reading, apart from the engine's arithmetic: a static
// library's file is linked only where something in it is used, so the
// window's library holds this state once and the printing library not at
// all.
#include "engine/modPetNumerology.h" // IWYU pragma: keep (the declarations these definitions must match)

namespace modPetNumerology {

std::string strFirstName;
std::string strLastName;
std::int16_t intFirstNumber = 0;
std::int16_t intLastNumber = 0;

} // namespace modPetNumerology
