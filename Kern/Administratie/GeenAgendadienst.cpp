/*
 * Answers each refresh request with the fixed notice, ignoring both arguments.
 */
#include "Kern/Administratie/GeenAgendadienst.h"

QCoro::Task<std::optional<QString>> GeenAgendadienst::werkAgendasBij(std::optional<QString>, bool) {
    co_return melding;
}
