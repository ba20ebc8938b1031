#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>

#include <qcorotask.h>

#include <functional>
#include <optional>

class Administratie;
class Lesbladstaat;

// The lesson mail composer: the lesson's assignments and material mailed home. Not built yet: a named
// stand-in that already takes what the lesson sheet hands it.
class Lesmailblad : public QDialog {
    Q_OBJECT

public:
    // A drawing of the lesson as PNG data, or nothing when it cannot be drawn.
    using Tekeningbeeld = std::function<QCoro::Task<std::optional<QByteArray>>(QString tekeningId)>;
    // Keeps the mail's message on the lesson.
    using BewaarBericht = std::function<void(const QString& tekst)>;

    // `staat` is the sheet's working copy of the lesson, which the composer reads and edits.
    Lesmailblad(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder = nullptr);
    // Opens it window-modal over `ouder`; it deletes itself once closed.
    static Lesmailblad* open(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                             Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder);

    const Inschrijving& inschrijving() const { return m_inschrijving; }
    const Tekeningbeeld& tekeningbeeld() const { return m_tekeningbeeld; }
    const BewaarBericht& bewaarBericht() const { return m_bewaarBericht; }

    static inline const QString naam = QStringLiteral("Les mailen");

private:
    QPointer<Administratie> m_administratie;
    Inschrijving m_inschrijving;
    QPointer<Lesbladstaat> m_staat;
    Tekeningbeeld m_tekeningbeeld;
    BewaarBericht m_bewaarBericht;
};
