#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

// The text field the Edit menu's commands act on: a line edit, a text edit, or the line edit inside a
// spin box, date editor or editable combo box. Each command is allowed as the field allows it.
class Bewerkveld {
public:
    // The field that `focus` is or holds; empty for any other widget.
    static Bewerkveld van(QWidget* focus);

    explicit operator bool() const { return widget() != nullptr; }
    // The widget whose signals tell a change of what is allowed.
    QWidget* widget() const;

    bool kanOngedaanMaken() const;
    bool kanOpnieuw() const;
    bool kanKnippen() const;
    bool kanKopieren() const;
    bool kanPlakken() const;
    bool kanAllesSelecteren() const;

    void maakOngedaan();
    void doeOpnieuw();
    void knip();
    void kopieer();
    void plak();
    void selecteerAlles();

    // Calls `gewijzigd` on every change of the field's text, selection or undo history.
    QList<QMetaObject::Connection> volg(QObject* ontvanger, const std::function<void()>& gewijzigd) const;

private:
    bool alleenLezen() const;

    QPointer<QLineEdit> m_regel;
    QPointer<QTextEdit> m_tekst;
    QPointer<QPlainTextEdit> m_platteTekst;
};
