#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmailstuk.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Mailvoorbeeld.h"
#include "Kern/Materiaal/Materiaalstuk.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
struct Groepsverzending;

// The daily mail of one day: the lessons of that day still to be mailed, what goes along with each
// and to whom, and while a send runs what it is busy with; afterwards the totals and the lessons
// that failed, so reopening it on the same day offers those again. Every per-row map is keyed by
// the row's lesson id.
class Dagmail : public QObject, public std::enable_shared_from_this<Dagmail> {
    Q_OBJECT

public:
    // One lesson to mail: a pupil's (with its enrolment) or a group's (with its hour).
    struct Regel {
        Les les; // as it was when the rows were made
        std::optional<Inschrijving> inschrijving;
        std::optional<Lesuur> groep;

        const QString& id() const { return les.id; }
        bool isGroep() const { return groep.has_value(); }
        bool operator==(const Regel&) const = default;
    };

    // One recipient line of a row: a contact's address for a pupil's row, an enrolment for a group row.
    struct Ontvanger {
        QString id;
        QString titel;
        QString ondertitel;
        bool kan = false; // there is an address to mail to
        QString notitie;  // a group row's note for the pupil, trimmed
        bool operator==(const Ontvanger&) const = default;
    };

    struct Uitslag {
        qint64 verstuurd = 0; // queued ones included
        qint64 mislukt = 0;
        qint64 wachtend = 0;
        // Why the queued ones wait beyond the network (`Verzendantwoord::wachtreden`).
        std::optional<QString> wachtreden = std::nullopt;
        bool operator==(const Uitslag&) const = default;
        // "3 mails verstuurd, 1 niet gelukt", "2 mails klaargezet — ze vertrekken zodra er internet is",
        // "2 mails staan in het postvak: versturen kan pas met een cloudaccount.", and where only some
        // wait "2 mails verstuurd, 1 klaargezet".
        QString tekst() const;
    };

    struct Voortgang {
        qint64 gedaan = 0;
        qint64 totaal = 0;
        bool operator==(const Voortgang&) const = default;
    };

    using Sets = QMap<QString, QSet<QString>>;
    // Lesson id and drawing id → the drawing as PNG, or nothing when it cannot be made.
    using Tekeningbeeld =
        std::function<QCoro::Task<std::optional<QByteArray>>(QString lesId, QString tekeningId)>;

    // The rows of the day in Brussels, each with its default choices.
    Dagmail(Administratie& administratie, QDateTime datum, QObject* ouder = nullptr);

    Administratie* administratie() const { return m_administratie; }
    const QDateTime& datum() const { return m_datum; }

    const QList<Regel>& regels() const { return m_regels; }
    const QSet<QString>& overgeslagen() const { return m_overgeslagen; }
    const Sets& gekozen() const { return m_gekozen; }
    const Sets& naar() const { return m_naar; }
    const QMap<QString, QString>& bericht() const { return m_bericht; }
    const Sets& notitieMee() const { return m_notitieMee; }
    // Per row that left in this daily mail, the addresses it went to.
    const QMap<QString, QStringList>& verstuurd() const { return m_verstuurd; }
    const QSet<QString>& wachtOpInternet() const { return m_wachtOpInternet; }
    // Lesson id → why its mail did not leave.
    const QMap<QString, QString>& fouten() const { return m_fouten; }
    const std::optional<QString>& bezigMet() const { return m_bezigMet; }
    const Voortgang& voortgang() const { return m_voortgang; }
    const std::optional<Uitslag>& uitslag() const { return m_uitslag; }

    void zetRegels(QList<Regel> regels);
    void zetOvergeslagen(QSet<QString> waarde) {
        schrijf(m_overgeslagen, std::move(waarde), &Dagmail::overgeslagenGewijzigd);
    }
    void zetGekozen(Sets waarde) { schrijf(m_gekozen, std::move(waarde), &Dagmail::gekozenGewijzigd); }
    void zetNaar(Sets waarde) { schrijf(m_naar, std::move(waarde), &Dagmail::naarGewijzigd); }
    // A row whose message changes here counts as typed by the teacher: only those go back to the lesson.
    void zetBericht(QMap<QString, QString> waarde);
    void zetNotitieMee(Sets waarde) {
        schrijf(m_notitieMee, std::move(waarde), &Dagmail::notitieMeeGewijzigd);
    }
    void zetVerstuurd(QMap<QString, QStringList> waarde) {
        schrijf(m_verstuurd, std::move(waarde), &Dagmail::verstuurdGewijzigd);
    }
    void zetWachtOpInternet(QSet<QString> waarde) {
        schrijf(m_wachtOpInternet, std::move(waarde), &Dagmail::wachtOpInternetGewijzigd);
    }
    void zetFouten(QMap<QString, QString> waarde) {
        schrijf(m_fouten, std::move(waarde), &Dagmail::foutenGewijzigd);
    }
    void zetBezigMet(std::optional<QString> waarde) {
        schrijf(m_bezigMet, std::move(waarde), &Dagmail::bezigMetGewijzigd);
    }
    void zetVoortgang(Voortgang voortgang);
    void zetUitslag(std::optional<Uitslag> waarde) {
        schrijf(m_uitslag, std::move(waarde), &Dagmail::uitslagGewijzigd);
    }

    // The lesson of the row as the store holds it now, else the row's own copy.
    Les huidigeLes(const Regel& regel) const;
    // The pieces a mail about the current lesson can carry.
    QList<Lesmailstuk> stukken(const Regel& regel) const;
    std::optional<Leerling> leerling(const Regel& regel) const;
    QString titel(const Regel& regel) const;
    QString ondertitel(const Regel& regel) const;

    bool gaatMee(const Regel& regel) const { return !m_overgeslagen.contains(regel.id()); }
    void zetGaatMee(const Regel& regel, bool mee);
    bool stukGaatMee(const QString& id, const Regel& regel) const { return zitIn(m_gekozen, id, regel); }
    void zetStukGaatMee(const QString& id, const Regel& regel, bool aan);
    bool ontvangerGaatMee(const QString& id, const Regel& regel) const { return zitIn(m_naar, id, regel); }
    void zetOntvangerGaatMee(const QString& id, const Regel& regel, bool aan);
    bool notitieGaatMee(const QString& id, const Regel& regel) const {
        return zitIn(m_notitieMee, id, regel);
    }
    void zetNotitieGaatMee(const QString& id, const Regel& regel, bool aan);

    // The row's message, trimmed of white space and line breaks.
    QString berichttekst(const Regel& regel) const;
    // The current lesson with the message typed here, saved when that changed it. A lesson the store
    // no longer holds is not written back.
    Les bijgewerkteLes(const Regel& regel);
    // The typed messages of the rows not sent in this daily mail go back to their lessons.
    void bewaarBerichten();
    // Copies an item of own material into the row's lesson and ticks the piece it became; why it
    // failed goes into the row's `fouten`.
    QCoro::Task<> voegMateriaalToe(Materiaalstuk stuk, Regel regel);

    QList<Ontvanger> ontvangers(const Regel& regel) const;
    // The addresses the row's mail goes to, trimmed (`Mailkop::adres`), each once ignoring case (the
    // first spelling wins); one that is no address stays, and `waarschuwing` names it.
    QStringList adressen(const Regel& regel) const;
    // Empty for a pupil's row.
    Groepsverzending groepsverzending(const Regel& regel) const;
    // Why the row cannot go, or nothing; a ticked address that is no address is refused here
    // (`Mailkop::adresfout`), before the outbox would.
    std::optional<QString> waarschuwing(const Regel& regel) const;
    // The rows that go when the teacher presses send: taken along, not sent yet, without a warning.
    QList<Regel> teVersturen() const;
    QString knoptekst() const;
    // The row's mail as it would go out, with a placeholder for each link still to be made.
    Mailvoorbeeld voorbeeld(const Regel& regel) const;

    bool isBezig() const { return m_bezigMet.has_value(); }
    // "Mails versturen — 2 van 3".
    QString voortgangstekst() const;
    void wisUitslag() { zetUitslag(std::nullopt); }

    // Sends the ready rows one after another; a failing row does not stop the run. Returns at once
    // while a run goes or when nothing is ready.
    QCoro::Task<> verstuur(Tekeningbeeld tekeningbeeld);

signals:
    void regelsGewijzigd();
    void overgeslagenGewijzigd();
    void gekozenGewijzigd();
    void naarGewijzigd();
    void berichtGewijzigd();
    void notitieMeeGewijzigd();
    void verstuurdGewijzigd();
    void wachtOpInternetGewijzigd();
    void foutenGewijzigd();
    void bezigMetGewijzigd();
    void voortgangGewijzigd();
    void uitslagGewijzigd();

private:
    struct Regeluitkomst {
        std::optional<QString> fout;
        QStringList adressen; // those that got a mail
        bool wacht = false;
        std::optional<QString> wachtreden = std::nullopt;
    };
    QCoro::Task<Regeluitkomst> verstuurRegel(Les les, Regel regel, QStringList adressen,
                                             Tekeningbeeld tekeningbeeld);

    template <typename T>
    void schrijf(T& veld, T waarde, void (Dagmail::*sein)()) {
        if (veld == waarde)
            return;
        veld = std::move(waarde);
        emit(this->*sein)();
    }
    static bool zitIn(const Sets& sets, const QString& id, const Regel& regel);
    void zetIn(Sets Dagmail::*sets, void (Dagmail::*sein)(), const QString& id, const Regel& regel, bool aan);
    void vulStandaard(const Regel& regel);

    Administratie* m_administratie;
    QDateTime m_datum;
    QList<Regel> m_regels;
    QSet<QString> m_overgeslagen;
    Sets m_gekozen;
    Sets m_naar;
    QMap<QString, QString> m_bericht;
    Sets m_notitieMee;
    QMap<QString, QStringList> m_verstuurd;
    QSet<QString> m_wachtOpInternet;
    QMap<QString, QString> m_fouten;
    std::optional<QString> m_bezigMet;
    Voortgang m_voortgang;
    std::optional<Uitslag> m_uitslag;
    QSet<QString> m_getypt; // rows whose message the teacher changed here
    // Per group row, the parts that already left (an enrolment id, an empty text for the bcc mail)
    // and the addresses they went to, so a retry sends no family the same mail twice.
    QMap<QString, QSet<QString>> m_verzondenDelen;
    QMap<QString, QStringList> m_verzondenAdressen;
};
