#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class Administratie;
class Fichevoorraad;
class HoofdSchermModel;
class Inschrijvingenblok;
class Kaartkolommen;
class Repertoireoverzicht;
class VersleepbareKolom;
class Verwijderingsvraag;
class Voorkeuren;
class Werkplek;

// The record of one pupil in the main window's detail column: a fixed header, the cards in a
// scrolling column (personal data, note, contacts, characteristics, enrolments, repertoire,
// recitals), the action bar pinned below, and on the right the optional column of lesson hours or
// the library to drag from. Every edit goes into one working copy that saves itself.
class Leerlingfiche : public QWidget {
    Q_OBJECT

public:
    Leerlingfiche(Administratie& administratie, const Leerling& leerling, LeerlingficheModel::Acties acties,
                  Voorkeuren* voorkeuren, Werkplek* werkplek, QWidget* ouder = nullptr,
                  const Klok& klok = Klok::systeem(), Wekker& wekker = Wekker::systeem());
    ~Leerlingfiche() override;

    // The record of the window's one chosen pupil, bound to the window: its navigation, the school
    // year it shows, and its toolbar item while it is there. The window's detail key is the pupil id.
    static QWidget* inVenster(Administratie& administratie, HoofdSchermModel& venster,
                              const QString& leerlingId, Voorkeuren* voorkeuren, Werkplek* werkplek);

    LeerlingficheModel& model() const { return *m_model; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    QWidget* kop() const { return m_kop; }
    QWidget* balk() const { return m_balk; }
    // The padded column of cards, whose inner width decides the card columns.
    QWidget* kaartvlak() const { return m_kaartvlak; }
    Kaartkolommen* kaartkolommen() const { return m_kolommen; }
    QWidget* archiefmelding() const { return m_archief; }
    Inschrijvingenblok* inschrijvingen() const { return m_inschrijvingen; }
    Repertoireoverzicht* repertoire() const { return m_repertoire; }
    VersleepbareKolom* rechterkolom() const { return m_rechts; }
    Fichevoorraad* voorraad() const { return m_voorraad; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void toon();
    // Slides the right column in from or out to the trailing edge once the record is on screen.
    void schuifRechterkolom(bool zichtbaar);
    void nieuwKenmerk();

    LeerlingficheModel* m_model;
    Verwijderingsvraag* m_vraag;
    QWidget* m_kop;
    QWidget* m_balk;
    QWidget* m_kaartvlak;
    Kaartkolommen* m_kolommen;
    QWidget* m_archief;
    Inschrijvingenblok* m_inschrijvingen;
    Repertoireoverzicht* m_repertoire;
    VersleepbareKolom* m_rechts;
    Fichevoorraad* m_voorraad;
    QPointer<QVariantAnimation> m_schuif;
    bool m_rechtsZichtbaar = false;
    bool m_gevolgd = false;
};
