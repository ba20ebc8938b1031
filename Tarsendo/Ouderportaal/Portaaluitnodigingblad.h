#pragma once

#include "Tarsendo/Ouderportaal/PortaaluitnodigingbladModel.h"

#include <QDialog>

#include <optional>

class Administratie;
class Bladkop;
class Keuzerijlijst;
class Pilknop;
class QLabel;

// "Uitnodiging voor het ouderportaal": a sheet that mails the portal's link and how to sign in to the
// ticked portal addresses of one pupil, of one academy or of every pupil, shows the mail as it leaves,
// and closes as soon as the send is handed over. The addresses are the rows of one list view, however
// many there are; a tick changes its own row.
class Portaaluitnodigingblad : public QDialog {
    Q_OBJECT

public:
    Portaaluitnodigingblad(Administratie& administratie, std::optional<Leerling> leerling,
                           std::optional<QString> academieId,
                           PortaaluitnodigingbladModel::Uitgenodigd uitgenodigd, bool boven,
                           QWidget* ouder = nullptr);

    // For one pupil; `uitgenodigd` receives the addresses the invitation went to.
    static QDialog* open(Administratie& administratie, const Leerling& leerling,
                         PortaaluitnodigingbladModel::Uitgenodigd uitgenodigd, QWidget* ouder);
    // For the pupils of one academy, or of all academies without one; `boven` over another sheet.
    static QDialog* openVoorAcademie(Administratie& administratie, std::optional<QString> academieId,
                                     bool boven, QWidget* ouder);

    static int breedte(bool boven) { return boven ? 680 : 560; }
    // At most this high, the list of addresses: then it scrolls.
    static constexpr int lijsthoogte = 360;
    static int vloer(bool boven) { return boven ? 800 : 460; }
    // The room a window leaves, 680 without one, held to 360 and at most 760 (800 over a sheet).
    static int dak(std::optional<int> beschikbaar, bool boven);

    PortaaluitnodigingbladModel& model() const { return *m_model; }
    Keuzerijlijst* lijst() const { return m_lijst; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void planBijwerken();
    void werkBij();

    PortaaluitnodigingbladModel* m_model;
    Bladkop* m_kop;
    Pilknop* m_alles;
    QLabel* m_telling;
    Keuzerijlijst* m_lijst;
    QLabel* m_voetnoot;
    QLabel* m_leeg;
    QLabel* m_onderwerp;
    QLabel* m_tekst;
    Pilknop* m_verstuur;
    bool m_gepland = false;
};
