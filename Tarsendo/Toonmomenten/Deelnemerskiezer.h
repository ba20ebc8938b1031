#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toondeelnemer.h"

#include <QDialog>

class Administratie;
class DeelnemerskiezerModel;
class Filterpil;
class Keuzerijlijst;
class Pilknop;
class QLabel;
class Verwijderingsvraag;
class Zoekpil;

// "Wie doet er mee aan …?", 540 × 640: the candidates of a recital, each ticked while it takes part,
// in one list view however many there are, with search, branch and grade filters and
// "Iedereen"/"Niemand" for what is shown. Every tick is stored at once and reaches its own row;
// "Gereed" closes the sheet. The arrow down from the search goes into the list, where Space ticks.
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
    Keuzerijlijst* lijst() const { return m_lijst; }
    Verwijderingsvraag* vraag() const { return m_vraag; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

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
    Keuzerijlijst* m_lijst;
    Verwijderingsvraag* m_vraag;
};
