#pragma once

#include "Tarsendo/Agenda/AgendabeheerModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include <optional>

class Administratie;
class Blokkaart;
class Draaiwiel;
class Formregel;
class Kleurkeuze;
class Pilknop;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class Verwijderingsvraag;

// The sheet "Agenda's", window-modal, 780 wide: the cards "Gevolgd" (only while calendars are
// followed), "Eigen agenda's" and "Een agenda volgen"; the foot turns while the calendars are being
// refreshed. It opens afresh each time, and is gone once closed.
class Agendabeheer : public QDialog {
    Q_OBJECT

public:
    Agendabeheer(Administratie& administratie, QWidget* ouder = nullptr);
    // Rows still saving a typed name as they go must not reach a sheet half gone.
    ~Agendabeheer() override;

    // Made over `ouder` and opened; it deletes itself once closed.
    static Agendabeheer* open(Administratie& administratie, QWidget* ouder);
    using QDialog::open;
    // The room a window leaves for the sheet, held between 380 and 680; 680 without a window.
    static int hoogte(std::optional<int> beschikbaar);

    AgendabeheerModel& model() const { return *m_model; }
    QScrollArea* schuif() const { return m_schuif; }
    // The card of the followed calendars; null while none is followed.
    Blokkaart* gevolgdkaart() const { return m_gevolgd; }
    QWidget* gevolgdeRij(const QString& agendaId) const;
    Pilknop* knop(const QString& naam) const;
    QLineEdit* naamveld() const { return m_naam; }
    QLineEdit* adresveld() const { return m_adres; }
    QLineEdit* eigenNaamveld() const { return m_eigenNaam; }
    Kleurkeuze* eigenKleurkeuze() const { return m_eigenKleur; }
    Pilknop* volgknop() const { return m_volg; }
    Pilknop* maakknop() const { return m_maak; }
    Draaiwiel* volgwiel() const { return m_volgwiel; }
    QLabel* foutlabel() const { return m_fout; }
    Verwijderingsvraag* verwijderingsvraag() const { return m_vraag; }
    // The open question to stop following, or the rename: null while none is open.
    QMessageBox* stopvraag() const { return m_stopvraag; }
    QDialog* hernoemvraag() const { return m_hernoemvraag; }
    QDialog* lesvrijkeuze() const { return m_lesvrij; }

    // What the row's buttons open.
    void vraagStop(const QString& agendaId);
    void vraagNaam(const QString& agendaId);
    void openLesvrij(const QString& agendaId);

private:
    QWidget* bouwGevolgdeRij(const Agenda& agenda, bool eerste);
    void bouwGevolgd();
    void bouwEigen();
    void werkBij();

    AgendabeheerModel* m_model;
    QScrollArea* m_schuif;
    QVBoxLayout* m_kaarten;
    Blokkaart* m_gevolgd = nullptr;
    QVBoxLayout* m_eigenrijen;
    QStringList m_eigenIds;
    bool m_eigenVanGetoond = false;
    QLineEdit* m_eigenNaam;
    Kleurkeuze* m_eigenKleur;
    Pilknop* m_maak;
    QLineEdit* m_naam;
    QLineEdit* m_adres;
    Formregel* m_linkregel;
    QLabel* m_fout;
    Draaiwiel* m_volgwiel;
    Pilknop* m_volg;
    Draaiwiel* m_voetwiel;
    Verwijderingsvraag* m_vraag;
    QPointer<QMessageBox> m_stopvraag;
    QPointer<QDialog> m_hernoemvraag;
    QPointer<QDialog> m_lesvrij;
};
