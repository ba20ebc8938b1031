#include "Kern/Administratie/GeenDeeldienst.h"

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurPartituur(QString, QString, std::optional<QString>,
                                                                 std::optional<QString>,
                                                                 std::optional<QString>) {
    co_return melding;
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurLesmail(QStringList, QString, QString, QStringList,
                                                               bool, std::optional<QString>) {
    co_return melding;
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurRoostermail(QStringList, QString, QString,
                                                                   std::optional<QString>) {
    co_return melding;
}

QCoro::Task<Deeldienst::Antwoord>
GeenDeeldienst::stuurGroepslesmail(QStringList, QString, QString, QStringList, bool, std::optional<QString>) {
    co_return melding;
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurOuderportaaluitnodiging(QStringList, QString, QString,
                                                                               std::optional<QString>) {
    co_return melding;
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::antwoordOuder(QString, QString, QString) {
    co_return melding;
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurActiviteitenmail(QStringList, QString,
                                                                        std::optional<QString>, QString) {
    co_return melding;
}

QCoro::Task<Deeldienst::Antwoord> GeenDeeldienst::stuurLeswijzigingen(QList<Moment>, QString, bool, QString) {
    co_return melding;
}
