#pragma once

#include "Tarsendo/Jaarplannen/JaarplankiezerModel.h"

#include <QList>
#include <QWidget>

class Academiefilter;
class Administratie;
class Kiespil;
class Pilknop;
class QFrame;
class QScrollArea;
class QVBoxLayout;
class Zoekpil;

// The toolbar button "Kies een leerling" and its popover: the search, the academy filter, the grade
// pills and the entries, the open plan ticked. Drawn anew from its model at every change; its entries
// only while the popover is open.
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
    // The entries shown, in order; each row's object name is "keuze:" and the enrolment id.
    QList<QWidget*> rijen() const;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwRijen();
    void pasMaatAan();

    JaarplankiezerModel* m_model;
    Pilknop* m_knop;
    QFrame* m_popover;
    Zoekpil* m_zoek;
    Academiefilter* m_academie;
    QList<Kiespil*> m_pillen;
    QScrollArea* m_rol;
    QWidget* m_lijst;
    QVBoxLayout* m_lijstlagen;
    QList<JaarplankiezerModel::Keuze> m_getoond;
    bool m_eerste = true;
};
