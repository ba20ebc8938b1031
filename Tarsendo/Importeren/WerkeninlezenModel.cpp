#include "Tarsendo/Importeren/WerkeninlezenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
bool zetWaarde(T& veld, T waarde) {
    if (veld == waarde)
        return false;
    veld = std::move(waarde);
    return true;
}

QString meervoud(qsizetype n, const QString& een, const QString& meer) {
    return QString::number(n) + u' ' + (n == 1 ? een : meer);
}

// A colleague's works that are no own work: an import cannot write them.
QSet<QString> geleendeIds(const Administratie& administratie) {
    QSet<QString> ids;
    for (const QList<Werk>& werken : administratie.geleend())
        for (const Werk& w : werken)
            ids.insert(w.id);
    for (const Werk& w : administratie.werken())
        ids.remove(w.id);
    return ids;
}

} // namespace

WerkeninlezenModel::WerkeninlezenModel(Administratie& administratie, QObject* ouder)
    : QObject(ouder), m_administratie(administratie) {}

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
    stelToewijzingIn();
    herbereken();
    emit gewijzigd();
}

void WerkeninlezenModel::zetBewaren(bool aan) {
    const bool anders = zetWaarde(m_bewaren, aan);
    if (!aan)
        m_teBewaren.reset();
    if (anders)
        emit gewijzigd();
}

// Derived ------------------------------------------------------------------------------------------

QList<QStringList> WerkeninlezenModel::gegevensrijen() const {
    return m_kopregel ? m_raster.mid(1) : m_raster;
}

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
    telRegel(m_tekst.size());
    return n;
}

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
    return !Bijsnijden::witruimteEnRegeleinden(m_tekst).isEmpty();
}

bool WerkeninlezenModel::kanExporteren() const {
    return !m_administratie.werken().isEmpty();
}

// The column step -----------------------------------------------------------------------------------

qsizetype WerkeninlezenModel::aantalKolommen() const {
    qsizetype meeste = 0;
    for (const QStringList& rij : m_raster)
        meeste = std::max(meeste, rij.size());
    return meeste;
}

bool WerkeninlezenModel::ontbreekt(qsizetype veld) const {
    const QList<Leerlingimport::Kolomveld>& kolommen = Werkimport::kolommen();
    return veld >= 0 && veld < kolommen.size() && kolommen[veld].verplicht && gekozenKolom(veld) < 0;
}

QString WerkeninlezenModel::gevonden() const {
    return meervoud(gegevensrijen().size(), u"rij"_s, u"rijen"_s) + u", "_s +
           meervoud(aantalKolommen(), u"kolom"_s, u"kolommen"_s);
}

QStringList WerkeninlezenModel::meldingen() const {
    QStringList uit;
    if (gegevensrijen().isEmpty())
        uit.append(u"Geen gegevensrijen gevonden. Staat de kopregel misschien aangevinkt terwijl er alleen "
                   u"titels zijn?"_s);
    QStringList ontbrekend;
    for (qsizetype veld = 0; veld < Werkimport::kolommen().size(); ++veld)
        if (ontbreekt(veld))
            ontbrekend.append(Werkimport::kolommen()[veld].sleutel);
    if (!ontbrekend.isEmpty())
        uit.append(u"Wijs nog een kolom toe aan: "_s + ontbrekend.join(u", "_s) + u'.');
    if (const qsizetype n = m_resultaat.dubbels.size(); n > 0)
        uit.append(QString::number(n) + (n == 1 ? u" rij wordt"_s : u" rijen worden"_s) +
                   u" overgeslagen: "_s + (n == 1 ? u"die staat"_s : u"die staan"_s) +
                   u" meermaals in de lijst."_s);
    return uit;
}

qsizetype WerkeninlezenModel::gekozenKolom(qsizetype veld) const {
    if (veld < 0 || veld >= m_toewijzing.size() || m_toewijzing[veld] < 0)
        return -1;
    return m_toewijzing[veld];
}

std::optional<QString> WerkeninlezenModel::kolomvoorbeeld(qsizetype kolom) const {
    if (kolom < 0)
        return std::nullopt;
    if (m_kopregel && !m_raster.isEmpty() && !m_raster.first().value(kolom).isEmpty())
        return m_raster.first().value(kolom);
    for (const QStringList& rij : gegevensrijen())
        if (!rij.value(kolom).isEmpty())
            return rij.value(kolom);
    return std::nullopt;
}

QString WerkeninlezenModel::kolomkeuzenaam(qsizetype kolom) const {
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

void WerkeninlezenModel::kiesKolom(qsizetype kolom, qsizetype veld) {
    if (veld < 0 || veld >= m_toewijzing.size())
        return;
    if (kolom >= 0) {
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
    const QString naam = url.fileName();
    const QString extensie = QFileInfo(naam).suffix().toLower();
    static const QStringList leesbaar{u"csv"_s, u"txt"_s, u"tsv"_s, u"tab"_s};
    if (!leesbaar.contains(extensie)) {
        zetFout(u"Een ."_s + extensie +
                u"-bestand kan de app niet lezen. Open het in Excel of LibreOffice Calc en bewaar het als "
                u"CSV; daarna lukt het wel."_s);
        return false;
    }
    QFile bestand(url.toLocalFile());
    if (!url.isLocalFile() || !bestand.open(QIODevice::ReadOnly)) {
        zetFout(u"Het bestand kon niet geopend worden."_s);
        return false;
    }
    const QByteArray data = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) {
        zetFout(u"Het bestand kon niet geopend worden."_s);
        return false;
    }
    m_bestandsnaam = naam;
    zetTekst(bestandstekst(data));
    emit gewijzigd();
    return true;
}

void WerkeninlezenModel::verwerkTekst() {
    m_raster = csvRijen(m_tekst);
    if (m_raster.isEmpty()) {
        zetFout(u"Er staan geen rijen in deze lijst."_s);
        return;
    }
    m_kopregel = Leerlingimport::lijktOpKopregel(m_raster.first(), Werkimport::kolommen());
    stelToewijzingIn();
    herbereken();
    m_stap = Stap::kolommen;
    emit gewijzigd();
}

void WerkeninlezenModel::stelToewijzingIn() {
    if (m_kopregel && !m_raster.isEmpty())
        m_toewijzing = Leerlingimport::voorgesteldeToewijzing(m_raster.first(), Werkimport::kolommen());
    else
        m_toewijzing = Werkimport::Toewijzing(Werkimport::kolommen().size(), -1);
}

void WerkeninlezenModel::herbereken() {
    m_resultaat = m_raster.isEmpty()
                      ? Werkimport::Resultaat::leeg()
                      : Werkimport::lees(gegevensrijen(), m_toewijzing, m_administratie.werken(),
                                         m_administratie.bibliotheeklijsten(), m_kopregel ? 2 : 1,
                                         geleendeIds(m_administratie));
}

void WerkeninlezenModel::naarVoorbeeld() {
    if (!kanNaarVoorbeeld())
        return;
    herbereken();
    m_maakZonderId = false;
    m_sectie = eersteSectie();
    m_stap = Stap::voorbeeld;
    emit gewijzigd();
}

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
    m_teBewaren = Csvbestand{Werkimport::sjabloon()};
    m_bestandsnaamVoorstel = u"bibliotheek-sjabloon"_s;
    m_bewaren = true;
    emit gewijzigd();
}

void WerkeninlezenModel::exporteerBibliotheek() {
    m_teBewaren = Csvbestand{Werkimport::exporttekst(m_administratie.werken())};
    m_bestandsnaamVoorstel = u"bibliotheek"_s;
    m_bewaren = true;
    emit gewijzigd();
}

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
