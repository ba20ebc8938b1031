#pragma once

#include "Kern/Leerlingen/Leerling.h"

#include <QList>
#include <QPlainTextEdit>
#include <QWidget>

class Groepslesbladmodel;
class Infoknop;
class LeerlingAvatar;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class Voorkeuren;

// The block "Leerlingen" of a group's lesson sheet: every member with a note for this lesson and a
// tick for who was absent. From six members on the rows scroll in a view of fixed height.
class Groepsleden : public QWidget {
    Q_OBJECT

public:
    // A borderless note that grows from one to six lines as it gets longer.
    class Notitieveld : public QPlainTextEdit {
    public:
        explicit Notitieveld(QWidget* ouder = nullptr);
        QSize sizeHint() const override;
        QSize minimumSizeHint() const override { return sizeHint(); }
        int regels() const;
        static constexpr int meesteRegels = 6;

    protected:
        void resizeEvent(QResizeEvent* gebeurtenis) override;

    private:
        void pasHoogteAan();
    };

    // One member's row.
    struct Rij {
        QString inschrijvingId;
        LeerlingAvatar* avatar = nullptr;
        // A button to the card, or a plain "—" for a pupil the store lacks.
        QWidget* naam = nullptr;
        Notitieveld* notitie = nullptr;
        QCheckBox* afwezig = nullptr;
    };

    Groepsleden(Groepslesbladmodel& model, Voorkeuren& voorkeuren, QWidget* ouder = nullptr);

    const QList<Rij>& rijen() const { return m_rijen; }
    Infoknop* infoknop() const { return m_info; }
    QLabel* leeg() const { return m_leeg; }
    // The scroll view the rows stand in from six members on, else none.
    QScrollArea* rolvlak() const { return m_rolvlak; }

signals:
    // The name of a member whose pupil is in the store was clicked.
    void kaartGevraagd(const Leerling& leerling);

private:
    void toon();
    void bouwRijen();
    void werkRijBij(const Rij& rij);

    Groepslesbladmodel& m_model;
    QVBoxLayout* m_lagen;
    Infoknop* m_info;
    QLabel* m_leeg;
    QWidget* m_lijst = nullptr;
    QScrollArea* m_rolvlak = nullptr;
    QList<Rij> m_rijen;
    // The members and names the rows were built for; rebuilt only when they change.
    QStringList m_gebouwdVoor;
    bool m_toont = false;
};
