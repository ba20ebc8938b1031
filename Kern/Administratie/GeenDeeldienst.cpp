/*
 * Turns down each mail request in the same way. The send methods drop their arguments and hand
 * back the task made by niet(), whose answer is a failure carrying the fixed notice. No progress
 * is reported along the way, and no state is kept between calls.
 */
#include "Kern/Administratie/GeenDeeldienst.h"

// The one coroutine in this class; the refusal arrives as an answer and not as an exception, which
// keeps the promise of Deeldienst that a mail requirement never throws.
QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::niet() {
    co_return Antwoord::mislukt(melding);
}

// Not a coroutine itself: it passes on the task of niet(), and the caller awaits that one
// directly.
QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurPartituur(QString, QString, std::optional<QString>,
                                                                 std::optional<QString>,
                                                                 std::optional<QString>, Voortgang) {
    return niet();
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurLesmail(QStringList, QString, QString, QStringList,
                                                               bool, std::optional<QString>, Voortgang) {
    return niet();
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurRoostermail(QStringList, QString, QString,
                                                                   std::optional<QString>, Voortgang) {
    return niet();
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurGroepslesmail(QStringList, QString, QString,
                                                                     QStringList, bool,
                                                                     std::optional<QString>, Voortgang) {
    return niet();
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurOuderportaaluitnodiging(QStringList, QString, QString,
                                                                               std::optional<QString>,
                                                                               Voortgang) {
    return niet();
}

// The reply to a parent is refused like the other mails, so the text stays with the caller and is
// not queued for later.
QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::antwoordOuder(QString, QString, QString, Voortgang) {
    return niet();
}

QCoro::Task<Deeldienst::Antwoord>
GeenDeeldienst::stuurActiviteitenmail(QStringList, QString, std::optional<QString>, QString, Voortgang) {
    return niet();
}

// The value of `doorgaan` makes no difference: the refusal is the same for true and false.
QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurLeswijzigingen(QList<Moment>, QString, bool, QString,
                                                                      Voortgang) {
    return niet();
}
