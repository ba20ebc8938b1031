/*
 * Turns a click on the pill into a list of pupils and a choice into the portal preview. The static
 * open() builds the list from a fresh OuderportaalkiezerModel and can serve another button too;
 * for the pill itself the choice returns to kies().
 */
#include "Tarsendo/Ouderportaal/Ouderportaalkiezer.h"

#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"
#include "Tarsendo/Ouderportaal/Ouderportaalblad.h"

using namespace Qt::StringLiterals;

Ouderportaalkiezer::Ouderportaalkiezer(Administratie& administratie, std::optional<QStringList> leerlingIds,
                                       const QString& opschrift, const QString& symbool, Kies kies,
                                       QWidget* ouder)
    : Pilknop(opschrift, symbool, {.gevuld = true}, ouder)
    , m_administratie(administratie)
    , m_leerlingIds(std::move(leerlingIds))
    , m_kies(std::move(kies)) {
    setObjectName(u"ouderportaalkiezer"_s);
    setToolTip(platteTip(OuderportaalkiezerModel::hulp));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A click while the list is open closes it. The QPointer turns null once the list is
        // destroyed, so the next click opens a new one.
        if (m_lijst) {
            m_lijst->close();
            return;
        }
        // The list's callback can be called after the pill is gone, for example when the screen
        // under it is rebuilt.
        QPointer<Ouderportaalkiezer> zelf(this);
        m_lijst = open(
            m_administratie, m_leerlingIds,
            [zelf](const QString& id) {
                if (zelf)
                    zelf->kies(id);
            },
            this);
    });
}

Zoekkeuzelijst* Ouderportaalkiezer::open(Administratie& administratie, std::optional<QStringList> leerlingIds,
                                         Kies kies, QWidget* knop) {
    QList<Keuze> keuzes;
    // The empty search takes in every candidate, as the list does its own searching afterwards.
    // The pair is turned round: the name comes first as the label, the id second as the value.
    for (const auto& [id, naam] : OuderportaalkiezerModel(administratie, std::move(leerlingIds)).treffers({}))
        keuzes.append({naam, id});
    return Zoekkeuzelijst::toon(
        std::move(keuzes), {}, Zoekkeuzelijst::zoekLeerling, Zoekkeuzelijst::niemand,
        [kies = std::move(kies)](const QVariant& waarde) {
            if (kies)
                kies(waarde.toString());
        },
        knop);
}

void Ouderportaalkiezer::zetLeerlingen(std::optional<QStringList> leerlingIds) {
    // A list that is already open keeps its entries; the new ids count from the next opening.
    m_leerlingIds = std::move(leerlingIds);
}

QStringList Ouderportaalkiezer::namen(const QString& zoek) const {
    QStringList namen;
    for (const auto& [id, naam] : OuderportaalkiezerModel(m_administratie, m_leerlingIds).treffers(zoek))
        namen.append(naam);
    return namen;
}

void Ouderportaalkiezer::kies(const QString& leerlingId) {
    // A given callback replaces the preview sheet, it does not run beside it.
    if (m_kies)
        m_kies(leerlingId);
    else
        Ouderportaalblad::open(m_administratie, leerlingId, this);
}

Zoekkeuzelijst* Ouderportaalkiezer::lijst() const {
    return m_lijst;
}
