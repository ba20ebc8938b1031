#pragma once

#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Omgeving.h"

#include <QPointer>
#include <QWidget>

class Draaiwiel;
class Foutblok;
class Merkknop;
class QCheckBox;
class QLineEdit;
class Sessie;

// The unlock-code question after sign-in: a four-digit code typed twice and whether this computer asks
// for it. Saving with the computer not ticked stores no code and switches this computer's lock off.
class Codevraag : public QWidget {
    Q_OBJECT
public:
    Codevraag(Sessie& sessie, const Leerkracht& leerkracht, QWidget* ouder = nullptr);

    // A newer record of the same account: typed codes and ticks stay.
    void zetLeerkracht(const Leerkracht& leerkracht) { m_leerkracht = leerkracht; }

    QLineEdit* codeveld() const { return m_code; }
    QLineEdit* herhaalveld() const { return m_herhaling; }
    QCheckBox* vinkje() const { return m_computer; }
    Merkknop* hoofdknop() const { return m_verder; }
    Foutblok* foutblok() const { return m_fout; }

    // Whether the gate asks this question of the record: no code yet, and this computer's lock is on
    // or not answered while the record wishes a lock.
    static bool teBeantwoorden(const Leerkracht& leerkracht);

    // At most four characters that are digits of any script.
    static QString cijfersVan(const QString& tekst);
    static QString verschilmelding();

    void bewaar();

private:
    bool leeg() const { return !m_gevraagd; }
    bool klaar() const;
    bool verschil() const;
    void filter(QLineEdit* veld);
    void toon();

    QPointer<Sessie> m_sessie;
    Leerkracht m_leerkracht;
    bool m_gevraagd;
    bool m_bezig = false;
    bool m_verschil = false;
    QString m_foutmelding;
    QWidget* m_codegroep;
    QWidget* m_velden;
    QLineEdit* m_code;
    QLineEdit* m_herhaling;
    QCheckBox* m_computer;
    Foutblok* m_fout;
    Merkknop* m_afmelden;
    Merkknop* m_verder;
    Draaiwiel* m_bezigaanduiding;
};
