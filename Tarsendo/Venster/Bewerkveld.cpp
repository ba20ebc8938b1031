/*
 * Gives line edits, text edits and plain text edits one set of editing commands, whatever widget
 * has the focus. van picks the field and stores it in one of three guarded pointers; the other
 * methods test those in the same order and forward to the one that is set. Each command first asks
 * its own permission method, so calling it when it is not allowed does nothing. A value is meant
 * for short use: it describes the field found at that moment and becomes empty when that field is
 * destroyed.
 */
#include "Tarsendo/Venster/Bewerkveld.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Asks for the formats only: the text itself may live in another program.
bool tekstOpHetKlembord() {
    // The clipboard may offer no data object at all, so the pointer is tested before it is asked
    // for text.
    const QMimeData* gegevens = QGuiApplication::clipboard()->mimeData();
    return gegevens && gegevens->hasText();
}

} // namespace

// Sets at most one of the pointers. A null focus fails every cast and gives an empty Bewerkveld,
// as does a combo box that is not editable, because its lineEdit() is null.
Bewerkveld Bewerkveld::van(QWidget* focus) {
    Bewerkveld veld;
    if (auto* regel = qobject_cast<QLineEdit*>(focus))
        veld.m_regel = regel;
    else if (auto* kiezer = qobject_cast<QAbstractSpinBox*>(focus))
        // Its line edit is not public; it is the box's one direct child of that kind.
        veld.m_regel = kiezer->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    else if (auto* keuzelijst = qobject_cast<QComboBox*>(focus))
        veld.m_regel = keuzelijst->lineEdit();
    else if (auto* tekst = qobject_cast<QTextEdit*>(focus))
        veld.m_tekst = tekst;
    else if (auto* platteTekst = qobject_cast<QPlainTextEdit*>(focus))
        veld.m_platteTekst = platteTekst;
    return veld;
}

// Null when there is no field, which is also what operator bool tests.
QWidget* Bewerkveld::widget() const {
    if (m_regel)
        return m_regel;
    if (m_tekst)
        return m_tekst;
    return m_platteTekst;
}

// No field counts as read-only, so the commands that would change text are refused without a
// separate test.
bool Bewerkveld::alleenLezen() const {
    if (m_regel)
        return m_regel->isReadOnly();
    if (m_tekst)
        return m_tekst->isReadOnly();
    return !m_platteTekst || m_platteTekst->isReadOnly();
}

// A document keeps its undo history even when its editor is read-only, so the text edits need the
// extra test; a line edit takes its own read-only state into account.
bool Bewerkveld::kanOngedaanMaken() const {
    if (m_regel)
        return m_regel->isUndoAvailable();
    if (m_tekst)
        return !alleenLezen() && m_tekst->document()->isUndoAvailable();
    return m_platteTekst && !alleenLezen() && m_platteTekst->document()->isUndoAvailable();
}

bool Bewerkveld::kanOpnieuw() const {
    if (m_regel)
        return m_regel->isRedoAvailable();
    if (m_tekst)
        return !alleenLezen() && m_tekst->document()->isRedoAvailable();
    return m_platteTekst && !alleenLezen() && m_platteTekst->document()->isRedoAvailable();
}

// Reading is enough here: a selection in a read-only field may still be copied.
bool Bewerkveld::kanKopieren() const {
    // A password field never gives its text away.
    if (m_regel)
        return m_regel->hasSelectedText() && m_regel->echoMode() == QLineEdit::Normal;
    if (m_tekst)
        return m_tekst->textCursor().hasSelection();
    return m_platteTekst && m_platteTekst->textCursor().hasSelection();
}

// Cutting copies first, so a password field refuses it through kanKopieren.
bool Bewerkveld::kanKnippen() const {
    return kanKopieren() && !alleenLezen();
}

// The clipboard is asked last, only once the field could take the text.
bool Bewerkveld::kanPlakken() const {
    return *this && !alleenLezen() && tekstOpHetKlembord();
}

bool Bewerkveld::kanAllesSelecteren() const {
    if (m_regel)
        return !m_regel->text().isEmpty();
    if (m_tekst)
        return !m_tekst->document()->isEmpty();
    return m_platteTekst && !m_platteTekst->document()->isEmpty();
}

void Bewerkveld::maakOngedaan() {
    // This test also proves that a field exists, so the final branch can use m_platteTekst without
    // testing it. The other commands below rely on the same rule.
    if (!kanOngedaanMaken())
        return;
    if (m_regel)
        m_regel->undo();
    else if (m_tekst)
        m_tekst->undo();
    else
        m_platteTekst->undo();
}

void Bewerkveld::doeOpnieuw() {
    if (!kanOpnieuw())
        return;
    if (m_regel)
        m_regel->redo();
    else if (m_tekst)
        m_tekst->redo();
    else
        m_platteTekst->redo();
}

void Bewerkveld::knip() {
    if (!kanKnippen())
        return;
    if (m_regel)
        m_regel->cut();
    else if (m_tekst)
        m_tekst->cut();
    else
        m_platteTekst->cut();
}

void Bewerkveld::kopieer() {
    if (!kanKopieren())
        return;
    if (m_regel)
        m_regel->copy();
    else if (m_tekst)
        m_tekst->copy();
    else
        m_platteTekst->copy();
}

void Bewerkveld::plak() {
    if (!kanPlakken())
        return;
    if (m_regel)
        m_regel->paste();
    else if (m_tekst)
        m_tekst->paste();
    else
        m_platteTekst->paste();
}

void Bewerkveld::selecteerAlles() {
    if (!kanAllesSelecteren())
        return;
    if (m_regel)
        m_regel->selectAll();
    else if (m_tekst)
        m_tekst->selectAll();
    else
        m_platteTekst->selectAll();
}

// Hands the connections to the caller, who must disconnect them when moving on to another field;
// they also end when the field or `ontvanger` is destroyed. Without a field the list is empty. One
// edit can fire several of these signals, so `gewijzigd` must tolerate repeated calls.
QList<QMetaObject::Connection> Bewerkveld::volg(QObject* ontvanger,
                                                const std::function<void()>& gewijzigd) const {
    QList<QMetaObject::Connection> verbindingen;
    if (m_regel) {
        // A line edit has no signals for its undo history, so changes of its text stand in for
        // them.
        verbindingen << QObject::connect(m_regel, &QLineEdit::textChanged, ontvanger, gewijzigd)
                     << QObject::connect(m_regel, &QLineEdit::selectionChanged, ontvanger, gewijzigd);
    } else if (m_tekst) {
        // The text edits announce their undo and redo state separately, so those signals are
        // followed too.
        verbindingen << QObject::connect(m_tekst, &QTextEdit::textChanged, ontvanger, gewijzigd)
                     << QObject::connect(m_tekst, &QTextEdit::selectionChanged, ontvanger, gewijzigd)
                     << QObject::connect(m_tekst, &QTextEdit::undoAvailable, ontvanger, gewijzigd)
                     << QObject::connect(m_tekst, &QTextEdit::redoAvailable, ontvanger, gewijzigd);
    } else if (m_platteTekst) {
        verbindingen << QObject::connect(m_platteTekst, &QPlainTextEdit::textChanged, ontvanger, gewijzigd)
                     << QObject::connect(m_platteTekst, &QPlainTextEdit::selectionChanged, ontvanger,
                                         gewijzigd)
                     << QObject::connect(m_platteTekst, &QPlainTextEdit::undoAvailable, ontvanger, gewijzigd)
                     << QObject::connect(m_platteTekst, &QPlainTextEdit::redoAvailable, ontvanger, gewijzigd);
    }
    return verbindingen;
}
