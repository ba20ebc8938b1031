#include "Tarsendo/Jaarplannen/Jaarplanblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladkop.h"
#include "Tarsendo/Jaarplannen/Jaarplankiezer.h"
#include "Tarsendo/Jaarplannen/JaarplankopModel.h"
#include "Tarsendo/Jaarplannen/Jaarplanrepertoire.h"
#include "Tarsendo/Jaarplannen/Sjabloonbewaren.h"
#include "Tarsendo/Jaarplannen/Sjabloonimport.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

Jaarplanblad::Jaarplanblad(JaarplanbladModel* model, QWidget* ouder)
    : Jaarplanbladbasis(model, ouder), m_model(model) {
    QWidget* kop = bouwKop();
    auto* vanzelf =
        tekstlabel(u"Bewaart vanzelf"_s, Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair());
    vanzelf->setObjectName(u"bewaartVanzelf"_s);
    bouwKader({u"Jaarplanblad"_s, kop, u"jaarplan"_s, [m = m_model] { m->sjabloonOvernemen(); },
               [this] {
                   m_repertoire = new Jaarplanrepertoire(*m_model);
                   return m_repertoire;
               },
               u"Wat niet in een lijstje past"_s, new Bladvoet({}, {vanzelf})});
}

QWidget* Jaarplanblad::bouwKop() {
    auto* koprij = new QWidget;
    auto* kopLagen = new QHBoxLayout(koprij);
    kopLagen->setContentsMargins(20, 18, 20, 12);
    kopLagen->setSpacing(10);
    m_kopmodel = new JaarplankopModel(*m_model, this);
    m_kop = new Jaarplanbladkop(*m_kopmodel);
    kopLagen->addWidget(m_kop, 1);
    if (m_model->kies()) {
        // The picker's action finishes the open item before the host moves on.
        // Its entries are made when it opens, before the popover that shows them.
        auto* kiezer = new JaarplankiezerModel({}, m_model->inschrijving().id,
                                               [m = m_model](const QString& id) { m->kiesNaAfwerken(id); });
        m_keuzesOud = true;
        connect(kiezer, &JaarplankiezerModel::gewijzigd, this, [this, kiezer] {
            if (kiezer->open() && std::exchange(m_keuzesOud, false))
                kiezer->zetKeuzes(m_kopmodel->keuzes());
        });
        m_kiezer = new Jaarplankiezer(m_model->administratie(), kiezer);
        m_kop->voegToe(m_kiezer);
    }
    return koprij;
}

void Jaarplanblad::werkEigenBij() {
    // The picker's entries count every pupil: made while it is open, and when it opens.
    if (m_kiezer && m_kiezer->model().open())
        m_kiezer->model().zetKeuzes(m_kopmodel->keuzes());
    else
        m_keuzesOud = true;
}

void Jaarplanblad::toonEigenPresentaties() {
    Administratie& a = m_model->administratie();
    // Whoever asked for a template sheet, what is typed in the open item goes into the plan first.
    if (!m_sjabloonblad && (m_model->sjabloonImporteren() || m_model->sjabloonBewaren()))
        m_model->rondBewerkingAf();
    // The sheets find the plan by its owner's id: the enrolment's, or the group hour's.
    if (!m_sjabloonblad && m_model->sjabloonImporteren()) {
        m_sjabloonblad = Sjabloonkader::open<Sjabloonimport>(a, m_model->actueleInschrijving().id, this);
        connect(m_sjabloonblad, &QDialog::finished, this, [this] { m_model->zetSjabloonImporteren(false); });
    } else if (!m_sjabloonblad && m_model->sjabloonBewaren()) {
        m_sjabloonblad = Sjabloonkader::open<Sjabloonbewaren>(a, m_model->actueleInschrijving().id, this);
        connect(m_sjabloonblad, &QDialog::finished, this, [this] { m_model->zetSjabloonBewaren(false); });
    }
    if (!m_werkblad && m_model->werkKiezen()) {
        // A pupil's plan chooses for its own enrolment, a group's for the hour.
        const std::optional<Inschrijving> inschrijving =
            m_model->groep() ? std::nullopt : std::optional(m_model->inschrijving());
        m_werkblad =
            Repertoirekiesblad::open(a, inschrijving, m_model->groep(), std::nullopt, &a.voorkeuren(), this);
        connect(m_werkblad, &QDialog::finished, this, [this] { m_model->zetWerkKiezen(false); });
    }
    if (!m_overnamevraag && m_model->vorigJaar()) {
        const Inschrijving vorig = *m_model->vorigJaar();
        m_overnamevraag = Vraagvenster::maak(this, JaarplankopModel::overnametitel(vorig),
                                             JaarplankopModel::overnameuitleg(vorig));
        m_overnamevraag->setObjectName(u"overnamevraag"_s);
        QPushButton* neem = Vraagvenster::knop(m_overnamevraag, u"Neem over"_s, QMessageBox::AcceptRole);
        Vraagvenster::knop(m_overnamevraag, u"Annuleer"_s, QMessageBox::RejectRole);
        connect(m_overnamevraag, &QDialog::finished, this, [this, neem, vorig] {
            const bool over = m_overnamevraag && m_overnamevraag->clickedButton() == neem;
            // Cleared however it closes; the teacher can look again.
            m_model->zetVorigJaar(std::nullopt);
            if (over)
                m_kopmodel->neemVorigJaarOver(vorig);
        });
        m_overnamevraag->open();
    }
}
