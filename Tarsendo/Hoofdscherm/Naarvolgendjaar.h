#pragma once

#include "Kern/Academies/Schooljaar.h"

#include <QAbstractButton>

#include <functional>

class Meldingspil;
class QLabel;

// Offers to look at the next school year: a plain button whose label is a notice pill, the whole
// capsule being its hit area. It runs `ga`; its tooltip names what will be shown (`wat`, such as
// "de fiche").
class Naarvolgendjaar : public QAbstractButton {
    Q_OBJECT

public:
    Naarvolgendjaar(const Schooljaar& huidig, const QString& wat, std::function<void()> ga,
                    QWidget* ouder = nullptr);

    Meldingspil* pil() const { return m_pil; }
    QLabel* symbool() const { return m_symbool; }
    QLabel* tekst() const { return m_tekst; }

    QSize sizeHint() const override;

protected:
    // The glow around the capsule takes no clicks.
    bool hitButton(const QPoint& punt) const override;
    void paintEvent(QPaintEvent*) override {}

private:
    Meldingspil* m_pil;
    QLabel* m_symbool;
    QLabel* m_tekst;
};
