#pragma once

#include "Tarsendo/Repertoire/Repertoirekiezermodel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QVBoxLayout;
class Zoekpil;

// "… op het repertoire zetten van": the pupils of the year in view and the group lessons, searchable;
// one click on an entry is the choice and closes the sheet. For one work with parts it first asks
// which parts are meant.
class Repertoirekiezer : public QDialog {
    Q_OBJECT

public:
    Repertoirekiezer(Repertoirekiezerinvoer invoer, QWidget* ouder = nullptr);

    Repertoirekiezermodel& model() const { return *m_model; }
    Zoekpil* zoekpil() const { return m_zoek; }
    QCheckBox* heelWerk() const { return m_heelWerk; }

private:
    void toonDelen();
    void toonLijst();

    Repertoirekiezermodel* m_model;
    Zoekpil* m_zoek;
    QCheckBox* m_heelWerk = nullptr;
    QList<QCheckBox*> m_delen;
    QVBoxLayout* m_lijst;
};
