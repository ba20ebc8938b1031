#pragma once

#include "Geluid/Speler.h"
#include "Kern/Lessen/Lesstuk.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Administratie;
class Bijlageblad;
class Bijlagevoorbeeld;
class Draaiwiel;
class LeerlingmateriaalschermModel;
class Materiaalrij;
class Placeholder;
class QLabel;
class QMenu;
class QMessageBox;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class VersleepbareKolom;
class Voorkeuren;
class Zoekpil;

// The screen "Leerlingmateriaal": the pupils with lesson material on the left, the shown pupil's
// drawings, attachments and recordings on the right under the notice that they go with the school
// year, each row with its menu.
class Leerlingmateriaalscherm : public QWidget {
    Q_OBJECT

public:
    // Without `speler` the computer's own plays the recordings.
    explicit Leerlingmateriaalscherm(Administratie& administratie, Voorkeuren* voorkeuren = nullptr,
                                     std::unique_ptr<Speler> speler = nullptr, QWidget* ouder = nullptr);
    ~Leerlingmateriaalscherm() override;

    LeerlingmateriaalschermModel& model() const { return *m_model; }
    VersleepbareKolom* leerlingkolom() const { return m_kolom; }
    QLabel* titel() const { return m_titel; }
    Draaiwiel* draaiwiel() const { return m_draaiwiel; }
    Zoekpil* zoek() const { return m_zoek; }
    QLabel* wisuitleg() const { return m_wisuitleg; }
    // Null while there are rows.
    Placeholder* leeg() const { return m_leeg; }
    const QList<Materiaalrij*>& rijen() const { return m_rijen; }
    // The menu of an item, built afresh: the coming lesson days are those of this moment.
    QMenu* maakMenu(const Lesstuk& stuk, QWidget* ouder);

protected:
    void hideEvent(QHideEvent* gebeurtenis) override;
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwLeerlingen();
    void bouwStukken();
    void toonVensters();
    void vulMenu(QMenu* menu, const Lesstuk& stuk);
    void downloaden(const Lesstuk& stuk);

    LeerlingmateriaalschermModel* m_model;
    VersleepbareKolom* m_kolom;
    QVBoxLayout* m_leerlingen;
    QLabel* m_titel;
    Draaiwiel* m_draaiwiel;
    Zoekpil* m_zoek;
    QLabel* m_wisuitleg;
    QStackedWidget* m_inhoud;
    QScrollArea* m_lijst;
    QWidget* m_kaart = nullptr;
    Placeholder* m_leeg = nullptr;
    QString m_leegtekst;
    QList<Materiaalrij*> m_rijen;
    QList<Lesstuk> m_getoond;
    QStringList m_ondertitels;
    QList<QLabel*> m_duren;
    QStringList m_leerlingvorm;
    QPointer<QMessageBox> m_melding;
    QPointer<Bijlagevoorbeeld> m_voorbeeld;
    QPointer<Bijlageblad> m_vergroot;
};
