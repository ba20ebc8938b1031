/*
 * Builds the sheets and hands each back already open. The table sheet is created here and passed
 * through the local helper, while the choosing sheet is made and opened by its own class.
 */
#include "Tarsendo/Repertoire/Repertoirebladen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Repertoire/Repertoireblad.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

// open() returns at once instead of waiting for the sheet to close, so the returned pointer is
// valid only until then: WA_DeleteOnClose destroys the dialog on closing.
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
    // No preferences parameter here: the ones held by the administration are passed on.
    return Repertoirekiesblad::open(administratie, inschrijving, groep, les, &administratie.voorkeuren(),
                                    ouder);
}

QDialog* Repertoirebladen::tabel(Administratie& administratie, Voorkeuren& voorkeuren,
                                 const QString& leerlingId, const std::optional<Inschrijving>& vak,
                                 const Repertoirefilter& filter, QWidget* ouder) {
    return toon(new Repertoireblad(administratie, voorkeuren, leerlingId, vak, filter, ouder));
}
