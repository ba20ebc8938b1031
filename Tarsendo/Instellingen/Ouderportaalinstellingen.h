#pragma once

#include "Tarsendo/Instellingen/OuderportaalinstellingenModel.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

// The settings page of the parent portal: what families see, the two switches, who can get in with
// the withdrawal of access, and the openers of the access and invitation sheets.
class Ouderportaalinstellingen : public QWidget {
    Q_OBJECT

public:
    explicit Ouderportaalinstellingen(Administratie& administratie,
                                      OuderportaalinstellingenModel::Toegangsbinding toegangVoor = {},
                                      QWidget* ouder = nullptr);

    OuderportaalinstellingenModel& model() const { return *m_model; }
    QCheckBox* perMail() const { return m_perMail; }
    QCheckBox* partituurschakelaar() const { return m_partituren; }
    Pilknop* toegangknop() const { return m_toegangknop; }
    QMenu* toegangmenu() const { return m_toegangmenu; }
    // The rows' withdraw buttons, in row order; a pupil with several addresses has a menu.
    QList<Pilknop*> intrekknoppen() const;
    QMenu* intrekmenu(int rij) const;
    Verwijderingsvraag& intrekvraag() const { return *m_vraag; }
    QMessageBox* partituurvraag() const { return m_partituurvraag; }
    QDialog* toegangblad() const { return m_toegangblad; }
    QDialog* uitnodigingblad() const { return m_uitnodigingblad; }

    void zetGezochteKaart(const std::optional<QString>& anker);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void toon();
    void toonRijen();
    void toonBladen();

    Administratie& m_administratie;
    OuderportaalinstellingenModel* m_model;
    Verwijderingsvraag* m_vraag;
    QCheckBox* m_perMail;
    QCheckBox* m_partituren;
    QLabel* m_partituurtekst;
    QLabel* m_aantal;
    Pilknop* m_toegangknop;
    QMenu* m_toegangmenu;
    QWidget* m_uitnodigrij;
    QLabel* m_leegtekst;
    QVBoxLayout* m_rijen;
    QList<OuderportaalinstellingenModel::Rij> m_getoondeRijen;
    QList<Pilknop*> m_intrekknoppen;
    QList<QMenu*> m_intrekmenus;
    QPointer<QMessageBox> m_partituurvraag;
    QPointer<QDialog> m_toegangblad;
    QPointer<QDialog> m_uitnodigingblad;
};
