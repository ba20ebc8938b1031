/*
 * Refuses the whole batch with one failed answer, whatever the list holds, even when empty.
 */
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"

QCoro::Task<Verzendantwoord> GeenLesmomentvraagdienst::stuurLesmomentvragen(QList<Lesmomentvraag>,
                                                                            Verzendantwoord::Voortgang) {
    co_return Verzendantwoord::mislukt(melding);
}
