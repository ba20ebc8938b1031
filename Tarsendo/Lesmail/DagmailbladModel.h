#pragma once

#include "Kern/Lessen/Dagmail.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct Materiaalstuk;

// The sheet "Lessen mailen" on one daily mail: what each card shows and which controls a run or a
// copy of material leaves usable. The mail's whole state lives in the `Dagmail`, which outlives the
// sheet; here only which row's material picker is open and whose material is being fetched. Qt Core only.
class DagmailbladModel : public QObject {
    Q_OBJECT

public:
    // What the head line of a card shows on its right.
    enum class Status { bezig, klaargezet, verstuurd, mee, nietMee };

    static inline const QString titel = QStringLiteral("Lessen mailen");
    static const QString leegtekst;
    // `leegtekst`; where mails only wait (`Administratie::wachtreden`), none of them left.
    QString leegzin() const;
    static const QString voetnoot;
    // The footnote as this computer sends: why the pieces go without a link when no page is online, and
    // where the mails go when being online is not enough.
    QString voetnoottekst() const;
    // That the sheet may close while the mails go (`Verzendwoorden::sluitnoot`).
    QString sluitnoot() const;
    static inline const QString materiaalvraag = QStringLiteral("Welk materiaal gaat mee?");

    DagmailbladModel(std::shared_ptr<Dagmail> dag, Dagmail::Tekeningbeeld tekeningbeeld,
                     QObject* ouder = nullptr);

    const std::shared_ptr<Dagmail>& dag() const { return m_dag; }
    // "maandag 13 oktober".
    QString ondertitel() const;

    bool isVerstuurd(const Dagmail::Regel& regel) const;
    Status status(const Dagmail::Regel& regel) const;
    // "Naar a@x.be, b@x.be.", "Naar 2 adressen, in bcc.", with the offline tail while it waits.
    QString adresregel(const Dagmail::Regel& regel) const;
    // The homework itself for the homework piece, else the piece's description.
    QString stuktip(const Lesmailstuk& stuk, const Dagmail::Regel& regel) const;

    // Enabling: a run or a copy in progress keeps the teacher from changing what goes.
    bool kanGaatMeeWijzigen(const Dagmail::Regel& regel) const;
    bool lijstAan() const;
    bool kanOntvanger(const Dagmail::Ontvanger& ontvanger) const;
    bool kanNotitie(const Dagmail::Ontvanger& ontvanger, const Dagmail::Regel& regel) const;
    bool kanMateriaalToevoegen() const;
    bool berichtAan() const;
    bool kanVersturen() const;

    QString bericht(const Dagmail::Regel& regel) const;
    void zetBericht(const Dagmail::Regel& regel, const QString& tekst);

    // Starts the run; it goes on when the sheet closes.
    void verstuur();

    const std::optional<Dagmail::Regel>& materiaalVoor() const { return m_materiaalVoor; }
    void zetMateriaalVoor(std::optional<Dagmail::Regel> regel);
    const std::optional<QString>& haaltMateriaal() const { return m_haaltMateriaal; }
    // The picked item goes into the lesson of the row the picker was opened for.
    QCoro::Task<> materiaalGekozen(Materiaalstuk stuk);

signals:
    void gewijzigd();

private:
    std::shared_ptr<Dagmail> m_dag;
    Dagmail::Tekeningbeeld m_tekeningbeeld;
    std::optional<Dagmail::Regel> m_materiaalVoor;
    std::optional<QString> m_haaltMateriaal;
};
