#pragma once

#include "Tarsendo/Jaarplannen/JaarplankiezerModel.h"

#include <QList>
#include <QWidget>

class Academiefilter;
class Administratie;
class Keuzerijlijst;
class Kiespil;
class Pilknop;
class QFrame;
class QLabel;
class Zoekpil;

// The toolbar button "Kies een leerling" and its popover: the search, the academy filter, the grade
// pills and the entries, the open plan ticked. Drawn from its model at every change; its entries are
// the rows of one list view, made while the popover is open. The keys stay in the search: the arrows
// and the page keys move the lit entry, Enter chooses it, Escape closes.
class Jaarplankiezer : public QWidget {
    Q_OBJECT

public:
    // Takes the model over.
    Jaarplankiezer(Administratie& administratie, JaarplankiezerModel* model, QWidget* ouder = nullptr);
    ~Jaarplankiezer() override;

    JaarplankiezerModel& model() const { return *m_model; }
    Pilknop* knop() const { return m_knop; }
    QFrame* popover() const { return m_popover; }
    Zoekpil* zoekpil() const { return m_zoek; }
    Academiefilter* academiefilter() const { return m_academie; }
    const QList<Kiespil*>& graadpillen() const { return m_pillen; }
    // The entries shown, in order.
    Keuzerijlijst* lijst() const { return m_lijst; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void werkBij();
    void toonRijen();
    void pasMaatAan();

    JaarplankiezerModel* m_model;
    Pilknop* m_knop;
    QFrame* m_popover;
    Zoekpil* m_zoek;
    Academiefilter* m_academie;
    QList<Kiespil*> m_pillen;
    Keuzerijlijst* m_lijst;
    QLabel* m_niemand;
    QList<JaarplankiezerModel::Keuze> m_getoond;
    bool m_eerste = true;
};
