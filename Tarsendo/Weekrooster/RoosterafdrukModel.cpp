/*
 * Holds the state behind printing the timetable: whether the choice panel is open, the academy and
 * branch chosen in it, and the PDF that waits to be written. openKeuze() fills the choice from the
 * screen's filters, the kies functions change it, maak() renders it and bewaar() writes the
 * result. The lists, the count and the file name are worked out from the screen's store at each
 * call, so they need no updating here. Changes of the state are reported through gewijzigd, which
 * also passes on the screen's own signal.
 */
#include "Tarsendo/Weekrooster/RoosterafdrukModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Roosterafdruk.h"
#include "Tarsendo/Weekrooster/Roosterafdrukpagina.h"
#include "Tarsendo/Weekrooster/WeekroosterModel.h"

using namespace Qt::StringLiterals;

namespace {

// The pickers hand over texts; the empty one means none.
std::optional<QString> gekozenId(const QVariant& waarde) {
    const QString id = waarde.toString();
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

} // namespace

RoosterafdrukModel::RoosterafdrukModel(WeekroosterModel& scherm, QObject* ouder)
    : QObject(ouder), m_scherm(scherm) {
    // The count and the choices follow the store as well as the choice.
    connect(&scherm, &WeekroosterModel::gewijzigd, this, &RoosterafdrukModel::gewijzigd);
}

bool RoosterafdrukModel::knopActief() const {
    return !m_scherm.administratie().academies().isEmpty();
}

void RoosterafdrukModel::openKeuze() {
    const QList<Academie> academies = m_scherm.administratie().academies();
    // Every opening starts again from the filter, so a choice made in an earlier opening is not
    // kept.
    if (m_scherm.filter())
        m_keuze.academie = m_scherm.filter();
    else
        m_keuze.academie = academies.isEmpty() ? std::nullopt : std::optional(academies.first().id);
    // A branch filter counts only together with an academy filter. When the first academy is the
    // fallback, the choice covers all its branches.
    m_keuze.vestiging = m_scherm.filter() ? m_scherm.vestigingfilter() : std::nullopt;
    m_afdrukKiezen = true;
    emit gewijzigd();
}

void RoosterafdrukModel::sluitKeuze() {
    // Hiding the panel leads back here through the button's event filter. This check ends that
    // round and keeps a panel that is already closed from sending a second signal.
    if (!m_afdrukKiezen)
        return;
    m_afdrukKiezen = false;
    emit gewijzigd();
}

QList<Keuze> RoosterafdrukModel::academiekeuzes() const {
    QList<Keuze> keuzes;
    for (const Academie& academie : m_scherm.administratie().academies())
        keuzes.append({academie.naam, academie.id});
    return keuzes;
}

QVariant RoosterafdrukModel::academieselectie() const {
    return m_keuze.academie ? QVariant(*m_keuze.academie) : QVariant();
}

void RoosterafdrukModel::kiesAcademie(const QVariant& waarde) {
    m_keuze.academie = gekozenId(waarde);
    // The branch belonged to the previous academy, so it would not be among the new one's choices.
    m_keuze.vestiging.reset();
    emit gewijzigd();
}

QList<Keuze> RoosterafdrukModel::vestigingkeuzes() const {
    QList<Keuze> keuzes{{alleVestigingen, QString()}};
    for (const Academie::Vestiging& vestiging :
         Academiegegevens::vestigingenVanAcademie(m_scherm.administratie(), m_keuze.academie))
        keuzes.append({vestiging.naam, vestiging.id});
    return keuzes;
}

QVariant RoosterafdrukModel::vestigingselectie() const {
    // No branch gives the empty text, the value of the first entry in vestigingkeuzes(), so that
    // entry is the selected one.
    return m_keuze.vestiging.value_or(QString());
}

void RoosterafdrukModel::kiesVestiging(const QVariant& waarde) {
    m_keuze.vestiging = gekozenId(waarde);
    emit gewijzigd();
}

qint64 RoosterafdrukModel::aantalUren() const {
    return m_keuze.uren(m_scherm.administratie()).size();
}

QString RoosterafdrukModel::telling() const {
    const qint64 aantal = aantalUren();
    if (aantal == 0)
        return geenUren;
    if (aantal == 1)
        return u"1 lesuur"_s;
    return QString::number(aantal) + u" lesuren"_s;
}

void RoosterafdrukModel::maak() {
    // Set before either signal below, so the view hides the panel whether or not the PDF could be
    // made.
    m_afdrukKiezen = false;
    const Administratie& administratie = m_scherm.administratie();
    const Roosterafdruk afdruk =
        Roosterafdruk::maak(administratie, m_keuze.uren(administratie), m_keuze.naamtekst(administratie));
    if (const std::optional<QByteArray> pdf = Roosterafdrukpagina::alsPdf(afdruk)) {
        m_afdruk = Pdfbestand{*pdf};
        emit gewijzigd();
        return;
    }
    emit gewijzigd();
    m_scherm.zetMelding(mislukt);
}

QString RoosterafdrukModel::bestandsnaam() const {
    return m_keuze.bestandsnaam(m_scherm.administratie());
}

void RoosterafdrukModel::bewaar(const QString& pad) {
    // The PDF is taken out before the signal, so listeners already find none waiting while the
    // local copy is still there to be written.
    const std::optional<Pdfbestand> afdruk = std::exchange(m_afdruk, std::nullopt);
    emit gewijzigd();
    if (afdruk && !pad.isEmpty() && !afdruk->schrijf(pad))
        m_scherm.zetMelding(mislukt);
}
