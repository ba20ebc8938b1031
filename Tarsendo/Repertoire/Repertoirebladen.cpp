#include "Tarsendo/Repertoire/Repertoirebladen.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Repertoire/Repertoireblad.h"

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

QDialog* Repertoirebladen::tabel(Administratie& administratie, Voorkeuren& voorkeuren,
                                 const QString& leerlingId, const std::optional<Inschrijving>& vak,
                                 const Repertoirefilter& filter, QWidget* ouder) {
    return toon(new Repertoireblad(administratie, voorkeuren, leerlingId, vak, filter, ouder));
}
