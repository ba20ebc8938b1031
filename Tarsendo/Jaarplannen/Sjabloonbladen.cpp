/*
 * Opens the two template sheets as placeholder dialogs; each function passes only its title and
 * closing callback to one helper, and leaves the store and the enrolment unused.
 */
#include "Tarsendo/Jaarplannen/Sjabloonbladen.h"

#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

QDialog* standin(QWidget* ouder, const QString& naam, std::function<void()> gesloten) {
    auto* blad = new QDialog(ouder);
    blad->setObjectName(naam);
    // The dialog deletes itself on closing, so a caller must not use the returned pointer after
    // that.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    vulStandinblad(*blad, naam);
    // Accepting and rejecting both emit finished, so gesloten runs either way; it may be empty.
    QObject::connect(blad, &QDialog::finished, blad, [gesloten = std::move(gesloten)] {
        if (gesloten)
            gesloten();
    });
    blad->open();
    return blad;
}

} // namespace

QDialog* Sjabloonbladen::openSjabloonimport(QWidget* ouder, Administratie&, const Inschrijving&,
                                            std::function<void()> gesloten) {
    return standin(ouder, u"Sjabloon importeren"_s, std::move(gesloten));
}

QDialog* Sjabloonbladen::openSjabloonbewaren(QWidget* ouder, Administratie&, const Inschrijving&,
                                             std::function<void()> gesloten) {
    return standin(ouder, u"Sjabloon bewaren"_s, std::move(gesloten));
}
