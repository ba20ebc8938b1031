/*
 * Holds the state behind the viewer: the chosen file, its fetched bytes, the page, the errors and
 * the full-screen flag. haal() fetches a score and has the given reader count its pages; a
 * recording is fetched only when it is played or saved. Every change ends in gewijzigd, after
 * which the sheet asks for everything again. The fetches are coroutines during which the sheet may
 * close, so they check a QPointer to the model before touching it again.
 */
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"

#include "Geluid/Speler.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Bestandstypen.h"

#include <QSaveFile>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

PartituurkijkerModel::PartituurkijkerModel(Administratie& administratie, Partituurkeuze keuze, Speler& speler,
                                           Pdflezer lezer, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_keuze(std::move(keuze))
    , m_speler(&speler)
    , m_lezer(std::move(lezer)) {
    // Changes in the player are passed on as changes of the model, so the sheet needs to listen to
    // one signal only.
    connect(&speler, &Speler::gewijzigd, this, &PartituurkijkerModel::gewijzigd);
}

// Decided by the file name alone, so it is known before any byte has been fetched.
bool PartituurkijkerModel::isOpname() const {
    return mimeSoortVoorBestandsnaam(m_keuze.bestand.naam).startsWith(u"audio/"_s);
}

// Leaves out an empty composer or file name, so no loose separators appear. The kind of file
// always comes last.
QString PartituurkijkerModel::ondertitel() const {
    QStringList delen;
    if (m_keuze.werk.componist && !m_keuze.werk.componist->isEmpty())
        delen.append(*m_keuze.werk.componist);
    if (!m_keuze.bestand.naam.isEmpty())
        delen.append(m_keuze.bestand.naam);
    delen.append(Werk::Bestand::naamVan(m_keuze.bestand.soort));
    return delen.join(u" \u00B7 "_s);
}

// The order decides: a recording never waits for loading, and a score shows once its page count is
// known. A count of 0 is a value too and gives `pdf`.
PartituurkijkerModel::Inhoud PartituurkijkerModel::inhoud() const {
    if (isOpname())
        return Inhoud::opname;
    if (m_aantalPaginas)
        return Inhoud::pdf;
    if (m_fout)
        return Inhoud::fout;
    return Inhoud::laden;
}

QString PartituurkijkerModel::ladentekst() {
    return u"De partituur wordt opgehaald\u2026"_s;
}

// Runs for a score only, and not again once there are pages or an error.
QCoro::Task<> PartituurkijkerModel::haal() {
    if (isOpname() || m_aantalPaginas || m_fout || !m_administratie)
        co_return;
    QPointer<PartituurkijkerModel> zelf(this);
    QByteArray data;
    try {
        QCoro::Task<QByteArray> halen = m_administratie->haalBestandOp(m_keuze.bestand, m_keuze.eigenaarId);
        data = co_await halen;
    } catch (...) {
        if (zelf)
            zelf->zetFout(u"De partituur kon niet opgehaald worden: "_s +
                          Administratie::beschrijving(std::current_exception()));
        co_return;
    }
    if (!zelf)
        co_return;
    const std::optional<int> paginas = m_lezer ? m_lezer(data) : std::nullopt;
    if (!paginas) {
        zetFout(u"Dit bestand is geen leesbare pdf."_s);
        co_return;
    }
    // Bytes and page count are both set before the signal, so that the sheet finds the download
    // enabled when it redraws.
    m_gehaald = std::move(data);
    m_aantalPaginas = std::max(*paginas, 0);
    emit gewijzigd();
}

QString PartituurkijkerModel::paginatekst() const {
    return u"Pagina %1 van %2"_s.arg(m_pagina + 1).arg(aantalPaginas());
}

// m_pagina counts from 0 and the text from 1: with 5 pages it runs from 0 to 4, shown as 1 to 5.
void PartituurkijkerModel::vorige() {
    if (!kanVorige())
        return;
    m_pagina = std::max(m_pagina - 1, 0);
    emit gewijzigd();
}

void PartituurkijkerModel::volgende() {
    if (!kanVolgende())
        return;
    m_pagina = std::min(m_pagina + 1, aantalPaginas() - 1);
    emit gewijzigd();
}

std::optional<QString> PartituurkijkerModel::collegatekst() const {
    if (!isOpname() || !isGeleend())
        return std::nullopt;
    return u"Een opname van een collega gaat niet mee; alleen partituren worden gedeeld."_s;
}

// The player reports the id of the file it plays, so sound from another file does not count here.
bool PartituurkijkerModel::speelt() const {
    return m_speler && m_speler->speelt() == m_keuze.bestand.id;
}

bool PartituurkijkerModel::haaltOp() const {
    return m_speler && m_speler->haaltOp() == m_keuze.bestand.id;
}

QString PartituurkijkerModel::speelknoptekst() const {
    return speelt() ? u"Pauzeer"_s : u"Speel af"_s;
}

QString PartituurkijkerModel::speelknopsymbool() const {
    return speelt() ? u"pause.fill"_s : u"play.fill"_s;
}

// Drops the fraction and does not split off hours: 75.9 becomes 1:15 and 3600 becomes 60:00.
// Negative or undefined values become 0:00.
QString PartituurkijkerModel::tijd(double seconden) {
    const qint64 heel = seconden > 0 ? static_cast<qint64>(std::trunc(seconden)) : 0;
    return QString::asprintf("%lld:%02lld", heel / 60, heel % 60);
}

QString PartituurkijkerModel::tijdtekst() const {
    // A space instead of an empty text keeps the label at its line height.
    if (!m_speler || haaltOp() || m_speler->duur() <= 0)
        return u" "_s;
    return tijd(m_speler->positie()) + u" / "_s + tijd(m_speler->duur());
}

// Takes the model as a QPointer because the player may call it after the sheet has gone. A failed
// fetch gives nothing instead of an exception.
QCoro::Task<std::optional<QByteArray>>
PartituurkijkerModel::haalOpname(QPointer<PartituurkijkerModel> model) {
    if (!model)
        co_return std::nullopt;
    // A replay plays what is here: it was counted when it came.
    if (model->m_gehaald) {
        const std::optional<QByteArray> hier = model->m_gehaald;
        co_return hier;
    }
    const QPointer<Administratie> administratie = model->m_administratie;
    // A copy, so that nothing is read from the model while the fetch is under way.
    const Werk::Bestand bestand = model->m_keuze.bestand;
    if (!administratie)
        co_return std::nullopt;
    try {
        QCoro::Task<QByteArray> halen = administratie->haalBestandOp(bestand);
        QByteArray data = co_await halen;
        // Kept for the next play and for saving, if the model still exists; the player gets the
        // data either way.
        if (model)
            model->m_gehaald = data;
        co_return data;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<> PartituurkijkerModel::speel() {
    if (!toontSpeelknop() || !m_speler)
        co_return;
    const QPointer<Speler> speler = m_speler;
    const QPointer<PartituurkijkerModel> zelf(this);
    // The player receives a function, not the bytes, so fetching is left until it asks for them.
    QCoro::Task<> spelen = speler->speel(m_keuze.bestand.id, [zelf] { return haalOpname(zelf); });
    co_await spelen;
}

// A recording can be saved before it was fetched, since bewaar() fetches it itself. A score has to
// be in first.
bool PartituurkijkerModel::kanDownloaden() const {
    if (!toontDownload())
        return false;
    return isOpname() || m_gehaald.has_value();
}

QString PartituurkijkerModel::downloadhulp() {
    return u"Bewaar een kopie op je computer"_s;
}

QString PartituurkijkerModel::volledigSchermtekst() const {
    return m_schermvullend ? u"Verklein"_s : u"Volledig scherm"_s;
}

QString PartituurkijkerModel::volledigSchermsymbool() const {
    return m_schermvullend ? u"arrow.down.right.and.arrow.up.left"_s
                           : u"arrow.up.left.and.arrow.down.right"_s;
}

QString PartituurkijkerModel::volledigSchermhulp() const {
    return m_schermvullend ? u"Terug naar het gewone venster"_s : u"Het hele scherm voor de partituur"_s;
}

void PartituurkijkerModel::wisselSchermvullend() {
    if (!toontVolledigScherm())
        return;
    m_schermvullend = !m_schermvullend;
    emit gewijzigd();
}

QString PartituurkijkerModel::bewaarnaam() const {
    return Bestandstypen::veiligeNaam(m_keuze.bestand.naam);
}

// `pad` is taken by value because the coroutine still needs it after waiting. Bytes fetched here
// are not kept in m_gehaald, so a later play fetches them again.
QCoro::Task<> PartituurkijkerModel::bewaar(QString pad) {
    if (!kanDownloaden())
        co_return;
    const QPointer<PartituurkijkerModel> zelf(this);
    QByteArray data;
    if (m_gehaald) {
        data = *m_gehaald;
    } else {
        // Only an own recording that was not played comes here; saving is no traffic.
        const QPointer<Administratie> administratie = m_administratie;
        if (!administratie)
            co_return;
        try {
            QCoro::Task<QByteArray> halen =
                administratie->haalBestandOp(m_keuze.bestand, std::nullopt, false);
            data = co_await halen;
        } catch (...) {
            if (zelf)
                zelf->zetBewaarfout(Administratie::beschrijving(std::current_exception()));
            co_return;
        }
        if (!zelf)
            co_return;
    }
    QSaveFile bestand(pad);
    // QSaveFile writes to a temporary file and replaces the target only at commit(). After a
    // failed open, a short write or a failed commit, an existing file at `pad` stays as it was.
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(data) != data.size() || !bestand.commit())
        zetBewaarfout(bestand.errorString());
}

void PartituurkijkerModel::wisBewaarfout() {
    if (!m_bewaarfout)
        return;
    // Cleared before the signal: the sheet would otherwise find the error again and open a new
    // alert.
    m_bewaarfout.reset();
    emit gewijzigd();
}

void PartituurkijkerModel::zetFout(const QString& fout) {
    m_fout = fout;
    emit gewijzigd();
}

// Kept apart from m_fout, so a failed save brings an alert and leaves the score on screen.
void PartituurkijkerModel::zetBewaarfout(const QString& reden) {
    m_bewaarfout = u"Het bestand kon niet bewaard worden: "_s + reden;
    emit gewijzigd();
}
