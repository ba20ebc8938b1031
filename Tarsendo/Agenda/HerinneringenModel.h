#pragma once

#include "Kern/Basis/Kalender.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Klok;

// The reminders above a day's lessons: one card per activity whose reminder is due today (days in
// Brussels), earliest first. Following a card counts it as seen and shows the activities; the cross
// only dismisses it. Nothing is kept: the cards are read from the store each time. Qt Core only.
class HerinneringenModel : public QObject {
    Q_OBJECT

public:
    struct Kaart {
        QString id;
        QString titel;
        QString regel; // "Morgen · 19:00 · Aula"

        bool operator==(const Kaart&) const = default;
    };
    using NaarActiviteiten = std::function<void(const std::optional<QString>& activiteitId)>;

    static inline const QString naarTekst = QStringLiteral("Naar Activiteiten");
    static inline const QString naarHint = QStringLiteral("Toont de activiteiten");
    static inline const QString wegTekst = QStringLiteral("Deze herinnering wegklikken");

    // `kalender` writes the line under a title (the teacher's own); which reminders are due is read in
    // Brussels.
    HerinneringenModel(Administratie& administratie, const Klok& klok, Kalender kalender,
                       QObject* ouder = nullptr);

    void zetNaarActiviteiten(NaarActiviteiten naar) { m_naar = std::move(naar); }

    QList<Kaart> kaarten() const;
    // Dismisses first, so that the card is gone when the teacher comes back.
    void volg(const QString& activiteitId);
    void wegklikken(const QString& activiteitId);

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    const Klok& m_klok;
    Kalender m_kalender;
    NaarActiviteiten m_naar = [](const std::optional<QString>&) {};
};
