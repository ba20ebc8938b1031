// The column step of the pupil import: which file column holds which field, and the checks on it.
#include "Tarsendo/Importeren/ImportschermModel.h"

#include "Kern/Leerlingen/Leerlingimport.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first `aantal` characters as a reader counts them: an accent or emoji is one.
QString eersteTekens(const QString& tekst, int aantal) {
    // Boundaries are offsets in UTF-16 units, so cutting at one never splits a surrogate pair or
    // parts a letter from its combining accent.
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    qsizetype eind = 0;
    for (int i = 0; i < aantal; ++i) {
        const qsizetype volgende = grenzen.toNextBoundary();
        // No boundary left means the text is shorter than asked: "Piet" with 30 passes offsets 1
        // to 4, then gets -1 and is returned whole.
        if (volgende < 0)
            return tekst;
        eind = volgende;
    }
    return tekst.left(eind);
}

QString enkelOfMeer(qsizetype aantal, const QString& een, const QString& meer) {
    return aantal == 1 ? een : meer;
}

} // namespace

// Rows may differ in length, so the widest decides, the header row included; 0 without rows. Code
// that indexes a row by column must still check that row's own size.
qsizetype ImportschermModel::aantalKolommen() const {
    qsizetype breedste = 0;
    for (const QStringList& rij : m_raster)
        breedste = std::max(breedste, rij.size());
    return breedste;
}

// An index outside the fields counts as not missing, and so does an optional field without a
// column.
bool ImportschermModel::ontbreekt(qsizetype veld) const {
    const QList<Leerlingimport::Kolomveld>& velden = Leerlingimport::kolommen();
    return veld >= 0 && veld < velden.size() && velden.at(veld).verplicht && gekozenKolom(veld) < 0;
}

// Prefers the header cell, then the first filled cell among the data rows. None when the whole
// column is empty.
std::optional<QString> ImportschermModel::kolomvoorbeeld(qsizetype kolom) const {
    if (kolom < 0)
        return std::nullopt;
    if (m_kopregel && !m_raster.isEmpty() && kolom < m_raster.first().size() &&
        !m_raster.first().at(kolom).isEmpty())
        return m_raster.first().at(kolom);
    for (const QStringList& rij : gegevensrijen())
        if (kolom < rij.size() && !rij.at(kolom).isEmpty())
            return rij.at(kolom);
    return std::nullopt;
}

// Columns are counted from 0 inside and from 1 on screen: column 2 headed "Naam" reads "Kolom 3:
// Naam".
QString ImportschermModel::kolomkeuzenaam(qsizetype kolom) const {
    QString naam = u"Kolom "_s + QString::number(kolom + 1);
    if (const std::optional<QString> voorbeeld = kolomvoorbeeld(kolom))
        naam += u": "_s + eersteTekens(*voorbeeld, 30);
    return naam;
}

// Gives -1 for every case without a column, an unknown field included, so callers need only test
// for below 0.
qsizetype ImportschermModel::gekozenKolom(qsizetype veld) const {
    if (veld < 0 || veld >= m_toewijzing.size())
        return -1;
    return std::max<qsizetype>(m_toewijzing.at(veld), -1);
}

// A negative column empties the field. With [0, 2, -1], giving column 2 to field 2 first frees
// field 1 and ends as [0, -1, 2]. Freeing comes before setting, so picking the column a field
// already has leaves it in place.
void ImportschermModel::kiesKolom(qsizetype kolom, qsizetype veld) {
    if (veld < 0 || veld >= m_toewijzing.size())
        return;
    // One column serves one field: the field that held it lets go.
    if (kolom >= 0)
        if (const qsizetype vorige = m_toewijzing.indexOf(kolom); vorige >= 0)
            m_toewijzing[vorige] = -1;
    m_toewijzing[veld] = kolom >= 0 ? kolom : -1;
    herbereken();
    meld();
}

// Unlike stelToewijzingIn this keeps the columns already chosen and fills only the gaps. A list of
// the wrong length is replaced by one without any column.
void ImportschermModel::vulToewijzingAan() {
    if (m_raster.isEmpty())
        return;
    const QList<Leerlingimport::Kolomveld>& velden = Leerlingimport::kolommen();
    if (m_toewijzing.size() != velden.size())
        m_toewijzing = QList<qsizetype>(velden.size(), -1);
    const QList<qsizetype> voorstel = Leerlingimport::voorgesteldeToewijzing(m_raster.first(), velden);
    // A proposed column that is already in use is passed over. With [1, -1] and proposal [0, 1],
    // field 0 keeps column 1 and field 1 stays empty.
    for (qsizetype i = 0; i < velden.size() && i < voorstel.size(); ++i)
        if (m_toewijzing.at(i) < 0 && voorstel.at(i) >= 0 && !m_toewijzing.contains(voorstel.at(i)))
            m_toewijzing[i] = voorstel.at(i);
}

// Switching off leaves the assignment alone; the first row then simply counts as data.
void ImportschermModel::zetKopregel(bool kopregel) {
    if (m_kopregel == kopregel)
        return;
    m_kopregel = kopregel;
    if (kopregel)
        vulToewijzingAan();
    herbereken();
    meld();
}

QString ImportschermModel::telregel() const {
    const qsizetype rijen = gegevensrijen().size();
    const qsizetype kolommen = aantalKolommen();
    return QString::number(rijen) + u' ' + enkelOfMeer(rijen, u"rij"_s, u"rijen"_s) + u", "_s +
           QString::number(kolommen) + u' ' + enkelOfMeer(kolommen, u"kolom"_s, u"kolommen"_s);
}

// These lines only inform. Whether the step may go on is decided by kanNaarVoorbeeld, so rows
// without an academy, for instance, do not hold it up.
QStringList ImportschermModel::meldingen() const {
    QStringList uit;
    if (const std::optional<QString> open = aanhalingstekenmelding())
        uit.append(*open);
    if (gegevensrijen().isEmpty())
        uit.append(u"Geen gegevensrijen gevonden. Staat de kopregel misschien aangevinkt terwijl er alleen "
                   u"titels zijn?"_s);

    const QList<Leerlingimport::Kolomveld>& velden = Leerlingimport::kolommen();
    QStringList ontbrekend;
    for (qsizetype i = 0; i < velden.size(); ++i)
        if (ontbreekt(i))
            ontbrekend.append(velden.at(i).sleutel);
    if (!ontbrekend.isEmpty())
        uit.append(u"Wijs nog een kolom toe aan: "_s + ontbrekend.join(u", "_s) + u'.');

    if (const qsizetype n = m_resultaat.zonderAcademie; n > 0)
        uit.append(QString::number(n) + u' ' + enkelOfMeer(n, u"rij heeft"_s, u"rijen hebben"_s) +
                   u" geen academie en "_s + enkelOfMeer(n, u"gaat"_s, u"gaan"_s) + u" er niet in."_s);

    // By code point after composition, case counting: no locale decides the order.
    QList<std::pair<QString, qsizetype>> onbekend;
    for (auto it = m_resultaat.onbekendeAcademies.cbegin(); it != m_resultaat.onbekendeAcademies.cend(); ++it)
        onbekend.append({it.key(), it.value()});
    // Composition serves the comparison only; the message shows the name as the key holds it. "Z"
    // (U+005A) comes before "a" (U+0061), and "é" (U+00E9) after "z". Names equal after
    // composition keep the order of the map.
    std::stable_sort(onbekend.begin(), onbekend.end(), [](const auto& a, const auto& b) {
        const QList<uint> x = a.first.normalized(QString::NormalizationForm_C).toUcs4();
        const QList<uint> y = b.first.normalized(QString::NormalizationForm_C).toUcs4();
        return std::lexicographical_compare(x.cbegin(), x.cend(), y.cbegin(), y.cend());
    });
    for (const auto& [naam, n] : onbekend)
        uit.append(u"Academie \u2018"_s + naam + u"\u2019 bestaat niet \u2014 "_s + QString::number(n) +
                   u' ' + enkelOfMeer(n, u"rij gaat"_s, u"rijen gaan"_s) +
                   u" er niet in. Kijk de schrijfwijze na: de volledige naam of de afkorting."_s);

    if (const qsizetype n = m_resultaat.dubbels.size(); n > 0)
        uit.append(QString::number(n) + u' ' + enkelOfMeer(n, u"rij wordt"_s, u"rijen worden"_s) +
                   u" overgeslagen: "_s + enkelOfMeer(n, u"die bestaat al"_s, u"die bestaan al"_s) +
                   u" of "_s + enkelOfMeer(n, u"komt"_s, u"komen"_s) + u" meermaals voor."_s);
    return uit;
}
