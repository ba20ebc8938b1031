/*
 * Puts the chooser widget in a dialog and connects the chooser model's signals to it: `sluit`
 * accepts the dialog, `bekijken` opens a viewer above it. The dialog's model has to be made first,
 * since it owns the chooser model that the widget shows.
 */
#include "Tarsendo/Repertoire/Programmakiesblad.h"

#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Repertoire/Werkdelenkiezer.h"
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Programmakiesblad::Programmakiesblad(Administratie& administratie, QString inschrijvingId,
                                     Programmakiesbladmodel::Programmabinding programma,
                                     Voorkeuren* voorkeuren, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"programmakiesblad"_s);
    setWindowTitle(u"Op het programma zetten"_s);
    m_model = new Programmakiesbladmodel(administratie, std::move(inschrijvingId), std::move(programma),
                                         voorkeuren, this);
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    m_kiezer = new Werkdelenkiezer(m_model->kiezer());
    lagen->addWidget(m_kiezer);
    resize(Werkdelenkiezer::breedte, Werkdelenkiezer::hoogte);

    Werkdelenkiezermodel& kiezer = m_model->kiezer();
    connect(&kiezer, &Werkdelenkiezermodel::sluit, this, &QDialog::accept);
    connect(&kiezer, &Werkdelenkiezermodel::bekijken, this,
            [this, &administratie](const Partituurkeuze& keuze) {
                // Guarded, because the viewer finishes at some later moment and the chooser model
                // may be gone by then. The model is told so that it knows the viewing has ended.
                QPointer<Werkdelenkiezermodel> model(&m_model->kiezer());
                QDialog* kijker = Partituurbladen::open(administratie, keuze, this);
                connect(kijker, &QDialog::finished, this, [model] {
                    if (model)
                        model->sluitKijken();
                });
            });
}

Programmakiesblad* Programmakiesblad::open(Administratie& administratie, QString inschrijvingId,
                                           Programmakiesbladmodel::Programmabinding programma,
                                           Voorkeuren* voorkeuren, QWidget* ouder) {
    auto* blad = new Programmakiesblad(administratie, std::move(inschrijvingId), std::move(programma),
                                       voorkeuren, ouder);
    // The returned pointer is good only until the sheet closes.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    // The static `open` hides the one without arguments in `QDialog`, so the base class has to be
    // named here.
    blad->QDialog::open();
    return blad;
}
