#pragma once

#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Omgeving.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

class Foutblok;
class Merkknop;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class Sessie;

// The unlock-code question after sign-in: a four-digit code typed twice and the devices that ask for
// it. Saving with no device ticked stores no code and switches the lock off everywhere.
class Codevraag : public QWidget {
    Q_OBJECT
public:
    Codevraag(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder = nullptr);

    // A newer record of the same account: typed codes and ticks stay.
    void zetLeerkracht(const Leerkracht& leerkracht) { m_leerkracht = leerkracht; }

    QLineEdit* codeveld() const { return m_code; }
    QLineEdit* herhaalveld() const { return m_herhaling; }
    QCheckBox* vinkje(Omgeving op) const { return op == Omgeving::ipad ? m_ipad : m_mac; }
    Merkknop* hoofdknop() const { return m_verder; }
    Foutblok* foutblok() const { return m_fout; }
    const QSet<Omgeving>& gevraagd() const { return m_gevraagd; }

    // At most four characters that are digits of any script.
    static QString cijfersVan(const QString& tekst);
    static QString verschilmelding();

    void bewaar();

private:
    bool leeg() const { return m_gevraagd.isEmpty(); }
    bool klaar() const;
    bool verschil() const;
    void filter(QLineEdit* veld);
    void toon();

    QPointer<Sessie> m_sessie;
    Leerkracht m_leerkracht;
    QSet<Omgeving> m_gevraagd;
    bool m_bezig = false;
    bool m_verschil = false;
    QString m_foutmelding;
    QWidget* m_codegroep;
    QWidget* m_velden;
    QLineEdit* m_code;
    QLineEdit* m_herhaling;
    QCheckBox* m_ipad;
    QCheckBox* m_mac;
    Foutblok* m_fout;
    Merkknop* m_afmelden;
    Merkknop* m_verder;
    QProgressBar* m_bezigaanduiding;
};
