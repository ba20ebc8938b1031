#pragma once

#include "Tarsendo/Lesmomenten/LesmomentvraagbladModel.h"
#include "Tarsendo/Onderdelen/Keuzerij.h"

#include <QDialog>
#include <QPointer>

class Bladkop;
class Datumveld;
class Keuzerijlijst;
class Pilknop;
class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// The sheet "Lesmomenten opvragen", window-modal over its opener: a head with the close cross, and
// the cards of its model in a scrolling column. Sending closes it at once. The pupils of "Naar wie" are
// the rows of one list view, however many there are; a tick changes its own row.
class Lesmomentvraagblad : public QDialog {
    Q_OBJECT

public:
    Lesmomentvraagblad(Administratie& administratie, std::optional<QSet<QString>> alleen,
                       std::optional<Schooljaar> startjaar, QWidget* ouder = nullptr);

    // At most this high, the list of "Naar wie": then it scrolls.
    static constexpr int lijsthoogte = 360;

    LesmomentvraagbladModel& model() const { return *m_model; }
    QDialog* antwoordblad() const { return m_antwoordblad; }
    // The pupils of "Naar wie".
    Keuzerijlijst* naarlijst() const { return m_lijst; }

    // 360 to 820 high by the room its window leaves; 700 without a window.
    static int dak(std::optional<int> beschikbaar);

    void done(int uitkomst) override;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void planBijwerken();
    void werkBij();
    void bouwSchool();
    void bouwMelding();
    void bouwAanbod();
    void bouwNaarkaart(QVBoxLayout* kolom);
    void bouwNaar();
    void bouwDeurkaart(QVBoxLayout* kolom);
    void bouwDeur();
    Keuzerij rij(const Lesmomentvraagdeelnemer& deelnemer) const;

    LesmomentvraagbladModel* m_model;
    Bladkop* m_kop;
    QVBoxLayout* m_school;
    QString m_schoolvorm;
    QWidget* m_meldingkaart;
    QVBoxLayout* m_melding;
    QString m_meldingvorm;
    QWidget* m_aanbodkaart;
    QVBoxLayout* m_aanbod;
    QString m_aanbodvorm;
    QWidget* m_termijnkaart;
    Datumveld* m_uiterste;
    QWidget* m_woordkaart;
    QPlainTextEdit* m_bericht;
    QWidget* m_naarkaart;
    QWidget* m_alleenregel;
    QLabel* m_alleentekst;
    QLabel* m_leeglijst;
    Keuzerijlijst* m_lijst;
    QLabel* m_samenvatting;
    // The participants the rows were made of, and the rows.
    QList<Lesmomentvraagdeelnemer> m_rijenVan;
    QList<Keuzerij> m_rijen;
    QWidget* m_deurkaart;
    QWidget* m_deurkop;
    QWidget* m_voorbeeld;
    QLabel* m_onderwerp;
    QLabel* m_mailtekst;
    QLabel* m_mailnoot;
    Pilknop* m_verstuur;
    QWidget* m_bezig;
    QLabel* m_datumfout;
    QLabel* m_adresfout;
    QLabel* m_afzender;
    QLabel* m_fout;
    QPointer<QDialog> m_antwoordblad;
    bool m_gepland = false;
    bool m_getoond = false;
};
