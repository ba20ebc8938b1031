/*
 * Turns a file into rows, a column assignment and a previewed outcome, and keeps that outcome in
 * step with its inputs. leesBestand gets the text, verwerkTekst splits it and proposes the
 * columns, and herbereken derives m_resultaat from the rows, the assignment, the year and the
 * enrolments. Those enrolments arrive separately: startLaden numbers each load, and laadJaar
 * stores its answer only while its number is the latest. Until then m_geladen is false and no
 * import can start. State is changed before meld is called, because listeners read it back through
 * the getters.
 */
#include "Tarsendo/Importeren/ImportschermModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Lijstweigering.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Leerlingen/Leerlingimport.h"
#include "Kern/Leerlingen/Leerlingwaarden.h"
#include "Tarsendo/Importeren/Importbestand.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

ImportschermModel::Bestandslezer ImportschermModel::schijflezer() {
    return &Importbestand::lees;
}

// Both connections have the model as context, so Qt drops them when it is destroyed. The first
// load starts here, before any file is chosen.
ImportschermModel::ImportschermModel(Administratie& administratie, Bestandslezer lezer, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_lezer(std::move(lezer)) {
    // Without a year of its own the sheet works in the year in view, also when that changes while it is
    // open: updates read against another year's enrolments would enrol a pupil there a second time.
    connect(&m_administratie, &Administratie::schooljaarGewijzigd, this, [this] {
        if (m_schooljaar)
            return;
        // startLaden empties the enrolments of the old year, so the outcome is computed now
        // without them and again by laadJaar once the new ones are in.
        startLaden();
        herbereken();
        meld();
    });
    // Enrolments that reach the store while the sheet is open (a sync from another computer, another
    // window) count as well: an update read without them would enrol the pupil a second time. The
    // preview changes once they are in; the run and the done step keep what they were built on.
    connect(&m_administratie, &Administratie::inschrijvingenGewijzigd, this, [this] {
        if (m_bezig || m_stap == Stap::gedaan)
            return;
        // The outcome on show is kept for now, but m_geladen is false from here, so meld lets the
        // sheet see that importing has to wait.
        startLaden();
        meld();
    });
    startLaden();
}

// Derived values ------------------------------------------------------------------------------------

Schooljaar ImportschermModel::gekozenSchooljaar() const {
    // A year chosen in the sheet goes first, then the year in view if it is one of those offered,
    // else today's. With a past year in view, the import therefore works in the current year.
    if (m_schooljaar)
        return *m_schooljaar;
    for (const Schooljaar& jaar : m_administratie.huidigEnVolgendSchooljaar())
        if (jaar == m_administratie.schooljaar())
            return jaar;
    return Schooljaar::vanVandaag(m_administratie.klok());
}

QList<QStringList> ImportschermModel::gegevensrijen() const {
    // mid and first need no further guard after this; a file with only a header gives an empty
    // list.
    if (m_raster.isEmpty())
        return {};
    return m_kopregel ? m_raster.mid(1) : m_raster;
}

// When the file has an Id column, a row without an Id is created only if the user asked for it
// through m_maakZonderId. Without such a column all new rows go in.
QList<Leerlingimport::Ingelezen> ImportschermModel::teMaken() const {
    if (m_resultaat.heeftIdKolom && !m_maakZonderId)
        return {};
    return m_resultaat.nieuwe;
}

// The first section with rows, changes to the store before rows that are skipped; none when the
// outcome is empty.
std::optional<ImportschermModel::Sectie> ImportschermModel::eersteSectie() const {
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

// Needs at least one data row and a column for each mandatory field. naarVoorbeeld checks it again
// itself.
bool ImportschermModel::kanNaarVoorbeeld() const {
    if (gegevensrijen().isEmpty())
        return false;
    const QList<Leerlingimport::Kolomveld>& velden = Leerlingimport::kolommen();
    for (qsizetype i = 0; i < velden.size(); ++i)
        if (ontbreekt(i))
            return false;
    return true;
}

// With 3 updates and 2 new rows this reads "3 bijwerken, 2 aanmaken"; a count of 0 leaves its part
// out.
QString ImportschermModel::importknoptekst() const {
    QStringList delen;
    if (!m_resultaat.bijwerkingen.isEmpty())
        delen.append(QString::number(m_resultaat.bijwerkingen.size()) + u" bijwerken"_s);
    if (const qsizetype aantal = teMaken().size(); aantal > 0)
        delen.append(QString::number(aantal) + u" aanmaken"_s);
    return delen.isEmpty() ? u"Niets te doen"_s : delen.join(u", "_s);
}

QString ImportschermModel::aanmaakondertitel() const {
    if (m_resultaat.heeftIdKolom)
        return u"zonder Id"_s;
    return teMaken().size() == 1 ? u"nieuwe leerling"_s : u"nieuwe leerlingen"_s;
}

bool ImportschermModel::kanKolommenToewijzen() const {
    return !m_tekst.trimmed().isEmpty();
}

// importeer asks this as well, so a second call during a save has no effect.
bool ImportschermModel::kanImporteren() const {
    // Updates read against enrolments not yet in would give a pupil a second one in the year.
    return m_resultaat.bijwerkingen.size() + teMaken().size() > 0 && !m_bezig && m_geladen;
}

std::optional<QString> ImportschermModel::laadmelding() const {
    if (m_geladen)
        return std::nullopt;
    const QString jaar = gekozenSchooljaar().label();
    if (m_laadFaalde)
        return u"De inschrijvingen van "_s + jaar +
               u" konden niet gelezen worden, dus importeren kan nog niet. Kies het schooljaar opnieuw "
               u"om het nog eens te proberen."_s;
    return u"De inschrijvingen van "_s + jaar + u" worden gelezen…"_s;
}

std::optional<QString> ImportschermModel::aanhalingstekenmelding() const {
    if (m_raster.isEmpty())
        return std::nullopt;
    return Importbestand::aanhalingstekens(
        m_openAanhalingsteken, m_verdwaaldAanhalingsteken,
        Importbestand::meerregeligeCel(m_raster, m_regels, m_kopregel ? 1 : 0, m_toewijzing,
                                       Leerlingimport::kolommen(), &Leerlingimport::eenregelig));
}

std::optional<QString> ImportschermModel::grootBestandmelding() const {
    const qsizetype rijen = gegevensrijen().size();
    // Exactly 3000 data rows give no message, 3001 do.
    if (rijen <= groteLijst)
        return std::nullopt;
    return u"Een grote lijst van "_s + QString::number(rijen) +
           u" rijen: na elke wijziging wordt alles opnieuw nagekeken, en dat duurt even. Alle rijen gaan "
           u"mee."_s;
}

// Reading and the steps -------------------------------------------------------------------------------

bool ImportschermModel::leesBestand(const QString& pad) {
    // The extension is tested before the file is opened. Each refusal returns before m_tekst is
    // set, so a list read earlier stays as it was.
    const QFileInfo info(pad);
    const QString extensie = info.suffix().toLower();
    if (!Importbestand::leesbaar(extensie)) {
        m_fout = Importbestand::onleesbaar(extensie);
        meld();
        return false;
    }
    const std::variant<QByteArray, QString> inhoud = Importbestand::inhoud(pad, m_lezer);
    // The variant holds either the bytes or, as a QString, the message why there are none.
    if (const QString* fout = std::get_if<QString>(&inhoud)) {
        m_fout = *fout;
        meld();
        return false;
    }
    std::variant<QString, Lijstweigering> gelezen = lijsttekst(std::get<QByteArray>(inhoud));
    if (const Lijstweigering* weigering = std::get_if<Lijstweigering>(&gelezen)) {
        m_fout = weigering->melding(info.fileName());
        meld();
        return false;
    }
    m_tekst = std::move(std::get<QString>(gelezen));
    // Set before verwerkTekst, which already signals listeners. The true returned below says that
    // the text was read, not that it held rows.
    m_bestandsnaam = info.fileName();
    verwerkTekst();
    meld();
    return true;
}

void ImportschermModel::verwerkTekst() {
    Csvtabel tabel = leesCsvtabel(m_tekst);
    m_raster = std::move(tabel.rijen);
    m_regels = std::move(tabel.regels);
    m_openAanhalingsteken = tabel.openAanhalingsteken;
    m_verdwaaldAanhalingsteken = tabel.verdwaaldAanhalingsteken;
    // The step does not move on, so the user stays where the file was chosen.
    if (m_raster.isEmpty()) {
        m_fout = u"Er staan geen rijen in deze lijst."_s;
        meld();
        return;
    }
    // The order matters: stelToewijzingIn looks at m_kopregel, and herbereken needs both the
    // header choice and the assignment.
    m_kopregel = Leerlingimport::lijktOpKopregel(m_raster.first(), Leerlingimport::kolommen());
    stelToewijzingIn();
    herbereken();
    m_stap = Stap::kolommen;
    meld();
}

// Replaces the whole assignment, choices by hand included, as suits a newly read text. Without a
// header there are no titles to match, so each field starts at -1.
void ImportschermModel::stelToewijzingIn() {
    const QList<Leerlingimport::Kolomveld>& velden = Leerlingimport::kolommen();
    if (m_kopregel && !m_raster.isEmpty())
        m_toewijzing = Leerlingimport::voorgesteldeToewijzing(m_raster.first(), velden);
    else
        m_toewijzing = QList<qsizetype>(velden.size(), -1);
}

void ImportschermModel::herbereken() {
    if (m_raster.isEmpty()) {
        m_resultaat = Leerlingimport::Resultaat::leeg();
        return;
    }
    // The last argument is the place of the first data row counted from 1: a header takes row 1,
    // so the data then begins at 2.
    m_resultaat = Leerlingimport::leesRijen(gegevensrijen(), m_toewijzing, m_administratie.academies(),
                                            gekozenSchooljaar(), schrijfIn, m_administratie.leerlingen(),
                                            m_inschrijvingenVanJaar, m_kopregel ? 2 : 1);
}

void ImportschermModel::naarVoorbeeld() {
    if (!kanNaarVoorbeeld())
        return;
    // Comes before eersteSectie, which reads the fresh outcome. The choice to create rows without
    // an Id is dropped on each entry, so it has to be made again.
    herbereken();
    m_maakZonderId = false;
    m_sectie = eersteSectie();
    m_stap = Stap::voorbeeld;
    meld();
}

// From the first step and from the done step there is no way back, and no signal is sent.
void ImportschermModel::terug() {
    if (m_stap == Stap::kolommen)
        m_stap = Stap::bron;
    else if (m_stap == Stap::voorbeeld)
        m_stap = Stap::kolommen;
    else
        return;
    meld();
}

void ImportschermModel::zetToonVelden(bool toon) {
    // An unchanged value sends no signal, which spares the sheet a redraw.
    if (m_toonVelden == toon)
        return;
    m_toonVelden = toon;
    meld();
}

void ImportschermModel::sluitFout() {
    if (!m_fout)
        return;
    m_fout.reset();
    meld();
}

// The school year and its enrolments ----------------------------------------------------------------

QList<Schooljaar> ImportschermModel::schooljaren() const {
    return m_administratie.huidigEnVolgendSchooljaar();
}

QString ImportschermModel::schooljaarnaam(const Schooljaar& jaar) const {
    return jaar == Schooljaar::vanVandaag(m_administratie.klok()) ? jaar.label() + u" (nu)"_s : jaar.label();
}

void ImportschermModel::kiesSchooljaar(const Schooljaar& jaar) {
    // Compared before m_schooljaar is set, since gekozenSchooljaar returns that value from then
    // on. Choosing the year already in use loads nothing, but does pin it: a later change of the
    // year in view is then ignored.
    const bool anderJaar = jaar != gekozenSchooljaar();
    m_schooljaar = jaar;
    // Choosing the year again after a failed load tries once more.
    if (anderJaar || m_laadFaalde)
        startLaden();
    herbereken();
    meld();
}

// Clears the old answer before asking for the new one, so enrolments of another year never count
// in the outcome and importing is blocked in the meantime.
void ImportschermModel::startLaden() {
    // A load still running for an earlier year no longer writes its answer.
    const quint64 generatie = ++m_laadgeneratie;
    m_geladen = false;
    m_laadFaalde = false;
    m_inschrijvingenVanJaar.clear();
    laadJaar(gekozenSchooljaar(), generatie);
}

// Takes the year and number by value: they belong to this load and must survive the wait
// unchanged.
QCoro::Task<> ImportschermModel::laadJaar(Schooljaar jaar, quint64 generatie) {
    QPointer<ImportschermModel> zelf(this);
    QPointer<Administratie> administratie(&m_administratie);
    QCoro::Task<std::optional<QList<Inschrijving>>> lezing =
        m_administratie.laadInschrijvingenVanSchooljaar(jaar);
    const std::optional<QList<Inschrijving>> gelezen = co_await lezing;
    // Either object may be gone after the wait. If load 1 is still running when load 2 starts,
    // load 1 finds 2 in m_laadgeneratie and stops, whichever of them finishes first.
    if (!zelf || !administratie || zelf->m_laadgeneratie != generatie)
        co_return;
    // m_geladen stays false, so importing remains blocked until a later load succeeds.
    if (!gelezen) {
        zelf->m_laadFaalde = true;
        zelf->meld();
        co_return;
    }
    // What the store holds of that year wins: its own writes may not have reached the repository yet.
    QList<Inschrijving> bekend = *gelezen;
    QList<Inschrijving> eigen;
    // The list of the store is filtered, as it may hold enrolments of other years.
    for (const Inschrijving& i : administratie->inschrijvingen())
        if (i.schooljaar == jaar)
            eigen.append(i);
    Lijsten::zetAllesOpId(bekend, eigen);
    // Done after the merge, so that the store's enrolments are weighed along with those read.
    zelf->m_inschrijvingenVanJaar =
        Leerlinggegevens::eenInschrijvingPerLeerlingEnJaar(*administratie, std::move(bekend));
    zelf->m_geladen = true;
    // Runs after the enrolments are in place, for it reads them to build the outcome.
    zelf->herbereken();
    zelf->meld();
}

// Files to save ---------------------------------------------------------------------------------------

void ImportschermModel::downloadSjabloon() {
    m_teBewaren = Csvbestand{Leerlingimport::sjabloon()};
    m_bestandsnaamVoorstel = u"leerlingen-sjabloon"_s;
    meld();
}

void ImportschermModel::bewaardAfgehandeld(const std::optional<QString>& fout) {
    // Cleared before the signal, so a listener does not find the same file waiting to be saved
    // again. Without an error an earlier message in m_fout is left standing.
    m_teBewaren.reset();
    if (fout)
        m_fout = fout;
    meld();
}
