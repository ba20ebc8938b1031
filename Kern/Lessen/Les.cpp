/*
 * Holds the rules of a lesson record: its ids, what counts as filled in, edits that keep related
 * fields in step, merging with a stored version, and the conversion to and from CBOR maps. Each
 * record type has a naarDocument and a lees that mirror each other, with lees supplying defaults
 * and accepting older keys. Lists and maps inside a lesson are tied together by id, so a drawing's
 * name is kept beside its place in the list, and recordings, attachments and mails are matched by
 * id when versions merge. voegSamen works on an edited copy, the stored lesson and, when there is
 * one, the basis the copy started from.
 */
#include "Kern/Lessen/Les.h"

#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Getallen.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Privekopie.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Materiaal/Bijlagesoort.h"
#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

// The fraction goes first and the sign is handled apart, so that division and remainder work on a
// magnitude: -75 becomes 75, gives 1 and 15, and reads "-1:15". A value such as -0.4 is already 0
// by then and reads "0:00" without a sign.
QString Les::duurTekst(double seconden, Afronding afronding) {
    const qint64 totaal =
        afronding == Afronding::afgerond ? Getallen::afgerond(seconden) : Getallen::afgekapt(seconden);
    // The magnitude as unsigned, so that the most negative value has one too.
    const quint64 grootte = totaal < 0 ? 0 - static_cast<quint64>(totaal) : static_cast<quint64>(totaal);
    return (totaal < 0 ? u"-"_s : QString()) + QString::number(grootte / 60) + u':' +
           QString::number(grootte % 60).rightJustified(2, u'0');
}

// The comparison is exact, so a type with a parameter behind it misses the table. What misses it
// falls back by family: "audio/ogg" gives "m4a", while "image/jpeg" and unknown types give "jpg".
QString Les::Bijlage::bestandsextensie() const {
    static const QList<std::pair<QString, QString>> tabel = {
        {u"image/png"_s, u"png"_s},
        {u"application/pdf"_s, u"pdf"_s},
        {u"application/msword"_s, u"doc"_s},
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s, u"docx"_s},
        {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s, u"xlsx"_s},
        {u"application/vnd.openxmlformats-officedocument.presentationml.presentation"_s, u"pptx"_s},
        {u"text/plain"_s, u"txt"_s},
        {u"audio/mpeg"_s, u"mp3"_s},
        {u"audio/mp4"_s, u"m4a"_s},
        {u"audio/x-m4a"_s, u"m4a"_s},
        {u"audio/wav"_s, u"wav"_s},
        {u"audio/x-wav"_s, u"wav"_s},
    };
    for (const auto& [type, extensie] : tabel) {
        if (soort == type)
            return extensie;
    }
    return isGeluid() ? u"m4a"_s : u"jpg"_s;
}

// A recorded duration of 0 still gives "0:00"; only an absent one gives nothing. The fraction is
// rounded, the default of Les::duurTekst.
std::optional<QString> Les::Bijlage::duurTekst() const {
    if (!duur)
        return std::nullopt;
    return Les::duurTekst(*duur);
}

// The id serves as the folder, so two attachments with the same name do not overwrite each other.
// The extension comes from Bijlagesoort, not from bestandsextensie above.
QString Les::Bijlage::tijdelijkBestand(const QByteArray& gegevens, const QString& standaardnaam,
                                       const QString& submap) const {
    return Privekopie::schrijf(gegevens, submap, id, naam.isEmpty() ? standaardnaam : naam,
                               u'.' + Bijlagesoort::extensie(soort), u"de bijlage heeft geen bruikbare id"_s);
}

void Les::Bijlage::wisTijdelijkeBestanden(const QString& map) {
    // The name becomes part of a path that is removed with everything in it, so it must be one
    // plain folder name; one that could lead elsewhere ends the call without removing anything or
    // reporting it.
    if (!Padsegment::isVeilig(map))
        return;
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u'/' + map).removeRecursively();
}

QCborMap Les::Bijlage::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"soort"_s, soort);
    map.insert(u"gemaaktOp"_s, Tijdwaarde::schrijf(gemaaktOp));
    // Left out rather than written as 0, so that reading gives an absent duration back and not a
    // length of zero seconds.
    if (duur)
        map.insert(u"duur"_s, *duur);
    return map;
}

Les::Bijlage Les::Bijlage::lees(const Documentlezer& lezer) {
    Bijlage b;
    b.id = lezer.verplichteTekst(u"id"_s);
    b.naam = lezer.tekst(u"naam"_s).value_or(QString());
    b.soort = lezer.tekst(u"soort"_s).value_or(u"image/jpeg"_s);
    // A record without a moment gets the reader's present time, so until it is saved, a later
    // reading can give it another one.
    if (std::optional<QDateTime> op = lezer.tijdstip(u"gemaaktOp"_s))
        b.gemaaktOp = *op;
    else
        b.gemaaktOp = lezer.nu();
    b.duur = lezer.getal(u"duur"_s);
    return b;
}

QCborMap Les::Opname::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"duur"_s, duur);
    map.insert(u"gemaaktOp"_s, Tijdwaarde::schrijf(gemaaktOp));
    map.insert(u"naam"_s, naam);
    map.insert(u"soort"_s, soort);
    return map;
}

Les::Opname Les::Opname::lees(const Documentlezer& lezer) {
    Opname o;
    o.id = lezer.verplichteTekst(u"id"_s);
    // Unlike an attachment, a recording has a plain number here, so a missing duration and a
    // duration of 0 are the same after reading.
    o.duur = lezer.getal(u"duur"_s).value_or(0.0);
    if (std::optional<QDateTime> op = lezer.tijdstip(u"gemaaktOp"_s))
        o.gemaaktOp = *op;
    else
        o.gemaaktOp = lezer.nu();
    o.naam = lezer.tekst(u"naam"_s).value_or(QString());
    o.soort = lezer.tekst(u"soort"_s).value_or(u"audio/mp4"_s);
    return o;
}

QCborMap Les::Verstuurd::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"op"_s, Tijdwaarde::schrijf(op));
    map.insert(u"naar"_s, QCborArray::fromStringList(naar));
    map.insert(u"onderwerp"_s, onderwerp);
    map.insert(u"tekst"_s, tekst);
    // A missing key reads as false in lees, so leaving it out for a sent mail loses nothing.
    if (klaargezet)
        map.insert(u"klaargezet"_s, true);
    return map;
}

// Merging matches mails by id, so a record without one gets an id derived from its place in the
// document instead of staying empty; with empty ids, different mails would pass for the same one.
Les::Verstuurd Les::Verstuurd::lees(const Documentlezer& lezer) {
    Verstuurd v;
    if (std::optional<QString> id = lezer.tekst(u"id"_s))
        v.id = *std::move(id);
    else
        v.id = lezer.afgeleidId();
    if (std::optional<QDateTime> op = lezer.tijdstip(u"op"_s))
        v.op = *op;
    else
        v.op = lezer.nu();
    v.naar = lezer.teksten(u"naar"_s).value_or(QStringList());
    v.onderwerp = lezer.tekst(u"onderwerp"_s).value_or(QString());
    v.tekst = lezer.tekst(u"tekst"_s).value_or(QString());
    v.klaargezet = lezer.waarheid(u"klaargezet"_s).value_or(false);
    return v;
}

// redenUit searches this list too. A reason added to the enum but not here could be written to a
// document and would be read back as geenReden.
QList<Les::Afgelasting::Reden> Les::Afgelasting::alleRedenen() {
    return {Reden::leerlingZiek,    Reden::leerkrachtZiek, Reden::verlofdag, Reden::vakantie,
            Reden::lesverplaatsing, Reden::studiedag,      Reden::geenReden};
}

// These texts are what documents contain. Changing one makes lessons saved with the old text read
// as geenReden, while the labels in omschrijving can change freely.
QString Les::Afgelasting::ruweWaarde(Reden reden) {
    switch (reden) {
    case Reden::leerlingZiek:
        return u"leerlingZiek"_s;
    case Reden::leerkrachtZiek:
        return u"leerkrachtZiek"_s;
    case Reden::verlofdag:
        return u"verlofdag"_s;
    case Reden::vakantie:
        return u"vakantie"_s;
    case Reden::lesverplaatsing:
        return u"lesverplaatsing"_s;
    case Reden::studiedag:
        return u"studiedag"_s;
    case Reden::geenReden:
        // Leaves the switch for the shared return below, which also gives a value outside the enum
        // a valid text.
        break;
    }
    return u"geenReden"_s;
}

// Goes through ruweWaarde for each reason, so writing and reading cannot drift apart. Nothing is
// trimmed and case counts: "Vakantie" is not "vakantie".
std::optional<Les::Afgelasting::Reden> Les::Afgelasting::redenUit(QStringView ruw) {
    for (const Reden reden : alleRedenen()) {
        if (ruw == ruweWaarde(reden))
            return reden;
    }
    return std::nullopt;
}

QString Les::Afgelasting::omschrijving(Reden reden) {
    switch (reden) {
    case Reden::leerlingZiek:
        return u"Leerling ziek"_s;
    case Reden::leerkrachtZiek:
        return u"Leerkracht ziek"_s;
    case Reden::verlofdag:
        return u"Verlofdag"_s;
    case Reden::vakantie:
        return u"Vakantie"_s;
    case Reden::lesverplaatsing:
        return u"Lesverplaatsing"_s;
    case Reden::studiedag:
        return u"Studiedag"_s;
    case Reden::geenReden:
        break;
    }
    return u"Geen reden opgegeven"_s;
}

namespace {

// Folds absent, empty and blank into one answer: "  ziek " gives "ziek", and a text of spaces
// gives nothing. Callers can therefore take a present value as text worth showing.
std::optional<QString> nietLeeg(const std::optional<QString>& tekst) {
    if (!tekst)
        return std::nullopt;
    QString bijgesneden = Bijsnijden::witruimteEnRegeleinden(*tekst);
    if (bijgesneden.isEmpty())
        return std::nullopt;
    return bijgesneden;
}

} // namespace

// Both this and lees pass the own reason through nietLeeg, which keeps the rule that it is never
// blank when present. Filling the field directly goes round that rule.
Les::Afgelasting Les::Afgelasting::maak(Reden reden, const std::optional<QString>& eigenReden,
                                        const std::optional<QDateTime>& naar,
                                        const std::optional<QString>& naarLesuurId) {
    return Afgelasting{reden, nietLeeg(eigenReden), naar, naarLesuurId};
}

Les::Afgelasting Les::Afgelasting::metEigenWoorden(const QString& eigenReden) {
    return maak(Reden::geenReden, eigenReden);
}

// The own words win over the label whatever the reason is, so a lesson with vakantie and an own
// text shows the text.
QString Les::Afgelasting::omschrijving() const {
    return eigenReden ? *eigenReden : omschrijving(reden);
}

QCborMap Les::Afgelasting::naarDocument() const {
    QCborMap map;
    map.insert(u"reden"_s, ruweWaarde(reden));
    if (eigenReden)
        map.insert(u"eigenReden"_s, *eigenReden);
    if (naar)
        map.insert(u"naar"_s, Tijdwaarde::schrijf(*naar));
    if (naarLesuurId)
        map.insert(u"naarLesuurId"_s, *naarLesuurId);
    return map;
}

Les::Afgelasting Les::Afgelasting::lees(const Documentlezer& lezer) {
    Afgelasting a;
    // Without the key the field keeps its initial geenReden, the same result as a text that
    // redenUit does not know.
    if (const std::optional<QString> reden = lezer.tekst(u"reden"_s))
        a.reden = redenUit(*reden).value_or(Reden::geenReden);
    a.eigenReden = nietLeeg(lezer.tekst(u"eigenReden"_s));
    a.naar = lezer.tijdstip(u"naar"_s);
    a.naarLesuurId = lezer.tekst(u"naarLesuurId"_s);
    return a;
}

// The prefix is spelled out again in groepslesuurIdUit and isGroepsles, and its length is the 6
// skipped there; all of them must change together.
QString Les::groepsinschrijvingId(const QString& lesuurId) {
    return u"groep-"_s + lesuurId;
}

std::optional<QString> Les::groepslesuurIdUit(const QString& inschrijvingId) {
    if (!inschrijvingId.startsWith(u"groep-"))
        return std::nullopt;
    // "groep-abc" gives "abc". The bare prefix gives an empty text, not nothing, so a result does
    // not prove that there is an hour id.
    return inschrijvingId.mid(6);
}

QString Les::lesIdVoorDatum(const QString& basis, const QDateTime& datum, const Kalender& kalender) {
    // The day is asked of the calendar, not of the moment's own time zone: 23:30 UTC on 2 March is
    // already 3 March in Brussels. An invalid moment never reaches the calendar and ends in the
    // eight zeros.
    const QDate dag = datum.isValid() ? kalender.dag(datum) : QDate();
    if (!dag.isValid())
        return basis + u"_00000000"_s;
    // Padding keeps the date part at eight digits for years of four digits: 3 March 2025 gives
    // "_20250303".
    return basis + QString::asprintf("_%04d%02d%02d", dag.year(), dag.month(), dag.day());
}

// A cancellation is enough by itself. Attachments count only for a group lesson; a pupil's lesson
// with nothing but attachments is not filled in, yet isBewaarwaardig still keeps it.
bool Les::heeftInhoud() const {
    return afgelast || !lesinhoud.isEmpty() || !opdrachten.isEmpty() || !opTeVolgen.isEmpty() ||
           !herinnering.isEmpty() || !repertoireIds.isEmpty() || !tekeningIds.isEmpty() ||
           !opnames.isEmpty() || !notities.isEmpty() || !afwezig.isEmpty() || !werkIds.isEmpty() ||
           (isGroepsles() && !bijlagen.isEmpty());
}

// A cancelled lesson with only a reminder counts, one with only lesson content does not. A lesson
// that was held counts as soon as it is filled in.
bool Les::teltAlsVorigeLes() const {
    return heeftInhoud() && (!afgelast || !opdrachten.isEmpty() || !herinnering.isEmpty());
}

// Must stay at least as wide as heeftInhoud, which it calls first, so that a field added there is
// kept here as well.
bool Les::isBewaarwaardig() const {
    return heeftInhoud() || vorigeKeerVerborgen || !mailbericht.isEmpty() || !mails.isEmpty() ||
           !bijlagen.isEmpty() || !toonladders.isEmpty() || !techniek.isEmpty();
}

// Trims again on the way out, because names read from a document go into the map as they stand,
// without passing zetTekeningnaam.
std::optional<QString> Les::tekeningnaam(const QString& tekeningId) const {
    const auto it = tekeningnamen.constFind(tekeningId);
    if (it == tekeningnamen.constEnd())
        return std::nullopt;
    return nietLeeg(*it);
}

// Gives the note untrimmed. One that came from a document may be blank, so a present result is not
// yet a note with text.
std::optional<QString> Les::notitieVoor(const QString& leerlingId) const {
    const auto it = notities.constFind(leerlingId);
    if (it == notities.constEnd())
        return std::nullopt;
    return *it;
}

// Walks from the back and trusts the list to be in order of time: it answers the last sent mail in
// the list, not the greatest moment. voegSamen sorts the mails after a merge for that reason.
std::optional<QDateTime> Les::laatstGemaildOp() const {
    for (auto mail = mails.crbegin(); mail != mails.crend(); ++mail)
        if (!mail->klaargezet)
            return mail->op;
    return std::nullopt;
}

// Trimming only decides whether there is a note; the text itself is stored with its spaces.
// Removing blank ones matters because heeftInhoud counts a lesson with any note entry as filled
// in.
void Les::zetNotitie(const QString& tekst, const QString& sleutel) {
    if (Bijsnijden::witruimteEnRegeleinden(tekst).isEmpty())
        notities.remove(sleutel);
    else
        notities.insert(sleutel, tekst);
}

void Les::zetTekeningnaam(const QString& naam, const QString& tekeningId) {
    if (const std::optional<QString> bijgesneden = nietLeeg(naam))
        tekeningnamen.insert(tekeningId, *bijgesneden);
    else
        tekeningnamen.remove(tekeningId);
}

// With drawings a, b, c and x replacing b, the list becomes a, x, c and the name of b goes. If b
// is no longer there, x is added at the end. When the new and replaced ids are equal, the place
// stays and only the name is set.
void Les::registreerTekening(const QString& nieuwId, const std::optional<QString>& vervangtId,
                             const QString& naam) {
    bool vervangen = false;
    if (vervangtId && *vervangtId != nieuwId) {
        const qsizetype plaats = tekeningIds.indexOf(*vervangtId);
        if (plaats >= 0) {
            tekeningIds[plaats] = nieuwId;
            tekeningnamen.remove(*vervangtId);
            vervangen = true;
        }
    }
    if (!vervangen && !tekeningIds.contains(nieuwId))
        tekeningIds.append(nieuwId);
    // Runs in every case, so a blank name clears the one the drawing had. The name of a replaced
    // drawing is not passed on.
    zetTekeningnaam(naam, nieuwId);
}

// List and names are cleared together; a name left behind would be saved along with the lesson
// without belonging to a drawing.
void Les::verwijderTekening(const QString& tekeningId) {
    tekeningIds.removeAll(tekeningId);
    tekeningnamen.remove(tekeningId);
}

// Removing first makes repeated calls harmless: marking a pupil absent twice leaves one entry, and
// marking a present pupil as present changes nothing.
void Les::zetAfwezig(bool afwezigeLeerling, const QString& leerlingId) {
    afwezig.removeAll(leerlingId);
    if (afwezigeLeerling)
        afwezig.append(leerlingId);
}

void Les::neemOpdrachtenOver(const Les& vorige) {
    const QString over = Bijsnijden::witruimteEnRegeleinden(vorige.opdrachten);
    if (over.isEmpty())
        return;
    const QString eigen = Bijsnijden::witruimteEnRegeleinden(opdrachten);
    // Taking over the same lesson twice adds its text once, since the second time it is found
    // inside the own text. The match is on a piece of text, not on whole lines. In that case the
    // field is left untouched, while appending also trims the own text.
    if (eigen.isEmpty())
        opdrachten = over;
    else if (!eigen.contains(over))
        opdrachten = eigen + u'\n' + over;
}

// Starts from the stored list and adds only ids that are in neither the stored list nor the basis.
// With basis a, b, stored b, c and copy a, b, d the result is b, c, d: a was in the basis, so its
// absence from the store is a removal. Without a basis that cannot be told, and a would be added
// as well.
QStringList Les::voegIdlijstenSamen(const QStringList& kopie, const QStringList& opgeslagen,
                                    const std::optional<QStringList>& basis) {
    QSet<QString> bekend(opgeslagen.cbegin(), opgeslagen.cend());
    if (basis)
        bekend.unite(QSet<QString>(basis->cbegin(), basis->cend()));
    QStringList uit = opgeslagen;
    for (const QString& id : kopie) {
        if (!bekend.contains(id))
            uit.append(id);
    }
    return uit;
}

// Decides each key by itself. With a basis, a key that the copy changed, added or removed follows
// the copy, even when the store changed it too; every other key follows the store. Without a basis
// the stored texts win and the copy only fills in missing keys.
QMap<QString, QString> Les::voegTeksttabellenSamen(const QMap<QString, QString>& kopie,
                                                   const QMap<QString, QString>& opgeslagen,
                                                   const std::optional<QMap<QString, QString>>& basis) {
    QMap<QString, QString> uit = opgeslagen;
    if (basis) {
        // Needs the keys of both maps: those only in the copy are additions, those only in the
        // basis are removals. The order of the set has no influence, since no key affects another.
        QSet<QString> sleutels;
        for (auto it = kopie.constBegin(); it != kopie.constEnd(); ++it)
            sleutels.insert(it.key());
        for (auto it = basis->constBegin(); it != basis->constEnd(); ++it)
            sleutels.insert(it.key());
        for (const QString& sleutel : sleutels) {
            const auto inKopie = kopie.constFind(sleutel);
            const auto inBasis = basis->constFind(sleutel);
            const bool kopieHeeft = inKopie != kopie.constEnd();
            const bool basisHeeft = inBasis != basis->constEnd();
            // With "A" in the basis and in the copy and "C" in the store, "C" stays. With "B" in
            // the copy the test fails and "B" replaces "C".
            if (kopieHeeft == basisHeeft && (!kopieHeeft || *inKopie == *inBasis))
                continue; // unchanged in the copy: the stored state stands
            if (kopieHeeft)
                uit.insert(sleutel, *inKopie);
            else
                uit.remove(sleutel);
        }
    } else {
        for (auto it = kopie.constBegin(); it != kopie.constEnd(); ++it) {
            if (!uit.contains(it.key()))
                uit.insert(it.key(), it.value());
        }
    }
    return uit;
}

// Changes only the collections named below; notes, absences and texts of an edited copy stay as
// they are.
void Les::voegSamen(const Les& opgeslagen, bool onveranderd, const std::optional<Les>& basis) {
    // Compares the enrolment and not the lesson id, and so comes before the id test: an unchanged
    // copy may also become a stored lesson with another id.
    if (onveranderd && opgeslagen.inschrijvingId == inschrijvingId) {
        *this = opgeslagen;
        return;
    }
    // An edited copy is merged only with the same lesson. With another id it stays wholly as it
    // was, and the caller gets no sign of it.
    if (opgeslagen.id != id)
        return;
    // A basis of another lesson would make its ids look like removals, so it is treated as no
    // basis.
    const Les* bruikbaar = basis && basis->id == id ? &*basis : nullptr;
    // Takes a pointer to a member and gives that field of the basis, or nothing. decay_t strips
    // the const and the reference, which an optional of the field's type cannot have.
    auto uitBasis = [bruikbaar](auto veld) {
        using Type = std::decay_t<decltype(bruikbaar->*veld)>;
        return bruikbaar ? std::optional<Type>(bruikbaar->*veld) : std::optional<Type>();
    };

    // Must come before the names, which are filtered by the merged list.
    tekeningIds = voegIdlijstenSamen(tekeningIds, opgeslagen.tekeningIds, uitBasis(&Les::tekeningIds));
    QMap<QString, QString> namen =
        voegTeksttabellenSamen(tekeningnamen, opgeslagen.tekeningnamen, uitBasis(&Les::tekeningnamen));
    // Drops names whose drawing did not survive the merge, for instance one that was removed in
    // the store but renamed in this copy. erase gives the next position, so the iterator moves on
    // only when the name stays.
    for (auto it = namen.begin(); it != namen.end();) {
        if (tekeningIds.contains(it.key()))
            ++it;
        else
            it = namen.erase(it);
    }
    tekeningnamen = namen;
    werkIds = voegIdlijstenSamen(werkIds, opgeslagen.werkIds, uitBasis(&Les::werkIds));
    opnames = voegRecordlijstenSamen(opnames, opgeslagen.opnames, uitBasis(&Les::opnames));
    bijlagen = voegRecordlijstenSamen(bijlagen, opgeslagen.bijlagen, uitBasis(&Les::bijlagen));
    mails = voegRecordlijstenSamen(mails, opgeslagen.mails, uitBasis(&Les::mails));
    // Mails that only this copy has were added behind the stored ones, perhaps with an earlier
    // moment. Sorting restores the order that laatstGemaildOp relies on; being stable, it leaves
    // mails of the same moment in merged order.
    std::stable_sort(mails.begin(), mails.end(),
                     [](const Verstuurd& a, const Verstuurd& b) { return a.op < b.op; });
}

// Writes empty texts and lists too, so lees finds the newer keys and does not turn to older ones.
// The older keys are not written: saving a lesson read from an old document brings it into the
// present form.
QCborMap Les::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"inschrijvingId"_s, inschrijvingId);
    map.insert(u"schooljaar"_s, schooljaar.naarWaarde());
    map.insert(u"datum"_s, Tijdwaarde::schrijf(datum));
    map.insert(u"lestype"_s, lestype);
    map.insert(u"lesinhoud"_s, lesinhoud);
    map.insert(u"opdrachten"_s, opdrachten);
    map.insert(u"opTeVolgen"_s, opTeVolgen);
    map.insert(u"herinnering"_s, herinnering);
    map.insert(u"toonladders"_s, QCborArray::fromStringList(toonladders));
    map.insert(u"techniek"_s, QCborArray::fromStringList(techniek));
    map.insert(u"repertoireIds"_s, QCborArray::fromStringList(repertoireIds));
    map.insert(u"tekeningIds"_s, QCborArray::fromStringList(tekeningIds));
    map.insert(u"tekeningnamen"_s, Documentschrijver::tekstenkaart(tekeningnamen));
    map.insert(u"bijlagen"_s, Documentschrijver::lijst(bijlagen));
    map.insert(u"opnames"_s, Documentschrijver::lijst(opnames));
    if (afgelast)
        map.insert(u"afgelast"_s, afgelast->naarDocument());
    map.insert(u"vorigeKeerVerborgen"_s, vorigeKeerVerborgen);
    map.insert(u"mailbericht"_s, mailbericht);
    map.insert(u"mails"_s, Documentschrijver::lijst(mails));
    map.insert(u"notities"_s, Documentschrijver::tekstenkaart(notities));
    map.insert(u"afwezig"_s, QCborArray::fromStringList(afwezig));
    map.insert(u"werkIds"_s, QCborArray::fromStringList(werkIds));
    return map;
}

Les Les::lees(const Documentlezer& lezer) {
    Les les;
    les.id = lezer.verplichteTekst(u"id"_s);
    les.inschrijvingId = lezer.tekst(u"inschrijvingId"_s).value_or(QString());
    if (std::optional<Schooljaar> jaar = lezer.schooljaar(u"schooljaar"_s))
        les.schooljaar = *jaar;
    else
        les.schooljaar = lezer.schooljaarVanNu();
    if (std::optional<QDateTime> datum = lezer.tijdstip(u"datum"_s))
        les.datum = *datum;
    else
        les.datum = lezer.nu();
    les.lestype = lezer.tekst(u"lestype"_s).value_or(u"les"_s);
    les.lesinhoud = lezer.tekst(u"lesinhoud"_s).value_or(QString());
    les.opdrachten = lezer.tekst(u"opdrachten"_s).value_or(QString());
    // The older key is read (and must be a text) even when the newer one is there.
    const std::optional<QString> opmerkingen = lezer.tekst(u"opmerkingen"_s);
    // Only a missing or null opTeVolgen falls back on the older key. An empty text is a value, so
    // a field that was cleared stays empty.
    les.opTeVolgen = lezer.tekst(u"opTeVolgen"_s).value_or(opmerkingen.value_or(QString()));
    les.herinnering = lezer.tekst(u"herinnering"_s).value_or(QString());
    les.toonladders = lezer.teksten(u"toonladders"_s).value_or(QStringList());
    les.techniek = lezer.teksten(u"techniek"_s).value_or(QStringList());
    les.repertoireIds = lezer.teksten(u"repertoireIds"_s).value_or(QStringList());
    les.tekeningIds = lezer.teksten(u"tekeningIds"_s).value_or(QStringList());
    les.tekeningnamen = lezer.tekstenkaart(u"tekeningnamen"_s).value_or(QMap<QString, QString>());
    // Read before the choice below, so this older key is looked at even when bijlagen makes it
    // superfluous, just like opmerkingen.
    const std::optional<QStringList> bijlageIds = lezer.teksten(u"bijlageIds"_s);
    // An empty list counts as present: a lesson whose attachments were all removed does not get
    // the older ones back.
    if (std::optional<QList<Bijlage>> bijlagen = lezer.elk(u"bijlagen"_s, &Bijlage::lees)) {
        les.bijlagen = *std::move(bijlagen);
    } else if (bijlageIds) {
        // The older key has ids only, so the other fields take the values that Bijlage::lees gives
        // to missing keys.
        for (const QString& bijlageId : *bijlageIds)
            les.bijlagen.append(Bijlage{bijlageId, QString(), u"image/jpeg"_s, lezer.nu(), std::nullopt});
    }
    les.opnames = lezer.elk(u"opnames"_s, &Opname::lees).value_or(QList<Opname>());
    les.afgelast = lezer.record(u"afgelast"_s, &Afgelasting::lees);
    les.vorigeKeerVerborgen = lezer.waarheid(u"vorigeKeerVerborgen"_s).value_or(false);
    les.mailbericht = lezer.tekst(u"mailbericht"_s).value_or(QString());
    const std::optional<QDateTime> gemaildOp = lezer.tijdstip(u"gemaildOp"_s);
    if (std::optional<QList<Verstuurd>> mails = lezer.elk(u"mails"_s, &Verstuurd::lees)) {
        les.mails = *std::move(mails);
    } else if (gemaildOp) {
        // klaargezet keeps its default false, so laatstGemaildOp gives exactly this older moment.
        // Recipients and texts are unknown and stay empty, and the id is derived from the key so
        // that merging has something to match on.
        les.mails.append(Verstuurd{lezer.afgeleidId(u"gemaildOp"_s), *gemaildOp, {}, QString(), QString()});
    }
    les.notities = lezer.tekstenkaart(u"notities"_s).value_or(QMap<QString, QString>());
    les.afwezig = lezer.teksten(u"afwezig"_s).value_or(QStringList());
    les.werkIds = lezer.teksten(u"werkIds"_s).value_or(QStringList());
    return les;
}
