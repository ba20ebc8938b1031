#include "Tarsendo/Repertoire/Repertoirebladen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"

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

QDialog* Repertoirebladen::kiesblad(Administratie& administratie,
                                    const std::optional<Inschrijving>& inschrijving,
                                    const std::optional<Lesuur>& groep, const std::optional<Lesbinding>& les,
                                    QWidget* ouder) {
    return Repertoirekiesblad::open(administratie, inschrijving, groep, les, &administratie.voorkeuren(),
                                    ouder);
}

QDialog* Repertoirebladen::tabel(Administratie&, const QString&, const std::optional<Inschrijving>&,
                                 const Repertoirefilter&, QWidget* ouder) {
    return toon(Schermregister::standinblad(u"Repertoire"_s, 760, ouder));
}
