#pragma once

#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Omgeving.h"

#include <QObject>
#include <QPointer>
#include <set>

#include <functional>
#include <optional>

class Sessie;

// The unlock-code question: a four-digit code typed twice and, at the gate, the kinds of device that
// ask it. With a close action (the account page's sheet) only the code is stored.
class CodevraagModel : public QObject {
    Q_OBJECT
public:
    enum class Codeveld { code, herhaling };
    static constexpr int lengte = 4;

    CodevraagModel(Sessie& sessie, const Leerkracht& leerkracht, std::function<void()> sluit = {},
                   QObject* ouder = nullptr);

    // A newer record of the same account: what was typed and ticked stays.
    void zetLeerkracht(const Leerkracht& leerkracht) { m_leerkracht = leerkracht; }
    const Leerkracht& leerkracht() const { return m_leerkracht; }

    bool alsBlad() const { return static_cast<bool>(m_sluit); }
    const QString& code() const { return m_code; }
    const QString& herhaling() const { return m_herhaling; }
    bool bezig() const { return m_bezig; }
    const QString& fout() const { return m_fout; }
    int schud() const { return m_schud; }
    std::optional<Codeveld> veld() const { return m_veld; }
    const std::set<Omgeving>& gevraagd() const { return m_gevraagd; }

    // No close action and nothing ticked: the code fields are off.
    bool leeg() const { return !alsBlad() && m_gevraagd.empty(); }
    bool klaar() const;
    // A full repetition that differs.
    bool verschil() const;
    // What the error block shows; empty hides it.
    QString melding() const;

    QString titel() const;
    QString uitleg() const;
    QString veldlabel() const;
    QString hoofdknoptekst() const;
    QString tweedeknoptekst() const;
    static QString vinkjetekst(Omgeving omgeving);

    // Both fields pass the digit filter; every change clears the last error.
    void zetCode(const QString& tekst);
    void zetHerhaling(const QString& tekst);
    void zetGevraagd(Omgeving omgeving, bool aan);
    void zetVeld(std::optional<Codeveld> veld);

    // Stores the platform switches that differ from the record, then the code; held back while one
    // runs or while the input is not ready.
    void bewaar();
    // "Annuleer" of the sheet.
    void sluit();

    // Whether the gate asks this question of the record.
    static bool teBeantwoorden(const Leerkracht& leerkracht);
    // The characters with a numeric value (digits of any script), at most four.
    static QString cijfersVan(const QString& tekst);
    static QString verschilmelding();
    // The switches a save sends for `gevraagd`: those that differ, switch-ons before switch-offs,
    // the tablet before this computer within each.
    static QList<QPair<Omgeving, bool>> wissels(const Leerkracht& leerkracht,
                                                const std::set<Omgeving>& gevraagd);

signals:
    void gewijzigd();

private:
    void naWijziging();
    void mislukt(const QString& melding);

    QPointer<Sessie> m_sessie;
    Leerkracht m_leerkracht;
    std::function<void()> m_sluit;
    QString m_code;
    QString m_herhaling;
    bool m_bezig = false;
    QString m_fout;
    int m_schud = 0;
    std::optional<Codeveld> m_veld;
    std::set<Omgeving> m_gevraagd;
    bool m_verschil = false;
};
