#include "Tarsendo/Repertoire/Repertoirebladen.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

QDialog* toon(QDialog* blad) {
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->open();
    return blad;
}

} // namespace

QDialog* Repertoirebladen::kiesblad(Administratie&, const std::optional<Inschrijving>&,
                                    const std::optional<Lesuur>&, const std::optional<Lesbinding>&,
                                    const Repertoirekeuzespoor&, QWidget* ouder) {
    return toon(Schermregister::standinblad(u"Op het repertoire zetten"_s, 620, ouder));
}

QDialog* Repertoirebladen::tabel(Administratie&, const QString&, const std::optional<Inschrijving>&,
                                 const Repertoirefilter&, QWidget* ouder) {
    return toon(Schermregister::standinblad(u"Repertoire"_s, 760, ouder));
}
