#pragma once

#include "Tarsendo/Lesmomenten/LesmomentvraagbladModel.h"

#include <QDialog>
#include <QPointer>

class Bladkop;
class Datumveld;
class Pilknop;
class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// The sheet "Lesmomenten opvragen", window-modal over its opener: a head with the close cross, and
// the cards of its model in a scrolling column. Sending closes it at once.
class Lesmomentvraagblad : public QDialog {
    Q_OBJECT

public:
    Lesmomentvraagblad(Administratie& administratie, std::optional<QSet<QString>> alleen,
                       std::optional<Schooljaar> startjaar, QWidget* ouder = nullptr);

    LesmomentvraagbladModel& model() const { return *m_model; }
    QDialog* antwoordblad() const { return m_antwoordblad; }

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
    void bouwNaar();
    void bouwDeur();
    QWidget* rechts(const Lesmomentvraagdeelnemer& deelnemer);

    LesmomentvraagbladModel* m_model;
    Bladkop* m_kop;
    QVBoxLayout* m_school;
    QString m_schoolvorm;
    QWidget* m_meldingkaart;
    QVBoxLayout* m_melding;
    QString m_meldingvorm;
    QWidget* m_aanbodkaart;
    QVBoxLayout* m_aanbod;
    QWidget* m_termijnkaart;
    Datumveld* m_uiterste;
    QWidget* m_woordkaart;
    QPlainTextEdit* m_bericht;
    QWidget* m_naarkaart;
    QVBoxLayout* m_naar;
    QWidget* m_deurkaart;
    QWidget* m_deurkop;
    QVBoxLayout* m_deur;
    QLabel* m_fout;
    QPointer<QAbstractButton> m_verstuur;
    QPointer<QDialog> m_antwoordblad;
    bool m_gepland = false;
    bool m_getoond = false;
};
