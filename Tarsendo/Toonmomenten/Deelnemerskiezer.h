#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toondeelnemer.h"

#include <QDialog>
#include <QList>

class Administratie;
class DeelnemerskiezerModel;
class Filterpil;
class Pilknop;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class Verwijderingsvraag;
class Zoekpil;

// "Wie doet er mee aan …?", 540 × 640: the candidates of a recital as check boxes, with search,
// branch and grade filters and "Iedereen"/"Niemand" for what is shown. Every tick is stored at once;
// "Gereed" closes the sheet.
class Deelnemerskiezer : public QDialog {
    Q_OBJECT

public:
    Deelnemerskiezer(Administratie& administratie, const Activiteit& toonmoment, QWidget* ouder = nullptr);

    // Shown window-modal over `ouder`; gone once closed.
    static Deelnemerskiezer* open(Administratie& administratie, const Activiteit& toonmoment, QWidget* ouder);

    DeelnemerskiezerModel& model() const { return *m_model; }
    Zoekpil* zoekpil() const { return m_zoek; }
    Filterpil* vestigingfilter() const { return m_vestiging; }
    Filterpil* graadfilter() const { return m_graad; }
    Pilknop* iedereenknop() const { return m_iedereen; }
    Pilknop* niemandknop() const { return m_niemand; }
    QLabel* teltekst() const { return m_teltekst; }
    QLabel* deelnemerstekst() const { return m_deelnemers; }
    QList<QCheckBox*> vinkjes() const { return m_vinkjes; }
    Verwijderingsvraag* vraag() const { return m_vraag; }

private:
    void toon();
    void toonLijst();

    DeelnemerskiezerModel* m_model;
    Zoekpil* m_zoek;
    Filterpil* m_vestiging;
    Filterpil* m_graad;
    Pilknop* m_iedereen;
    Pilknop* m_niemand;
    QLabel* m_teltekst;
    QLabel* m_deelnemers;
    QLabel* m_leeg;
    QVBoxLayout* m_lijst;
    QList<Toondeelnemer> m_getoond;
    QList<QCheckBox*> m_vinkjes;
    Verwijderingsvraag* m_vraag;
};
