#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QList>
#include <QVariant>

class Keuzelijst;

// The compact pill of the week timetable with which a titled choice is made: "+ Nieuw uur in:" and
// the chosen name, opening a list of the choices with a check mark at the chosen one. The screen owns
// the value; the pill only shows it and reports the teacher's choice.
class Roosterkeuzepil : public Getekendeknop {
    Q_OBJECT

public:
    explicit Roosterkeuzepil(const QString& titel, QWidget* ouder = nullptr);

    void zetKeuzes(QList<Keuze> keuzes, QVariant selectie);
    const QVariant& selectie() const { return m_selectie; }
    // The first choice with the selected value, or "—".
    // The chosen one's name as far as the pill shows it.
    QString naam() const { return ingekort(naamOfStreep(m_keuzes, m_selectie)); }
    Keuzelijst* lijst() const { return m_lijst; }
    // Fills the list as it is now; the click opens it after this.
    void vulLijst();
    QSize sizeHint() const override;

signals:
    void selectieGekozen(const QVariant& waarde);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_titel;
    QList<Keuze> m_keuzes;
    QVariant m_selectie;
    Keuzelijst* m_lijst;
};
