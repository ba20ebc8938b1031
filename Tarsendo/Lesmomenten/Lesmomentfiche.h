#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Administratie;
class Balkknop;
class Datumveld;
class Kiesveld;
class LesmomentficheModel;
class Lesmomentfichelijst;
class QLabel;
class QLineEdit;
class QScrollArea;
class Datumeditor;
class QVBoxLayout;
class Sleepvak;
class Vakvraag;
class VersleepbareKolom;
class Verwijderingsvraag;
class Voorkeuren;
struct Lesuur;

// The sheet of one lesson hour: a header (left out when embedded), the cards "Wanneer en waar" and
// "Wie erin zit", the pupils to drag in along the right edge and the bar at the foot. Every change is
// saved at once.
class Lesmomentfiche : public QWidget {
    Q_OBJECT

public:
    // `jaarplan` opens the year plan of a group hour; without one the button does nothing.
    Lesmomentfiche(Administratie& administratie, const QString& lesuurId, Voorkeuren* voorkeuren,
                   bool ingebed = false, std::function<void(const Lesuur&)> jaarplan = {},
                   QWidget* ouder = nullptr);

    LesmomentficheModel& model() const { return *m_model; }
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    Vakvraag& vakvraag() const { return *m_vakvraag; }
    QWidget* kop() const { return m_kop; }
    QWidget* wieErinZit() const { return m_wieKaart; }
    // What a drop of pupil ids on "Wie erin zit" does; whether the drop is taken.
    bool laatVallen(const QStringList& ids);
    // Whether a drag of pupils hovers over "Wie erin zit".
    bool wordtGemikt() const { return m_gemikt; }
    QLabel* botsinglabel() const { return m_botsing; }
    QLabel* meldinglabel() const { return m_melding; }
    QLineEdit* lokaalveld() const { return m_lokaal; }
    Datumeditor* beginveld() const { return m_begin; }
    Datumeditor* eindveld() const { return m_einde; }
    Lesmomentfichelijst* sleeplijst() const { return m_lijst; }
    VersleepbareKolom* sleepkolom() const { return m_kolom; }
    Balkknop* jaarplanknop() const { return m_jaarplanknop; }
    Balkknop* verwijderknop() const { return m_verwijderknop; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    QWidget* maakKop();
    QWidget* maakWanneerKaart();
    QWidget* maakWieKaart();
    void toon();
    void toonDeelnemers();

    LesmomentficheModel* m_model;
    Verwijderingsvraag* m_vraag;
    Vakvraag* m_vakvraag = nullptr;
    bool m_ingebed;
    QWidget* m_kop = nullptr;
    QLabel* m_titel = nullptr;
    QWidget* m_lossePil = nullptr;
    QLabel* m_plaats = nullptr;
    QLabel* m_botsing = nullptr;
    Kiesveld* m_dag = nullptr;
    Datumveld* m_datum = nullptr;
    Datumeditor* m_begin = nullptr;
    Datumeditor* m_einde = nullptr;
    QLabel* m_duur = nullptr;
    Kiesveld* m_vestiging = nullptr;
    QLineEdit* m_lokaal = nullptr;
    Kiesveld* m_vak = nullptr;
    QWidget* m_wieKaart = nullptr;
    QLabel* m_bezetting = nullptr;
    QVBoxLayout* m_deelnemers = nullptr;
    QLabel* m_melding = nullptr;
    QWidget* m_mikrand = nullptr;
    bool m_gemikt = false;
    Lesmomentfichelijst* m_lijst = nullptr;
    VersleepbareKolom* m_kolom = nullptr;
    // The cards' scroll area: what it shows keeps its width, the pupils column has the rest.
    QScrollArea* m_kaartrol = nullptr;
    void geefKolomRuimte();
    // The line of an hour without pupils, worded after whether the pupils column is shown.
    QPointer<QLabel> m_leeg;
    void zegLeeg();
    Balkknop* m_jaarplanknop = nullptr;
    Balkknop* m_verwijderknop = nullptr;
};
