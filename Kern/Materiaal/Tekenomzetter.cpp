/*
 * Defines the two hooks, which stay empty until they are filled.
 */
#include "Kern/Materiaal/Tekenomzetter.h"

namespace Tekenomzetter {

Omzetter naarStreken;
Omzetter naarTekening;

} // namespace Tekenomzetter
