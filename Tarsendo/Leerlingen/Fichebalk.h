#pragma once

#include <QFrame>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class Balkknop;
class FichebalkModel;
class LeerlingficheModel;
class Ouderportaalknop;
class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLabel;

class Verwijderingsvraag;

// The action bar pinned to the foot of a pupil's record: year plan, parent-portal preview, enrol
// buttons, "Bewaart vanzelf", archive or restore, delete. Its questions open window-modal over the
// record, one per field of the model.
class Fichebalk : public QWidget {
    Q_OBJECT

public:
    explicit Fichebalk(LeerlingficheModel& fiche, QWidget* ouder = nullptr);
    ~Fichebalk() override;

    FichebalkModel& model() const { return *m_model; }
    // Hidden without an enrolment in the shown year.
    Balkknop* jaarplanknop() const { return m_jaarplan; }
    // Open while the model chooses a year plan.
    QFrame* jaarplankeuze() const { return m_keuze; }
    Ouderportaalknop* ouderportaalknop() const { return m_ouderportaal; }
    const QList<Balkknop*>& inschrijfknoppen() const { return m_inschrijfknoppen; }
    QLabel* bewaartVanzelf() const { return m_vanzelf; }
    Balkknop* archiveerknop() const { return m_archiveer; }
    Balkknop* terugzetknop() const { return m_terugzetten; }
    Balkknop* verwijderknop() const { return m_verwijder; }
    // What is open over the record now, if anything.
    QMessageBox* vraagvenster() const { return m_venster; }
    Verwijderingsvraag& verwijderingsvraag() const { return *m_verwijderingsvraag; }
    QDialog* lesmomentkiezer() const { return m_kiezer; }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* gebeurtenis) override;

private:
    enum class Vraag { geen, inschrijven, archiveren, lesmomenten };

    void schikRijen();
    void toon();
    void toonInschrijfknoppen();
    void toonVragen();
    void toonJaarplankeuze();
    void openVraag(Vraag vraag);
    void sluitVenster();

    // Before the model: its construction already sends the bar events.
    QBoxLayout* m_rij = nullptr;
    QWidget* m_links = nullptr;
    QWidget* m_rechts = nullptr;
    FichebalkModel* m_model;
    Balkknop* m_jaarplan;
    Ouderportaalknop* m_ouderportaal;
    QHBoxLayout* m_inschrijfrij;
    QList<Balkknop*> m_inschrijfknoppen;
    QLabel* m_vanzelf;
    Balkknop* m_archiveer;
    Balkknop* m_terugzetten;
    Balkknop* m_verwijder;
    Verwijderingsvraag* m_verwijderingsvraag;
    QPointer<QFrame> m_keuze;
    QPointer<QMessageBox> m_venster;
    Vraag m_getoond = Vraag::geen;
    QPointer<QDialog> m_kiezer;
};
