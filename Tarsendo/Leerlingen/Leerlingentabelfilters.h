#pragma once

#include <QWidget>

class Academiefilter;
class Filterpil;
class LeerlingentabelModel;
class Leerlingentabellink;
class QLabel;
class QMenu;
class QToolButton;
class Voorkeuren;
class Zoekpil;

// The filter bar above the pupils table: search, academy, grade, subject and which pupils, "Wis
// filters" while a filter is on, the last notice, the column menu, the count and the hint about grey
// names. It draws the table model's state and hands every choice back to it.
class Leerlingentabelfilters : public QWidget {
    Q_OBJECT

public:
    Leerlingentabelfilters(LeerlingentabelModel& model, Voorkeuren& voorkeuren, QMenu* kolommenmenu,
                           QWidget* ouder = nullptr);

    Zoekpil* zoekpil() const { return m_zoek; }
    Academiefilter* academiefilter() const { return m_academie; }
    Filterpil* leerjaarpil() const { return m_leerjaar; }
    Filterpil* vakpil() const { return m_vak; }
    Filterpil* toonpil() const { return m_toon; }
    Leerlingentabellink* wisknop() const { return m_wis; }
    QLabel* melding() const { return m_melding; }
    QToolButton* kolommenknop() const { return m_kolommen; }
    QLabel* telling() const { return m_telling; }
    // Holds the dismissable hint; shown while a grey name is visible.
    QWidget* hint() const { return m_hint; }

    void werkBij();

private:
    LeerlingentabelModel& m_model;
    Zoekpil* m_zoek;
    Academiefilter* m_academie;
    Filterpil* m_leerjaar;
    Filterpil* m_vak;
    Filterpil* m_toon;
    QWidget* m_wisruimte;
    Leerlingentabellink* m_wis;
    QLabel* m_melding;
    QToolButton* m_kolommen;
    QLabel* m_telling;
    QWidget* m_hint;
};
