#include "Kern/Administratie/GeenLesmomentvraagdienst.h"

QCoro::Task<std::optional<QString>> GeenLesmomentvraagdienst::stuurLesmomentvragen(QList<Lesmomentvraag>) {
    co_return melding;
}
