#pragma once

#include "Tarsendo/Instellingen/InstrumentbladModel.h"

#include <QDialog>

class Administratie;
class Bladknop;
class Kiesveld;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The sheet of one subject, 460 points wide: it draws `InstrumentbladModel` and forwards the typing.
class Instrumentblad : public QDialog {
    Q_OBJECT

public:
    Instrumentblad(Administratie& administratie, Instrumentbewerking bewerking, QWidget* ouder = nullptr);

    // Opens the sheet of the academy's subject window-modal over `ouder`; it deletes itself once closed.
    static Instrumentblad* open(Administratie& administratie, const QString& academieId,
                                const Academie::Instrument& vak, QWidget* ouder);

    InstrumentbladModel& model() const { return *m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    Kiesveld* vakgroepkeuze() const { return m_vakgroep; }
    Bladknop* bewaarknop() const { return m_bewaar; }
    QLabel* melding() const { return m_melding; }

private:
    void werkBij();
    void toonVakgroepen();

    InstrumentbladModel* m_model;
    QLineEdit* m_naam;
    QVBoxLayout* m_velden;
    Kiesveld* m_vakgroep = nullptr;
    QList<Keuze> m_keuzes;
    QWidget* m_hernoem;
    QLabel* m_melding;
    Bladknop* m_bewaar;
};
