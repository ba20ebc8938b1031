#pragma once

#include "Tarsendo/Onderdelen/Academiekleur.h"

#include <QWidget>

#include <optional>

class Administratie;
struct Lesuur;

// The round badge of a lesson hour's academy: its abbreviation on a faint circle of its colour,
// "?" in the secondary ink when the academy is gone. The name is the help text.
class Lesmomentrondje : public QWidget {
    Q_OBJECT

public:
    // Text size to diameter, the same at every size.
    static constexpr qreal letterverhouding = 0.39;
    static constexpr qreal vlakdekking = 0.22;

    Lesmomentrondje(const Administratie& administratie, const Lesuur& uur, qreal maat,
                    QWidget* ouder = nullptr);

    static QString tekst(const std::optional<Academie>& academie);
    const QString& getoond() const { return m_tekst; }
    QColor kleur() const { return m_kleur; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal m_maat;
    QString m_tekst;
    QColor m_kleur;
};
