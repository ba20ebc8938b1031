#pragma once

#include "Tarsendo/Instellingen/AccountverwijderingModel.h"

#include <QDialog>

class Draaiwiel;
class Melding;
class Merkknop;
class Merklabel;
class QCheckBox;

// The sheet "Account verwijderen" of the account page: the warning, the box to tick, then the Apple
// confirmation or "Verwijder mijn account", both waiting for a connection. Return deletes nothing.
class Accountverwijdering : public QDialog {
    Q_OBJECT
public:
    static constexpr int breedte = 460;

    Accountverwijdering(Sessie& sessie, const Leerkracht& leerkracht, Verbinding& verbinding,
                        QWidget* ouder = nullptr);
    // Window-modal over `venster`; it goes once closed.
    static Accountverwijdering* open(QWidget* venster, Sessie& sessie, const Leerkracht& leerkracht,
                                     Verbinding& verbinding);

    AccountverwijderingModel& model() { return m_model; }
    QCheckBox* vinkje() const { return m_begrepen; }
    Melding* foutmelding() const { return m_fout; }
    Merkknop* annuleerknop() const { return m_annuleer; }
    Merkknop* verwijderknop() const { return m_verwijder; }
    Merklabel* appleknop() const { return m_apple; }

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toon();

    AccountverwijderingModel m_model;
    QCheckBox* m_begrepen;
    Melding* m_fout;
    Merkknop* m_annuleer;
    Merkknop* m_verwijder;
    Merklabel* m_apple;
    Draaiwiel* m_bezigaanduiding;
};
