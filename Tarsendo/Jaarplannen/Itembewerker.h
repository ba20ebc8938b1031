#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Tarsendo/Jaarplannen/Itempositie.h"
#include "Tarsendo/Jaarplannen/Itemvelden.h"

#include <QWidget>

#include <memory>

class Doelenbron;
class Formregel;
class ItemkolomModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class Wekker;

// The editor of one open item: its four texts, its linked goals with a way to unlink each, and the
// way back to the list, to the item before and after it and to its removal. What the teacher types
// is mirrored at once into the column's edit state and saved 1.0 s after the last keystroke. Made
// afresh for each item opened.
class Itembewerker : public QWidget {
    Q_OBJECT

public:
    Itembewerker(ItemkolomModel& kolom, const Jaarplanpunt& punt, Doelenbron& doelen, Wekker& wekker,
                 QWidget* ouder = nullptr);
    ~Itembewerker() override;

    const QString& id() const { return m_punt.id; }
    const Itemvelden& velden() const { return m_velden; }
    // The item as stored now, and its place; the fields keep what the teacher typed.
    void zetPunt(const Jaarplanpunt& punt, const Itempositie& positie);
    // The linked goals that are known, in code order.
    QList<QString> doelIds() const;

    QToolButton* terugknop() const { return m_terug; }
    QToolButton* vorigeknop() const { return m_vorige; }
    QToolButton* volgendeknop() const { return m_volgende; }
    QToolButton* weghaalknop() const { return m_weghalen; }
    QToolButton* periodeknop() const { return m_periodeknop; }
    QLineEdit* titelveld() const { return m_titel; }
    QLineEdit* periodeveld() const { return m_periode; }
    QPlainTextEdit* werkvormenveld() const { return m_werkvormen; }
    QPlainTextEdit* vrijveld() const { return m_vrijVeld; }
    Formregel* titelregel() const { return m_titelregel; }
    QLabel* positielabel() const { return m_positie; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void veldGewijzigd();
    void toonDoelen();
    void ontkoppel(const QString& doelId);

    ItemkolomModel& m_kolom;
    Jaarplanpunt m_punt;
    Doelenbron& m_doelen;
    Itemvelden m_velden;
    bool m_getoond = false;
    QToolButton* m_terug;
    QToolButton* m_vorige;
    QToolButton* m_volgende;
    QToolButton* m_weghalen;
    QToolButton* m_periodeknop;
    QLabel* m_positie;
    QLineEdit* m_titel;
    QLineEdit* m_periode;
    QPlainTextEdit* m_werkvormen;
    QPlainTextEdit* m_vrijVeld;
    Formregel* m_titelregel;
    QLabel* m_aantal;
    QVBoxLayout* m_doelkolom;
    QList<QString> m_doelIds;
    // Declared last: its destructor may still save through the members above.
    std::unique_ptr<BewaarNaRust<Itemvelden>> m_bewaren;
};
