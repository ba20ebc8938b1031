/*
 * Gives a lesson's drawing, attachment or recording its id, names, file name and hash, depending
 * on which case its content holds. alsMateriaalstuk is the centre of it: the display name, and
 * through it the file name, come from the piece it returns. Where the three cases are told apart,
 * the recording is what remains after the other two and is dereferenced without a test, so a
 * fourth case in the variant needs a branch in each of those places.
 */
#include "Kern/Lessen/Lesstuk.h"

#include "Kern/Opslagvorm/Recordhash.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

const QString Lesstuk::wismelding =
    u"Opnames, tekeningen en bijlagen bij lessen worden op 31 augustus gewist, samen met de rest van het "
    u"schooljaar. Wil je iets houden, kopieer het dan naar Eigen materiaal."_s;

// The letter in the middle keeps a drawing and an attachment of one lesson apart even when their
// own ids are equal.
QString Lesstuk::id() const {
    if (const QString* tekening = inhoud.tekeningId())
        return lesId + u"-t-"_s + *tekening;
    if (const Les::Bijlage* bijlage = inhoud.alsBijlage())
        return lesId + u"-b-"_s + bijlage->id;
    return lesId + u"-o-"_s + inhoud.alsOpname()->id;
}

QString Lesstuk::soortnaam() const {
    return inhoud.isOpname() ? u"Opname"_s : alsMateriaalstuk().soortnaam();
}

Materiaalstuk Lesstuk::alsMateriaalstuk() const {
    Materiaalstuk stuk;
    stuk.naam = naam;
    // For a drawing only the id is known, so the date of the lesson stands in for its making and
    // no duration is set.
    if (const QString* tekening = inhoud.tekeningId()) {
        stuk.id = *tekening;
        stuk.soort = Eigenmateriaal::tekeningsoort.toString();
        stuk.gemaaktOp = datum;
    } else if (const Les::Bijlage* bijlage = inhoud.alsBijlage()) {
        stuk.id = bijlage->id;
        stuk.soort = bijlage->soort;
        stuk.gemaaktOp = bijlage->gemaaktOp;
        stuk.duur = bijlage->duur;
    } else {
        const Les::Opname& opname = *inhoud.alsOpname();
        stuk.id = opname.id;
        stuk.soort = opname.soort;
        stuk.gemaaktOp = opname.gemaaktOp;
        stuk.duur = opname.duur;
    }
    return stuk;
}

QString Lesstuk::bestandsnaam() const {
    QString basis = weergavenaam();
    // A slash in a name would otherwise be read as a folder.
    basis.replace(u'/', u'-');
    QString extensie;
    if (inhoud.tekeningId())
        extensie = u"png"_s;
    else if (const Les::Bijlage* bijlage = inhoud.alsBijlage())
        extensie = bijlage->bestandsextensie();
    else
        extensie = inhoud.alsOpname()->soort == u"audio/mpeg"_s ? u"mp3"_s : u"m4a"_s;
    // Only the name is put in lower case for the test, and it is returned as it was: a drawing
    // "Blad.PNG" stays so, while "Blad.jpg" becomes "Blad.jpg.png".
    if (basis.toLower().endsWith(u'.' + extensie))
        return basis;
    return basis + u'.' + extensie;
}

size_t qHash(const Lesstuk::Inhoud& inhoud, size_t seed) {
    seed = qHash(inhoud.waarde.index(), seed);
    if (const QString* tekening = inhoud.tekeningId())
        return qHash(*tekening, seed);
    if (const Les::Bijlage* bijlage = inhoud.alsBijlage())
        return recordhash(*bijlage, seed);
    return recordhash(*inhoud.alsOpname(), seed);
}

size_t qHash(const Lesstuk& stuk, size_t seed) {
    // Takes the same five fields as the defaulted comparison; a field added to the struct belongs
    // here as well.
    return qHashMulti(seed, stuk.lesId, stuk.inschrijvingId, stuk.datum, stuk.inhoud, stuk.naam);
}
