#pragma once

#include "Tarsendo/Ouderportaal/PortaaltoegangbladModel.h"

#include <QDialog>

#include <optional>

class Administratie;
class Filterpil;
class Keuzerijlijst;
class Pilknop;
class QLabel;
class Zoekpil;

// "Toegang tot het ouderportaal": a sheet 620 wide that lists one academy's active pupils with a tick
// per e-mail address for portal access, each saved at once, and opens the invitation over itself. The
// pupils are the rows of one list view, however many there are.
class Portaaltoegangblad : public QDialog {
    Q_OBJECT

public:
    Portaaltoegangblad(Administratie& administratie, std::optional<QString> academieId,
                       QWidget* ouder = nullptr);

    // Window-modal, deleted when closed.
    static Portaaltoegangblad* open(Administratie& administratie, std::optional<QString> academieId,
                                    QWidget* ouder);

    static constexpr int breedte = 620;
    static constexpr int vloer = 480;
    // The room a window leaves, 700 without one, held to 380–780.
    static int dak(std::optional<int> beschikbaar);

    PortaaltoegangbladModel& model() const { return *m_model; }
    Keuzerijlijst* lijst() const { return m_lijst; }
    // The toggle: "Iedereen" ticks at once, "Niemand" asks first.
    void allesknop();
    void nodigUit();

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void planBijwerken();
    void werkBij();
    void bouwRijen();

    PortaaltoegangbladModel* m_model;
    Zoekpil* m_zoek;
    Pilknop* m_alles;
    Filterpil* m_academie;
    QLabel* m_leeg;
    Keuzerijlijst* m_lijst;
    QWidget* m_voetlabel;
    QLabel* m_voettekst;
    Pilknop* m_uitnodigen;
    Pilknop* m_gereed;
    bool m_gepland = false;
};
