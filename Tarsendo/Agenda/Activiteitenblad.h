#pragma once

#include "Tarsendo/Agenda/ActiviteitenbladModel.h"

#include <QDialog>

class Bladknop;
class Bladkop;
class Datumveld;
class Formregel;
class Kiesveld;
class Optioneeldatumveld;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

// The sheet that adds a calendar activity or changes one: the cards "Wat", "Wanneer", "Waar" and
// "Notitie" between its head and foot, 580 wide and as high as the window leaves (420 to 900). Return
// is the primary button, Escape "Annuleer".
class Activiteitenblad : public QDialog {
    Q_OBJECT

public:
    // Opens the sheet in front of `ouder`; the record goes to `bewaar`, the sheet closes itself.
    static Activiteitenblad* open(Administratie& administratie, std::optional<Activiteit> bestaande,
                                  Activiteit::Soort nieuweSoort, bool voorToonmomenten,
                                  ActiviteitenbladModel::Bewaar bewaar, QWidget* ouder);

    Activiteitenblad(Administratie& administratie, std::optional<Activiteit> bestaande,
                     Activiteit::Soort nieuweSoort, bool voorToonmomenten,
                     ActiviteitenbladModel::Bewaar bewaar, QWidget* ouder = nullptr);

    static constexpr int breedte = 580;
    static int hoogte(std::optional<int> beschikbaar);

    ActiviteitenbladModel& model() const { return *m_model; }
    Bladkop* kop() const { return m_kop; }
    // The four cards, by their title.
    QWidget* kaart(const QString& titel) const;
    QLineEdit* titelveld() const { return m_titel; }
    QCheckBox* heleDagvinkje() const { return m_heleDag; }
    QCheckBox* herinneringvinkje() const { return m_herinnering; }
    Formregel* eindrij() const { return m_eindrij; }
    QLabel* watregel() const { return m_watregel; }
    QWidget* eindeVoorBeginregel() const { return m_eindeVoorBegin; }
    // The boxes of the lesson-free row.
    const QList<QCheckBox*>& lesvrijvinkjes() const { return m_lesvrijvakken; }
    Bladknop* bewaarknop() const { return m_bewaarknop; }
    Bladknop* annuleerknop() const { return m_annuleer; }

private:
    QWidget* watkaart();
    QWidget* wanneerkaart();
    QWidget* waarkaart();
    QWidget* notitiekaart();
    void werkBij();
    void toonLesvrij();
    void pasNotitieAan();
    void bewaar();

    ActiviteitenbladModel* m_model;
    Bladkop* m_kop = nullptr;
    QList<QWidget*> m_kaarten;
    QVBoxLayout* m_watkolom = nullptr;
    QWidget* m_watkop = nullptr;
    QString m_watsymbool;
    Kiesveld* m_soort = nullptr;
    QLineEdit* m_titel = nullptr;
    Formregel* m_programmarij = nullptr;
    QCheckBox* m_programma = nullptr;
    Kiesveld* m_agenda = nullptr;
    QLabel* m_watregel = nullptr;

    QVBoxLayout* m_wanneerrijen = nullptr;
    Formregel* m_datumVolgtRij = nullptr;
    QCheckBox* m_datumVolgt = nullptr;
    Formregel* m_datumrij = nullptr;
    bool m_datumEerste = false;
    Datumveld* m_datum = nullptr;
    Formregel* m_vanrij = nullptr;
    Datumveld* m_van = nullptr;
    Formregel* m_heleDagrij = nullptr;
    QCheckBox* m_heleDag = nullptr;
    Formregel* m_eindrij = nullptr;
    Optioneeldatumveld* m_eindeDag = nullptr;
    Optioneeldatumveld* m_eindeTijd = nullptr;
    Formregel* m_lesvrijrij = nullptr;
    QWidget* m_lesvrij = nullptr;
    QList<QCheckBox*> m_lesvrijvakken;
    QString m_lesvrijvorm; // what the lesson-free row shows, to rebuild it only when that changes
    Formregel* m_herinneringrij = nullptr;
    QCheckBox* m_herinnering = nullptr;
    Datumveld* m_herinnerOp = nullptr;
    QWidget* m_eindeVoorBegin = nullptr;
    QLabel* m_schooljaar = nullptr;

    Formregel* m_inspeelrij = nullptr;
    QLineEdit* m_plaats = nullptr;
    QLineEdit* m_inspeellokaal = nullptr;
    Kiesveld* m_academie = nullptr;

    QPlainTextEdit* m_notitie = nullptr;
    QCheckBox* m_notitieThuis = nullptr;
    QLabel* m_notitieregel = nullptr;

    Bladknop* m_annuleer = nullptr;
    Bladknop* m_bewaarknop = nullptr;
};
