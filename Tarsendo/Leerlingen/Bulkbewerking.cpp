/*
 * Builds the sheet that edits several pupils at once, with one tickable row per field, and keeps
 * it in step with its model. Rows and menus pass input on to the model; its change signal runs
 * toon, which writes the whole state back into the widgets. Aanvinkregel::zetAan reports nothing,
 * so writing back the ticks does not start another round. When the model asks for another subject,
 * toon also opens a separate picker.
 */
#include "Tarsendo/Leerlingen/Bulkbewerking.h"

#include "Tarsendo/Instellingen/Vakkenkiezer.h"
#include "Tarsendo/Leerlingen/Aanvinkregel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Regelmenu.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Bulkbewerking::Bulkbewerking(Administratie& administratie, QStringList leerlingIds,
                             std::function<void(qint64)> klaar, QWidget* ouder)
    : Bulkblad(u"bulkbewerking"_s, BulkbewerkingModel::titel, ouder)
    , m_model(new BulkbewerkingModel(administratie, std::move(leerlingIds), std::move(klaar), this)) {
    QVBoxLayout* inhoud = this->inhoud();
    m_telling = regeltekst(m_model->tellingtekst(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    inhoud->addWidget(m_telling);

    m_waarschuwing = symboolregel(u"exclamationmark.triangle"_s, Palet::oranje(), m_waarschuwingstekst);
    m_waarschuwing->setObjectName(u"waarschuwing"_s);
    inhoud->addWidget(m_waarschuwing);

    Blokkaart* kaart = wijzigingskaart();
    auto* regels = new QVBoxLayout;
    regels->setContentsMargins(0, 0, 0, 0);
    regels->setSpacing(0);
    bool eerste = true;
    for (const BulkbewerkingModel::Regel& r : BulkbewerkingModel::regels()) {
        // The enum value is the index into both arrays, here and in toon, so the fields' values
        // must stay within their size.
        const int i = static_cast<int>(r.veld);
        m_menus[i] = new Regelmenu(m_model->keuzes(r.veld), m_model->waarde(r.veld));
        m_regels[i] = new Aanvinkregel(r.label, m_menus[i], eerste);
        eerste = false;
        regels->addWidget(m_regels[i]);
        connect(m_regels[i], &Aanvinkregel::omgezet, m_model,
                [this, veld = r.veld](bool aan) { m_model->zetWijzigt(veld, aan); });
        connect(m_menus[i], &Regelmenu::gekozen, m_model, [this, veld = r.veld](const QVariant& waarde) {
            // The subject goes through its own call because its menu also holds the picker's
            // entry, which is no subject to store.
            if (veld == Veld::instrument)
                m_model->kiesVak(waarde.toString());
            else
                m_model->zetWaarde(veld, waarde.toString());
            toon(); // the subject row shows the subject again, not the picker's entry
        });
    }
    kaart->kolom()->addLayout(regels);
    kaart->kolom()->addWidget(regeltekst(BulkbewerkingModel::voetnoot, Palet::secundair()));
    inhoud->addWidget(kaart);
    sluitAf();

    connect(m_model, &BulkbewerkingModel::gewijzigd, this, &Bulkbewerking::toon);
    toon();
    maatBij();
}

Bulkbewerking* Bulkbewerking::open(Administratie& administratie, QStringList leerlingIds,
                                   std::function<void(qint64)> klaar, QWidget* ouder) {
    auto* blad = new Bulkbewerking(administratie, std::move(leerlingIds), std::move(klaar), ouder);
    openModaal(blad);
    return blad;
}

void Bulkbewerking::toon() {
    m_telling->setText(m_model->tellingtekst());
    const std::optional<QString> waarschuwing = m_model->waarschuwing();
    if (waarschuwing)
        m_waarschuwingstekst->setText(*waarschuwing);
    // isVisibleTo, as isVisible is false for every child until the sheet itself is shown. The
    // sheet is measured again only when the warning comes or goes.
    if (m_waarschuwing->isVisibleTo(this) != waarschuwing.has_value()) {
        m_waarschuwing->setVisible(waarschuwing.has_value());
        maatBij();
    }
    for (const BulkbewerkingModel::Regel& r : BulkbewerkingModel::regels()) {
        const int i = static_cast<int>(r.veld);
        m_regels[i]->zetAan(m_model->wijzigt(r.veld));
        m_menus[i]->zetKeuzes(m_model->keuzes(r.veld));
        m_menus[i]->zetSelectie(m_model->waarde(r.veld));
    }
    toepasknop()->setEnabled(m_model->kanToepassen());
    // toon runs at each change, also while the picker is open; the flag keeps a second one from
    // opening.
    if (m_model->anderVak() && !m_kiezerOpen)
        openKiezer();
}

void Bulkbewerking::openKiezer() {
    const std::optional<QString> academieId = m_model->kiezerAcademieId();
    if (!academieId) {
        m_model->sluitKiezer();
        return;
    }
    m_kiezerOpen = true;
    // The callback holds a guarded pointer, which turns null when the model is destroyed with the
    // sheet; a choice made after that does nothing.
    QPointer<BulkbewerkingModel> model(m_model);
    Vakkenkiezer* kiezer = Vakkenkiezer::open(
        m_model->administratie(), *academieId,
        [model](const QString& naam) {
            if (model)
                model->kiesAnderVak(naam);
        },
        560, this);
    connect(kiezer, &QDialog::finished, this, [this] {
        // finished comes after accept and reject alike. The flag is lowered first, so a toon set
        // off by sluitKiezer finds the picker closed.
        m_kiezerOpen = false;
        m_model->sluitKiezer();
    });
}

bool Bulkbewerking::voerUit() {
    return m_model->pasToe();
}
