#pragma once

#include "Tarsendo/Bibliotheek/Werkkiezermodel.h"

#include <QAbstractTableModel>
#include <QPointer>

// The picker's rows as a table of six columns; it follows the picker's model and sorts nothing itself.
class Werkkiezertabel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Kolom { titel, componist, graad, kastnummer, categorie, partituur, aantalKolommen };
    // The row's key (`Kiesrij::sleutel`).
    static constexpr int sleutelRol = Qt::UserRole;
    // The line under the title ("van …" · "n delen") and whether the work has a star.
    static constexpr int onderregelRol = Qt::UserRole + 1;
    static constexpr int favorietRol = Qt::UserRole + 2;

    explicit Werkkiezertabel(Werkkiezermodel& model, QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;

    // The sort value of a column; none for "Partituur".
    static std::optional<Werkkiezermodel::Veld> veldVan(int kolom);
    static int kolomVan(Werkkiezermodel::Veld veld);

private:
    QPointer<Werkkiezermodel> m_model;
};
