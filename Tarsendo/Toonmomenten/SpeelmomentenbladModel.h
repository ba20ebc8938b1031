#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <optional>

class Administratie;

// The play moments sheet without its drawing: a working copy of one recital's play moments, a block
// maker for an empty list, and the participants placed in the moments. Nothing is stored before
// `bewaar`.
class SpeelmomentenbladModel : public QObject {
    Q_OBJECT

public:
    static const QString leeghint;
    static const QString bestaatNietMeer;

    // Loads the recital's moments in time order and the block maker's range: from its start (14:00
    // for a whole day) for two hours, or to its end.
    SpeelmomentenbladModel(Administratie& administratie, Activiteit toonmoment, Kalender kalender,
                           QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Kalender& kalender() const { return m_kalender; }
    const Activiteit& toonmoment() const { return m_toonmoment; }
    // The recital's title, " · " and "Datum volgt" or its date.
    QString ondertitel() const;

    const QList<Repetitieuur>& uren() const { return m_uren; }

    // The block maker, shown while there are no moments.
    bool toontBlokmaker() const { return m_uren.isEmpty(); }
    const QDateTime& van() const { return m_van; }
    const QDateTime& tot() const { return m_tot; }
    int duur() const { return m_duur; }
    void zetVan(const QDateTime& van);
    void zetTot(const QDateTime& tot);
    void zetDuur(int minuten);
    static QList<Keuze> duurkeuzes();
    bool kanBlokkenMaken() const;
    // Blocks of `duur` from `van` until `tot`, the last one shorter; replaces the (empty) list. They
    // end with the recital's first day, so none runs into the next.
    void maakBlokken();
    // After the last moment in the list with its length (at least a minute), else `duur` from `van`.
    void voegSpeelmomentToe();

    void zetBegin(const QString& uurId, const QDateTime& begin);
    void zetEinde(const QString& uurId, const QDateTime& einde);
    void plaatsIn(const QString& uurId, const QString& deelnemerId);
    // Without a question.
    void haalUitUur(const QString& uurId, const QString& deelnemerId);
    // An empty moment goes at once; one with participants asks first.
    std::optional<Verwijdering> haalWeg(const QString& uurId);
    Verwijdering wisAlles();

    // The recital's participants by name that stand in no moment.
    QStringList ongeplaatst() const;
    QString naam(const QString& deelnemerId) const;
    static QString aantaltekst(const Repetitieuur& uur);
    // "Nog in geen speelmoment: " and the names; none without moments or when everyone is placed.
    std::optional<QString> nietGeplaatstTekst() const;
    static QString menuleegtekst();

    // The recital as the store holds it now with the working moments on its own day, sorted; none when
    // the recital was deleted meanwhile (saving would bring it back).
    std::optional<Activiteit> opgebouwd() const;
    // True when stored; else `melding` says why.
    bool bewaar();
    const std::optional<QString>& melding() const { return m_melding; }

signals:
    void gewijzigd();

private:
    Repetitieuur* uur(const QString& uurId);
    // The last moment a block may end: the start of the day after the recital's first day.
    QDateTime dageinde() const;

    Administratie& m_administratie;
    Activiteit m_toonmoment;
    Kalender m_kalender;
    QList<Repetitieuur> m_uren;
    QDateTime m_van;
    QDateTime m_tot;
    int m_duur = 30;
    std::optional<QString> m_melding;
};
