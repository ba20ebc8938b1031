/*
 * Holds the state of the import and takes it from raw text to saved works. Text from a file or the
 * editor is parsed into rows, the rows get a column assignment, and reading them through that
 * assignment gives one result that the preview, the button text and the run all draw from.
 * Whatever changes the rows or the assignment must compute that result again before announcing the
 * change. Saving runs as a coroutine that can outlive the model, so it works on copies and guarded
 * pointers. Views read derived values through const methods and hear of changes through three
 * signals.
 */
#include "Tarsendo/Importeren/WerkeninlezenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Lijstweigering.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Tarsendo/Importeren/Importbestand.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Tells whether the value really changed, and the setters emit only then. This ends the loop in
// which a refresh sets a widget and the widget reports the same value back.
template <typename T>
bool zetWaarde(T& veld, T waarde) {
    if (veld == waarde)
        return false;
    veld = std::move(waarde);
    return true;
}

// Only 1 takes the singular: 0 gives "0 regels", 1 gives "1 regel", 3 gives "3 regels".
QString meervoud(qsizetype n, const QString& een, const QString& meer) {
    return QString::number(n) + u' ' + (n == 1 ? een : meer);
}

// A colleague's works that are no own work: an import cannot write them.
QSet<QString> geleendeIds(const Administratie& administratie) {
    QSet<QString> ids;
    for (const QList<Werk>& werken : administratie.geleend())
        for (const Werk& w : werken)
            ids.insert(w.id);
    // Own works are removed last, so an id that occurs on both sides counts as own. With a and b
    // borrowed and b and c own, only a remains.
    for (const Werk& w : administratie.werken())
        ids.remove(w.id);
    return ids;
}

using Lijst = Bibliotheekinstellingen::Lijst;

// "veld: van → naar", an empty value written "leeg".
QString verandering(const Leerlingimport::Verandering& v) {
    const auto waarde = [](const QString& tekst) { return tekst.isEmpty() ? u"leeg"_s : tekst; };
    return v.veld + u": "_s + waarde(v.van) + u" \u2192 "_s + waarde(v.naar);
}

// An update without differences still gets a row, reading "niets gewijzigd", and it is counted and
// saved like the others.
WerkeninlezenModel::Werkvoorbeeld voorbeeldVan(const Werkimport::Bijwerking& b) {
    QStringList veranderingen;
    for (const Leerlingimport::Verandering& v : b.veranderingen)
        veranderingen.append(verandering(v));
    return {b.werk.titel, veranderingen.isEmpty() ? u"niets gewijzigd"_s : veranderingen.join(u" \u00B7 "_s),
            b.waarschuwingen};
}

WerkeninlezenModel::Werkvoorbeeld voorbeeldVan(const Werkimport::Ingelezen& i) {
    return {i.werk.titel, i.samenvatting(), i.waarschuwingen};
}

// A duplicate is headed by its description, with the line number moved to the explanation.
WerkeninlezenModel::Werkvoorbeeld dubbelVan(const Leerlingimport::Overgeslagen& o) {
    return {o.omschrijving, u"Regel "_s + QString::number(o.regelnummer) + u": "_s + o.reden, {}};
}

// An invalid row is headed by its line number instead, and its description goes in the place of
// the warnings.
WerkeninlezenModel::Werkvoorbeeld ongeldigVan(const Leerlingimport::Overgeslagen& o) {
    return {u"Regel "_s + QString::number(o.regelnummer), o.reden, {o.omschrijving}};
}

// Takes the conversion as a parameter so that the four sections share one limit. The heading gets
// no count here; the caller puts the full number in it.
template <typename T, typename F>
WerkeninlezenModel::Sectiekaart sectiekaartVan(QString kop, const QList<T>& lijst, F voorbeeld) {
    WerkeninlezenModel::Sectiekaart kaart{std::move(kop), {}, std::nullopt};
    const qsizetype zichtbaar = std::min(lijst.size(), WerkeninlezenModel::zichtbareRijen);
    for (qsizetype i = 0; i < zichtbaar; ++i) {
        WerkeninlezenModel::Werkvoorbeeld rij = voorbeeld(lijst[i]);
        rij.eerste = i == 0;
        kaart.rijen.append(std::move(rij));
    }
    // Filled only when rows were left out. If the limit were 5, a list of 8 would show 5 rows and
    // "… en nog 3", and a list of 5 would have no such line.
    if (lijst.size() > zichtbaar)
        kaart.rest = u"\u2026 en nog "_s + QString::number(lijst.size() - zichtbaar);
    return kaart;
}

} // namespace

// The administration is held by reference and has to exist while this model answers questions;
// only the run guards against its disappearance.
WerkeninlezenModel::WerkeninlezenModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(administratie) {}

// Emits the separate text signal, so a keystroke does not refresh the whole sheet. The parsed rows
// stay as they are until verwerkTekst runs.
void WerkeninlezenModel::zetTekst(const QString& tekst) {
    if (zetWaarde(m_tekst, tekst))
        emit tekstGewijzigd();
}

void WerkeninlezenModel::zetBestandKiezen(bool aan) {
    if (zetWaarde(m_bestandKiezen, aan))
        emit gewijzigd();
}

void WerkeninlezenModel::zetSleeptErover(bool aan) {
    if (zetWaarde(m_sleeptErover, aan))
        emit gewijzigd();
}

void WerkeninlezenModel::zetToonVelden(bool aan) {
    if (zetWaarde(m_toonVelden, aan))
        emit gewijzigd();
}

void WerkeninlezenModel::zetFout(std::optional<QString> fout) {
    if (zetWaarde(m_fout, std::move(fout)))
        emit gewijzigd();
}

void WerkeninlezenModel::zetKopregel(bool aan) {
    if (!zetWaarde(m_kopregel, aan))
        return;
    // The first row is now a heading or data, so a new assignment is proposed and choices made by
    // hand are lost. The result is computed from the assignment and therefore comes after it.
    stelToewijzingIn();
    herbereken();
    emit gewijzigd();
}

// Nothing is computed again here: the result keeps the rows without an Id either way, and
// aanTeMaken applies the choice when it is asked.
void WerkeninlezenModel::zetMaakZonderId(bool aan) {
    if (zetWaarde(m_maakZonderId, aan))
        emit gewijzigd();
}

void WerkeninlezenModel::zetBewaren(bool aan) {
    const bool anders = zetWaarde(m_bewaren, aan);
    // The document goes even when the flag was already off, and before the signal, so no listener
    // sees a closed request that still has a document.
    if (!aan)
        m_teBewaren.reset();
    if (anders)
        emit gewijzigd();
}

// Derived ------------------------------------------------------------------------------------------

QList<QStringList> WerkeninlezenModel::gegevensrijen() const {
    // With a heading, 5 rows give 4 data rows. An empty raster simply gives an empty list.
    return m_kopregel ? m_raster.mid(1) : m_raster;
}

// Counts the lines of text that hold more than white space, not the parsed rows, so a quoted cell
// that runs over two filled lines counts as two. For "Mis", an empty line and "Lied" the pieces
// are "Mis", "" and "Lied", which makes 2.
qsizetype WerkeninlezenModel::ingevuldeRegels() const {
    qsizetype n = 0;
    qsizetype begin = 0;
    const auto telRegel = [&](qsizetype einde) {
        if (!Bijsnijden::witruimte(QStringView(m_tekst).mid(begin, einde - begin)).isEmpty())
            ++n;
    };
    for (qsizetype i = 0; i < m_tekst.size(); ++i)
        if (Bijsnijden::isRegeleinde(m_tekst[i].unicode())) {
            telRegel(i);
            begin = i + 1;
        }
    // The last line has no line end to trigger the count. When the text does end in one, this
    // piece is empty and adds nothing.
    telRegel(m_tekst.size());
    return n;
}

// Needs at least one data row and a file column for each compulsory field. Warnings about
// quotation marks or duplicates do not hold the preview back.
bool WerkeninlezenModel::kanNaarVoorbeeld() const {
    if (gegevensrijen().isEmpty())
        return false;
    for (qsizetype veld = 0; veld < Werkimport::kolommen().size(); ++veld)
        if (ontbreekt(veld))
            return false;
    return true;
}

QString WerkeninlezenModel::regeltelling() const {
    const qsizetype n = ingevuldeRegels();
    return n == 0 ? u"Nog geen regels"_s : meervoud(n, u"regel"_s, u"regels"_s) + u" ingevuld"_s;
}

std::optional<QString> WerkeninlezenModel::bestandsregel() const {
    if (!m_bestandsnaam)
        return std::nullopt;
    return u"Gelezen uit "_s + *m_bestandsnaam + u'.';
}

bool WerkeninlezenModel::kanKolommenToewijzen() const {
    // Tests only for text that is not blank; whether it yields any rows shows when verwerkTekst
    // parses it.
    return !Bijsnijden::witruimteEnRegeleinden(m_tekst).isEmpty();
}

bool WerkeninlezenModel::kanExporteren() const {
    return !m_administratie.werken().isEmpty();
}

// The column step -----------------------------------------------------------------------------------

qsizetype WerkeninlezenModel::aantalKolommen() const {
    // Rows may differ in length, so the widest one decides: rows of 3, 5 and 4 cells give 5
    // columns to choose from. The heading row counts too.
    qsizetype meeste = 0;
    for (const QStringList& rij : m_raster)
        meeste = std::max(meeste, rij.size());
    return meeste;
}

bool WerkeninlezenModel::ontbreekt(qsizetype veld) const {
    const QList<Leerlingimport::Kolomveld>& kolommen = Werkimport::kolommen();
    // An optional column or an index out of range is not missing; only a compulsory field without
    // an assignment is.
    return veld >= 0 && veld < kolommen.size() && kolommen[veld].verplicht && gekozenKolom(veld) < 0;
}

QString WerkeninlezenModel::gevonden() const {
    return meervoud(gegevensrijen().size(), u"rij"_s, u"rijen"_s) + u", "_s +
           meervoud(aantalKolommen(), u"kolom"_s, u"kolommen"_s);
}

std::optional<QString> WerkeninlezenModel::aanhalingstekenmelding() const {
    if (m_raster.isEmpty())
        return std::nullopt;
    // Every works column is one line.
    return Importbestand::aanhalingstekens(
        m_openAanhalingsteken, m_verdwaaldAanhalingsteken,
        Importbestand::meerregeligeCel(m_raster, m_regels, m_kopregel ? 1 : 0, m_toewijzing,
                                       Werkimport::kolommen(), [](const QString&) { return true; }));
}

// The messages are independent of each other, so several can appear at once, in a fixed order.
QStringList WerkeninlezenModel::meldingen() const {
    QStringList uit;
    if (const std::optional<QString> open = aanhalingstekenmelding())
        uit.append(*open);
    if (gegevensrijen().isEmpty())
        uit.append(u"Geen gegevensrijen gevonden. Staat de kopregel misschien aangevinkt terwijl er alleen "
                   u"titels zijn?"_s);
    QStringList ontbrekend;
    for (qsizetype veld = 0; veld < Werkimport::kolommen().size(); ++veld)
        if (ontbreekt(veld))
            ontbrekend.append(Werkimport::kolommen()[veld].sleutel);
    if (!ontbrekend.isEmpty())
        uit.append(u"Wijs nog een kolom toe aan: "_s + ontbrekend.join(u", "_s) + u'.');
    // Read from the last result, so the number is right only if herbereken ran after the latest
    // change of rows or assignment.
    if (const qsizetype n = m_resultaat.dubbels.size(); n > 0)
        uit.append(QString::number(n) + (n == 1 ? u" rij wordt"_s : u" rijen worden"_s) +
                   u" overgeslagen: "_s + (n == 1 ? u"die staat"_s : u"die staan"_s) +
                   u" meermaals in de lijst."_s);
    return uit;
}

// Gives -1 for "no column" in each case, including an index out of range and an assignment that
// has not been made yet, so callers need test only for a negative value.
qsizetype WerkeninlezenModel::gekozenKolom(qsizetype veld) const {
    if (veld < 0 || veld >= m_toewijzing.size() || m_toewijzing[veld] < 0)
        return -1;
    return m_toewijzing[veld];
}

std::optional<QString> WerkeninlezenModel::kolomvoorbeeld(qsizetype kolom) const {
    if (kolom < 0)
        return std::nullopt;
    // The heading is the best hint of what a column holds; without a usable one the first filled
    // cell below it serves. QList::value gives an empty string past the end of a short row, so no
    // length check is needed.
    if (m_kopregel && !m_raster.isEmpty() && !m_raster.first().value(kolom).isEmpty())
        return m_raster.first().value(kolom);
    for (const QStringList& rij : gegevensrijen())
        if (!rij.value(kolom).isEmpty())
            return rij.value(kolom);
    return std::nullopt;
}

QString WerkeninlezenModel::kolomkeuzenaam(qsizetype kolom) const {
    // Columns count from zero inside and from one on screen: index 2 under the heading "Componist"
    // becomes "Kolom 3: Componist". The example text is cut to 30 characters.
    QString naam = u"Kolom "_s + QString::number(kolom + 1);
    if (const std::optional<QString> voorbeeld = kolomvoorbeeld(kolom))
        naam += u": "_s + voorbeeld->left(30);
    return naam;
}

QString WerkeninlezenModel::keuzetekst(qsizetype veld, bool verplicht) const {
    const qsizetype kolom = gekozenKolom(veld);
    return kolom >= 0 ? kolomkeuzenaam(kolom) : geenKolom(verplicht);
}

QString WerkeninlezenModel::geenKolom(bool verplicht) {
    return verplicht ? u"\u2014 kies een kolom \u2014"_s : u"\u2014 niet importeren \u2014"_s;
}

// Takes the file column first and the works column second. A negative file column removes the
// assignment.
void WerkeninlezenModel::kiesKolom(qsizetype kolom, qsizetype veld) {
    if (veld < 0 || veld >= m_toewijzing.size())
        return;
    if (kolom >= 0) {
        // A file column may feed one field only, so it is first taken from the field that had it.
        // From 0, 1, -1, choosing column 1 for field 2 gives 0, -1, 1. Choosing the same column
        // again clears it here and restores it below.
        const qsizetype eerder = m_toewijzing.indexOf(kolom);
        if (eerder >= 0)
            m_toewijzing[eerder] = -1;
    }
    m_toewijzing[veld] = kolom >= 0 ? kolom : -1;
    herbereken();
    emit gewijzigd();
}

// Actions -------------------------------------------------------------------------------------------

bool WerkeninlezenModel::leesBestand(const QUrl& url) {
    // The checks run from the name to the contents, and each failure sets its own message and
    // returns false. The text and the file name change only after the last check, so a failed read
    // leaves the previous list in place.
    const QString naam = url.fileName();
    const QString extensie = QFileInfo(naam).suffix().toLower();
    if (!Importbestand::leesbaar(extensie)) {
        zetFout(Importbestand::onleesbaar(extensie));
        return false;
    }
    if (!url.isLocalFile()) {
        zetFout(u"Het bestand kon niet geopend worden."_s);
        return false;
    }
    const std::variant<QByteArray, QString> inhoud =
        Importbestand::inhoud(url.toLocalFile(), &Importbestand::lees);
    if (const QString* fout = std::get_if<QString>(&inhoud)) {
        zetFout(*fout);
        return false;
    }
    const std::variant<QString, Lijstweigering> gelezen = lijsttekst(std::get<QByteArray>(inhoud));
    if (const Lijstweigering* weigering = std::get_if<Lijstweigering>(&gelezen)) {
        zetFout(weigering->melding(naam));
        return false;
    }
    // Set before the text, because zetTekst emits at once and the source step then reads
    // bestandsregel for the line with the file name. The step does not change: the teacher still
    // sees the text before assigning columns.
    m_bestandsnaam = naam;
    zetTekst(std::get<QString>(gelezen));
    emit gewijzigd();
    return true;
}

void WerkeninlezenModel::verwerkTekst() {
    // The text is parsed here and nowhere else, so an edit made after going back takes effect once
    // this runs again.
    Csvtabel tabel = leesCsvtabel(m_tekst);
    m_raster = std::move(tabel.rijen);
    m_regels = std::move(tabel.regels);
    m_openAanhalingsteken = tabel.openAanhalingsteken;
    m_verdwaaldAanhalingsteken = tabel.verdwaaldAanhalingsteken;
    if (m_raster.isEmpty()) {
        zetFout(u"Er staan geen rijen in deze lijst."_s);
        return;
    }
    // A guess from the first row, which the teacher can overrule through zetKopregel. The order is
    // fixed: the assignment depends on the heading, and the result depends on both.
    m_kopregel = Leerlingimport::lijktOpKopregel(m_raster.first(), Werkimport::kolommen());
    stelToewijzingIn();
    herbereken();
    m_stap = Stap::kolommen;
    emit gewijzigd();
}

// The list has one place for each works column, holding the index of a file column or -1. Without
// a heading there are no names to compare, so all places start at -1 and the teacher assigns them.
void WerkeninlezenModel::stelToewijzingIn() {
    if (m_kopregel && !m_raster.isEmpty())
        m_toewijzing = Leerlingimport::voorgesteldeToewijzing(m_raster.first(), Werkimport::kolommen());
    else
        m_toewijzing = Werkimport::Toewijzing(Werkimport::kolommen().size(), -1);
}

void WerkeninlezenModel::herbereken() {
    // An empty raster gets the fixed empty result, which tegels and nietsTeDoen recognise as
    // nothing read yet. Otherwise the 2 or 1 is the position of the first data row in the list:
    // behind a heading it is row 2.
    m_resultaat = m_raster.isEmpty()
                      ? Werkimport::Resultaat::leeg()
                      : Werkimport::lees(gegevensrijen(), m_toewijzing, m_administratie.werken(),
                                         m_administratie.bibliotheeklijsten(), m_kopregel ? 2 : 1,
                                         geleendeIds(m_administratie));
}

void WerkeninlezenModel::naarVoorbeeld() {
    if (!kanNaarVoorbeeld())
        return;
    // Computed afresh, because the result also depends on the works and lists in the library,
    // which may have changed since the columns were assigned.
    herbereken();
    // The choice to create rows without an Id starts switched off at each visit, so it has to be
    // made again for the list in view.
    m_maakZonderId = false;
    m_sectie = eersteSectie();
    m_stap = Stap::voorbeeld;
    emit gewijzigd();
}

// Works from the column and preview steps only; there is no way back from a finished import. Rows
// and assignment are kept.
void WerkeninlezenModel::terug() {
    if (m_stap == Stap::kolommen)
        m_stap = Stap::bron;
    else if (m_stap == Stap::voorbeeld)
        m_stap = Stap::kolommen;
    else
        return;
    emit gewijzigd();
}

void WerkeninlezenModel::bewaarSjabloon() {
    // The document and its name must be in place before the signal, because the sheet opens the
    // save dialog while handling it.
    m_teBewaren = Csvbestand{Werkimport::sjabloon()};
    m_bestandsnaamVoorstel = u"bibliotheek-sjabloon"_s;
    m_bewaren = true;
    emit gewijzigd();
}

void WerkeninlezenModel::exporteerBibliotheek() {
    // Holds the teacher's own works as they are at this moment; borrowed works are not in this
    // list, and later changes do not reach the document.
    m_teBewaren = Csvbestand{Werkimport::exporttekst(m_administratie.werken())};
    m_bestandsnaamVoorstel = u"bibliotheek"_s;
    m_bewaren = true;
    emit gewijzigd();
}

// Opens the preview at the first section that has rows, with updates and new works ahead of what
// is left out.
std::optional<WerkeninlezenModel::Sectie> WerkeninlezenModel::eersteSectie() const {
    if (!m_resultaat.bijwerkingen.isEmpty())
        return Sectie::bijwerken;
    if (!m_resultaat.nieuwe.isEmpty())
        return Sectie::nieuw;
    if (!m_resultaat.dubbels.isEmpty())
        return Sectie::dubbels;
    if (!m_resultaat.ongeldig.isEmpty())
        return Sectie::ongeldig;
    return std::nullopt;
}

// The preview step ---------------------------------------------------------------------------------

QList<Werkimport::Ingelezen> WerkeninlezenModel::aanTeMaken() const {
    // When the list has an Id column, a row without an Id is created only if the teacher asks for
    // it. With 3 such rows this gives none, or 3 once the choice is on; without an Id column it
    // always gives all 3. Use this for what will be written, and m_resultaat.nieuwe for what was
    // read.
    if (m_resultaat.heeftIdKolom && !m_maakZonderId)
        return {};
    return m_resultaat.nieuwe;
}

void WerkeninlezenModel::kiesSectie(Sectie sectie) {
    // Choosing the open section again closes it.
    if (m_sectie == sectie)
        m_sectie.reset();
    else
        m_sectie = sectie;
    emit gewijzigd();
}

QString WerkeninlezenModel::knoptekst() const {
    QStringList delen;
    if (const qsizetype n = m_resultaat.bijwerkingen.size(); n > 0)
        delen.append(QString::number(n) + u" bijwerken"_s);
    if (const qsizetype n = aanTeMaken().size(); n > 0)
        delen.append(QString::number(n) + u" toevoegen"_s);
    return delen.isEmpty() ? u"Niets te doen"_s : delen.join(u", "_s);
}

// Being busy comes first, so that a second click or Return cannot start another run beside the
// current one.
bool WerkeninlezenModel::kanInlezen() const {
    return !m_bezig && (!m_resultaat.bijwerkingen.isEmpty() || !aanTeMaken().isEmpty());
}

// Counts what was read, so new works are included here even when they will not be created.
qsizetype WerkeninlezenModel::aantalIn(Sectie sectie) const {
    switch (sectie) {
    case Sectie::bijwerken:
        return m_resultaat.bijwerkingen.size();
    case Sectie::nieuw:
        return m_resultaat.nieuwe.size();
    case Sectie::dubbels:
        return m_resultaat.dubbels.size();
    case Sectie::ongeldig:
        return m_resultaat.ongeldig.size();
    }
    return 0;
}

QList<WerkeninlezenModel::Tegel> WerkeninlezenModel::tegels() const {
    if (m_resultaat == Werkimport::Resultaat::leeg())
        return {};
    const bool id = m_resultaat.heeftIdKolom;
    const qsizetype nieuw = aanTeMaken().size();
    QString nieuwOnder = u"zonder Id"_s;
    if (!id)
        nieuwOnder = nieuw == 1 ? u"nieuw werk"_s : u"nieuwe werken"_s;
    // For new works the number shown and the last field differ on purpose. With 3 rows without an
    // Id and the choice off, the tile shows 0, yet its last field stays true because aantalIn
    // gives 3, and sectiekaart can still list those rows.
    return {
        {Sectie::bijwerken, m_resultaat.bijwerkingen.size(), u"Bij te werken"_s,
         id ? u"met Id"_s : u"titel \u00E9n componist"_s, aantalIn(Sectie::bijwerken) > 0},
        {Sectie::nieuw, nieuw, u"Aan te maken"_s, nieuwOnder, aantalIn(Sectie::nieuw) > 0},
        {Sectie::dubbels, m_resultaat.dubbels.size(), u"Overgeslagen"_s, u"staat dubbel"_s,
         aantalIn(Sectie::dubbels) > 0},
        {Sectie::ongeldig, m_resultaat.ongeldig.size(), u"Ongeldig"_s, u"genegeerd"_s,
         aantalIn(Sectie::ongeldig) > 0},
    };
}

// The question makes sense only if the list has an Id column and some rows lack an Id; in other
// cases new works are created without asking.
std::optional<QString> WerkeninlezenModel::zonderIdVraag() const {
    const qsizetype n = m_resultaat.nieuwe.size();
    if (!m_resultaat.heeftIdKolom || n == 0)
        return std::nullopt;
    return u"Ook de "_s + meervoud(n, u"rij"_s, u"rijen"_s) + u" zonder Id aanmaken als nieuw werk"_s;
}

QList<WerkeninlezenModel::Naamregel> WerkeninlezenModel::naamregels() const {
    QList<Naamregel> regels;
    // The order follows alleLijsten, so the lines keep the same sequence whatever names were
    // found.
    for (const Lijst lijst : Bibliotheekinstellingen::alleLijsten()) {
        const QStringList namen = m_resultaat.nieuweNamen.value(lijst);
        if (!namen.isEmpty())
            regels.append({Bibliotheekinstellingen::ruweWaarde(lijst),
                           Bibliotheekinstellingen::titel(lijst) + u": "_s + namen.join(u", "_s)});
    }
    return regels;
}

bool WerkeninlezenModel::nietsTeDoen() const {
    // Tells a list that was read but leads to no work apart from no list at all, which also has
    // nothing to update or create.
    return !(m_resultaat == Werkimport::Resultaat::leeg()) && m_resultaat.bijwerkingen.isEmpty() &&
           aanTeMaken().isEmpty();
}

std::optional<WerkeninlezenModel::Sectiekaart> WerkeninlezenModel::sectiekaart() const {
    // A section can be chosen and still be empty, in which case there is no card either.
    if (!m_sectie || aantalIn(*m_sectie) == 0)
        return std::nullopt;
    const auto kop = [](const QString& begin, qsizetype n) { return begin + QString::number(n); };
    switch (*m_sectie) {
    case Sectie::bijwerken:
        // The lambda picks one of the two overloads of voorbeeldVan; the bare name would leave the
        // template unable to deduce its parameter.
        return sectiekaartVan(kop(u"Wordt bijgewerkt \u2014 "_s, m_resultaat.bijwerkingen.size()),
                              m_resultaat.bijwerkingen,
                              [](const Werkimport::Bijwerking& b) { return voorbeeldVan(b); });
    case Sectie::nieuw:
        // The same rows get a different heading depending on aanTeMaken, because the choice about
        // rows without an Id decides whether they are created or skipped.
        return sectiekaartVan(kop(aanTeMaken().isEmpty() ? u"Wordt overgeslagen \u2014 geen Id \u2014 "_s
                                                         : u"Wordt aangemaakt \u2014 "_s,
                                  m_resultaat.nieuwe.size()),
                              m_resultaat.nieuwe,
                              [](const Werkimport::Ingelezen& i) { return voorbeeldVan(i); });
    case Sectie::dubbels:
        return sectiekaartVan(kop(u"Overgeslagen \u2014 "_s, m_resultaat.dubbels.size()), m_resultaat.dubbels,
                              dubbelVan);
    case Sectie::ongeldig:
        return sectiekaartVan(kop(u"Niet gelezen \u2014 "_s, m_resultaat.ongeldig.size()),
                              m_resultaat.ongeldig, ongeldigVan);
    }
    return std::nullopt;
}

// The run -------------------------------------------------------------------------------------------

void WerkeninlezenModel::leesIn() {
    if (!kanInlezen())
        return;
    // Set before the signal, so the listener finds kanInlezen false and switches the button off.
    m_bezig = true;
    m_voortgang.reset();
    // Only the button and the bar change while it saves: the step is not drawn again for it.
    emit voortgangGewijzigd();
    // Runs on when the sheet closes; what it finds is written back only while the model lives.
    voerUit(aanTeMaken());
}

// The list is taken by value because the coroutine goes on after leesIn has returned; a reference
// to the caller's temporary would dangle after the first suspension.
QCoro::Task<> WerkeninlezenModel::voerUit(QList<Werkimport::Ingelezen> nieuw) {
    // Either object can be destroyed while the coroutine waits, so each use after a co_await tests
    // its pointer first.
    QPointer<WerkeninlezenModel> zelf(this);
    QPointer<Administratie> administratie(&m_administratie);
    // The result stays as it was read: a retry sends the same works with the same ids.
    const Werkimport::Resultaat resultaat = m_resultaat;
    std::optional<QString> fout;
    QStringList namen;
    qsizetype bijgewerkt = 0;
    qsizetype aangemaakt = 0;
    // leesIn does not wait for the task, so an exception that left it would reach nobody and the
    // model would stay busy. Everything that can fail in the store therefore ends up as a message.
    try {
        // The list names are added before the works. If this fails, the exception skips the rest
        // and no work is saved.
        QCoro::Task<> lijstnamen = administratie->voegLijstnamenToe(resultaat.nieuweNamen);
        co_await lijstnamen;
        for (const Lijst lijst : Bibliotheekinstellingen::alleLijsten())
            namen.append(resultaat.nieuweNamen.value(lijst));
        // Recorded as soon as the names are in, ahead of the works, since they have been added
        // even if the saving fails afterwards.
        if (zelf)
            zelf->m_toegevoegdeNamen = namen;
        // Thrown so that a store that vanished during the wait takes the same path as other
        // failures. The message is made by a static function and needs no live store.
        if (!administratie)
            throw std::runtime_error("de opslag is gesloten");
        // A colleague's work is neither kept nor written by the store, so it is not counted either.
        QList<Werk> werken;
        for (const Werkimport::Bijwerking& b : resultaat.bijwerkingen)
            if (!Bibliotheekgegevens::isGeleendWerk(*administratie, b.werk.id)) {
                werken.append(b.werk);
                ++bijgewerkt;
            }
        for (const Werkimport::Ingelezen& i : std::as_const(nieuw))
            if (!Bibliotheekgegevens::isGeleendWerk(*administratie, i.werk.id)) {
                werken.append(i.werk);
                ++aangemaakt;
            }
        // Captures the guarded pointer instead of this, because progress can still come in after
        // the model is gone.
        const auto gevorderd = [zelf](qsizetype klaar, qsizetype totaal) {
            if (!zelf)
                return;
            zelf->m_voortgang = std::pair(klaar, totaal);
            emit zelf->voortgangGewijzigd();
        };
        QCoro::Task<> bewaren = administratie->bewaarWerken(std::move(werken), gevorderd);
        co_await bewaren;
    } catch (...) {
        fout = u"Het inlezen is niet doorgekomen: "_s +
               Administratie::beschrijving(std::current_exception()) + u" Probeer het opnieuw."_s;
    }
    // Up to here the work ran on local copies; from here on members are written, so without a
    // model the task just ends.
    if (!zelf)
        co_return;
    // Reset after success and failure alike. After a failure the step and the result are
    // untouched, so the button comes back and the teacher can try again.
    zelf->m_bezig = false;
    zelf->m_voortgang.reset();
    if (fout) {
        // Assigned directly and not through zetFout, so that one signal at the end announces all
        // the changes together.
        zelf->m_fout = fout;
    } else {
        zelf->m_aangemaakt = aangemaakt;
        zelf->m_bijgewerkt = bijgewerkt;
        // The rows that were read as new minus those handed to the run: with 3 read and the choice
        // off it is 3 - 0 = 3, with the choice on it is 0.
        zelf->m_overgeslagenZonderId = resultaat.nieuwe.size() - nieuw.size();
        zelf->m_stap = Stap::gedaan;
    }
    emit zelf->gewijzigd();
}

// The done step -------------------------------------------------------------------------------------

QStringList WerkeninlezenModel::gedaanregels() const {
    QStringList regels;
    if (m_bijgewerkt > 0)
        regels.append(meervoud(m_bijgewerkt, u"werk"_s, u"werken"_s) + u" bijgewerkt"_s);
    // Keeps the summary from being empty: 2 updated and 0 created gives just the first line, 0 and
    // 0 gives "0 werken toegevoegd".
    if (m_bijgewerkt == 0 || m_aangemaakt > 0)
        regels.append(meervoud(m_aangemaakt, u"werk"_s, u"werken"_s) + u" toegevoegd"_s);
    return regels;
}

QStringList WerkeninlezenModel::gedaanvoetregels() const {
    QStringList regels;
    if (!m_toegevoegdeNamen.isEmpty())
        regels.append(u"Bijgezet in je lijstjes: "_s + m_toegevoegdeNamen.join(u", "_s));
    // Duplicates and invalid rows are counted from the result of the preview, which the run leaves
    // unchanged, while the other two lines use what the run recorded.
    if (const qsizetype n = m_resultaat.dubbels.size(); n > 0)
        regels.append(QString::number(n) + u" overgeslagen (stond dubbel in de lijst)"_s);
    if (m_overgeslagenZonderId > 0)
        regels.append(QString::number(m_overgeslagenZonderId) + u" overgeslagen (geen Id in het bestand)"_s);
    if (const qsizetype n = m_resultaat.ongeldig.size(); n > 0)
        regels.append(QString::number(n) + u" ongeldig (genegeerd)"_s);
    return regels;
}
