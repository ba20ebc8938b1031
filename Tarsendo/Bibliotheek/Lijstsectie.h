#pragma once

#include "Tarsendo/Bibliotheek/Lijstsectiemodel.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class Pilknop;
class Zoekpil;

// The card of one managed list in the work editor: a check box per option in columns that follow the
// width, the keyword search, and "Lijst bewerken…", which opens the list editor.
class Lijstsectie : public QWidget {
    Q_OBJECT

public:
    Lijstsectie(Werkbladmodel& werkblad, Bibliotheekinstellingen::Lijst lijst, QWidget* ouder = nullptr);

    Lijstsectiemodel* model() const { return m_model; }
    Zoekpil* zoekpil() const { return m_zoek; }
    QList<QCheckBox*> vinkjes() const { return m_vinkjes; }
    QLabel* melding() const { return m_melding; }
    Pilknop* lijstknop() const { return m_lijstknop; }
    int kolommen() const { return m_kolommen; }

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwRaster();

    Lijstsectiemodel* m_model;
    Werkbladmodel& m_werkblad;
    Pilknop* m_lijstknop = nullptr;
    Zoekpil* m_zoek = nullptr;
    QWidget* m_raster = nullptr;
    QGridLayout* m_rasterlagen = nullptr;
    QList<QCheckBox*> m_vinkjes;
    QLabel* m_melding = nullptr;
    QString m_sleutel;
    int m_kolommen = 0;
};
