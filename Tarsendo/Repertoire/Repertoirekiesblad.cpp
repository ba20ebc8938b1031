/*
 * Puts the work and part chooser in a dialog and joins it to the model that fills it. The
 * constructor makes that model first, since the chooser widget is built around the chooser model
 * held by it. From then on the chooser model drives the dialog: one signal accepts it, another
 * opens a score viewer on top and is answered once that viewer finishes.
 */
#include "Tarsendo/Repertoire/Repertoirekiesblad.h"

#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Repertoire/Repertoirekiesbladmodel.h"
#include "Tarsendo/Repertoire/Werkdelenkiezer.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Repertoirekiesblad::Repertoirekiesblad(Administratie& administratie, std::optional<Inschrijving> inschrijving,
                                       std::optional<Lesuur> groep, std::optional<Lesbinding> les,
                                       Voorkeuren* voorkeuren, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"repertoirekiesblad"_s);
    setWindowTitle(u"Op het repertoire zetten"_s);
    m_model = new Repertoirekiesbladmodel(administratie, std::move(inschrijving), std::move(groep),
                                          std::move(les), voorkeuren, this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_kiezer = new Werkdelenkiezer(m_model->kiezer());
    lagen->addWidget(m_kiezer);
    resize(Werkdelenkiezer::breedte, Werkdelenkiezer::hoogte);

    Werkdelenkiezermodel& kiezer = m_model->kiezer();
    connect(&kiezer, &Werkdelenkiezermodel::sluit, this, &QDialog::accept);
    // The store is captured by reference and so must outlive the sheet. The guarded pointer covers
    // a viewer that finishes after the chooser model is gone: it then reads null and the call is
    // skipped.
    connect(&kiezer, &Werkdelenkiezermodel::bekijken, this,
            [this, &administratie](const Partituurkeuze& keuze) {
                QPointer<Werkdelenkiezermodel> model(&m_model->kiezer());
                QDialog* kijker = Partituurbladen::open(administratie, keuze, this);
                connect(kijker, &QDialog::finished, this, [model] {
                    if (model)
                        model->sluitKijken();
                });
            });
}

Repertoirekiesblad* Repertoirekiesblad::open(Administratie& administratie,
                                             std::optional<Inschrijving> inschrijving,
                                             std::optional<Lesuur> groep, std::optional<Lesbinding> les,
                                             Voorkeuren* voorkeuren, QWidget* ouder) {
    auto* blad = new Repertoirekiesblad(administratie, std::move(inschrijving), std::move(groep),
                                        std::move(les), voorkeuren, ouder);
    // The returned pointer dangles once the sheet has closed, so a caller that keeps it needs a
    // guarded pointer.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // Qualified because the static open of this class hides the one of QDialog. It returns at
    // once, while the sheet is still showing.
    blad->QDialog::open();
    return blad;
}
