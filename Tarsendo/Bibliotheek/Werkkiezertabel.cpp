/*
 * Presents the picker model's rows to Qt's item views without keeping a copy: row counts and cells
 * are read from the model's current list at the moment a view asks. A change in the model reaches
 * the views as one full reset. The custom roles answer for the whole row, while text and colour
 * depend on the column. Two static functions translate between columns and sort values.
 */
#include "Tarsendo/Bibliotheek/Werkkiezertabel.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

using namespace Qt::StringLiterals;

Werkkiezertabel::Werkkiezertabel(Werkkiezermodel& model, QObject* ouder)
    : QAbstractTableModel(ouder), m_model(&model) {
    // Rows may have moved, gone or come all at once, so views are told to drop their indexes. A
    // view's own selection does not survive a reset and has to be set again afterwards.
    connect(&model, &Werkkiezermodel::gewijzigd, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int Werkkiezertabel::rowCount(const QModelIndex& ouder) const {
    // A valid parent is a cell, and cells of a flat table have no children. The guarded pointer
    // becomes null when the model is destroyed, after which the table reads as empty.
    return ouder.isValid() || !m_model ? 0 : int(m_model->rijen().size());
}

int Werkkiezertabel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : aantalKolommen;
}

QVariant Werkkiezertabel::data(const QModelIndex& index, int rol) const {
    // An index can be older than the current list: with 3 rows left, row 3 must be refused before
    // `at()` reads past the end.
    if (!m_model || !index.isValid() || index.row() >= m_model->rijen().size())
        return {};
    const Werkkiezermodel::Kiesrij& rij = m_model->rijen().at(index.row());
    const Werk& werk = rij.werk;
    // True when the cell shows a dash in place of a value, which then gets the fainter colour. The
    // cabinet number is recognised by its shown text, so this character must stay equal to the one
    // `nummertekst` gives.
    const bool streep = (index.column() == graad && werk.graadtekst().isEmpty()) ||
                        (index.column() == kastnummer && rij.nummertekst() == u"\u2014"_s);
    switch (rol) {
    case sleutelRol:
        return rij.sleutel();
    case onderregelRol:
        return rij.onderregel();
    case favorietRol:
        return werk.favoriet;
    case Qt::DisplayRole:
        switch (index.column()) {
        case titel:
            return werk.titel;
        case componist:
            return werk.componist.value_or(QString());
        case graad:
            return rij.graadtekst();
        case kastnummer:
            return rij.nummertekst();
        case categorie:
            return werk.categorie.value_or(QString());
        default:
            return {};
        }
    case Qt::ForegroundRole:
        if (index.column() == titel)
            return Palet::primair();
        return streep ? Palet::tertiair() : Palet::secundair();
    case Qt::FontRole:
        return index.column() == kastnummer ? Letters::vasteBreedte(Letters::Stijl::body) : Letters::body();
    case Qt::ToolTipRole:
        return {};
    default:
        return {};
    }
}

QVariant Werkkiezertabel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    switch (sectie) {
    case titel:
        return u"Titel"_s;
    case componist:
        return u"Componist"_s;
    case graad:
        return u"Graad"_s;
    case kastnummer:
        return u"Kastnummer"_s;
    case categorie:
        return u"Categorie"_s;
    case partituur:
        return u"Partituur"_s;
    default:
        return {};
    }
}

// Grade and cabinet number map to their numeric sort keys, not to the shown text: as text, number
// 10 would come before 9.
std::optional<Werkkiezermodel::Veld> Werkkiezertabel::veldVan(int kolom) {
    switch (kolom) {
    case titel:
        return Werkkiezermodel::Veld::titel;
    case componist:
        return Werkkiezermodel::Veld::componist;
    case graad:
        return Werkkiezermodel::Veld::graadsleutel;
    case kastnummer:
        return Werkkiezermodel::Veld::nummersleutel;
    case categorie:
        return Werkkiezermodel::Veld::categorie;
    default:
        return std::nullopt;
    }
}

int Werkkiezertabel::kolomVan(Werkkiezermodel::Veld veld) {
    // Without a default case the compiler can warn when a sort value is added but not handled
    // here.
    switch (veld) {
    case Werkkiezermodel::Veld::titel:
        return titel;
    case Werkkiezermodel::Veld::componist:
        return componist;
    case Werkkiezermodel::Veld::graadsleutel:
        return graad;
    case Werkkiezermodel::Veld::nummersleutel:
        return kastnummer;
    case Werkkiezermodel::Veld::categorie:
        return categorie;
    }
    return titel;
}
