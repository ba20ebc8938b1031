#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Ouderportaal/Ouderbericht.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class Administratie;

// The answer to one family's message, handed to the portal's mail service: what is typed, the box's
// height, whether a send runs, and the failure line. A send that succeeds closes the sheet.
class OuderantwoordbladModel : public QObject {
    Q_OBJECT

public:
    OuderantwoordbladModel(Administratie& administratie, Ouderbericht bericht, std::function<void()> sluit,
                           Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);

    static constexpr double beginhoogte = 170;
    static constexpr int breedte = 560;
    static constexpr int vloer = 420;
    static constexpr int dak = 640;

    const Ouderbericht& bericht() const { return m_bericht; }
    QString titel() const;
    QString ondertitel() const;
    // When the quoted message was written.
    QString datum() const;

    const QString& tekst() const { return m_tekst; }
    void zetTekst(const QString& tekst);
    double hoogte() const { return m_hoogte; }
    void zetHoogte(double hoogte);
    bool bezig() const { return m_bezig; }
    const std::optional<QString>& fout() const { return m_fout; }
    // Not while a send runs, nor with only white space typed.
    bool kanVersturen() const;
    // Hands the answer as typed to the store; ignored while it cannot be sent.
    void verstuur();

    static inline const QString antwoordkop = QStringLiteral("Je antwoord");
    static inline const QString hint =
        QStringLiteral("De mail komt van het ouderportaal; een antwoord daarop komt bij jou toe.");
    static inline const QString citaatkop = QStringLiteral("Staat eronder geciteerd");
    static inline const QString mislukt = QStringLiteral("Versturen lukte niet: ");

signals:
    void gewijzigd();

private:
    // Only guarded pointers and copies cross the wait: the sheet may be gone when the answer comes.
    static QCoro::Task<> stuur(QPointer<OuderantwoordbladModel> zelf, QPointer<Administratie> administratie,
                               Ouderbericht bericht, QString tekst);

    QPointer<Administratie> m_administratie;
    Ouderbericht m_bericht;
    std::function<void()> m_sluit;
    Kalender m_kalender;
    QString m_tekst;
    double m_hoogte = beginhoogte;
    bool m_bezig = false;
    std::optional<QString> m_fout;
};
