// The timetable mail: a participant's lines and summary, and the mail's subject, order and text.
#include "Kern/Lessen/Roostermail.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Makes the type known to Qt's meta-type system so that it can be a test column. The macro
// specialises a Qt template and therefore stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Roosterdeelnemer)
Q_DECLARE_METATYPE(Roostermail)

namespace {

Contactgegeven contact(const QString& id, const QString& waarde, bool voorMail) {
    Contactgegeven c;
    c.id = id;
    c.waarde = waarde;
    c.voorMail = voorMail;
    return c;
}

// Without adressen the participant has none, which makes heeftAdres() false and leaves
// mailontvangers() empty.
Roosterdeelnemer metLessen(const QString& naam, QList<Roosterdeelnemer::Les> lessen,
                           QList<Contactgegeven> adressen = {}) {
    // The first field repeats the name, or is "leeg" when there is none, so it is filled even
    // where the name itself is empty.
    return Roosterdeelnemer{naam.isEmpty() ? u"leeg"_s : naam, naam, std::move(lessen), std::move(adressen)};
}

// The school year is fixed at 2025, so the expected texts all read 2025–2026.
Roostermail mail(const QString& academie, const QString& bericht, QList<Roosterdeelnemer> deelnemers,
                 const QString& ondertekening) {
    return Roostermail{academie, Schooljaar{2025}, bericht, std::move(deelnemers), ondertekening};
}

} // namespace

class RoostermailTest : public QObject {
    Q_OBJECT

private slots:
    void deelnemer_data() {
        QTest::addColumn<Roosterdeelnemer>("d");
        QTest::addColumn<bool>("moment");
        QTest::addColumn<QString>("momenttekst");
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QStringList>("ontvangers");
        // Only c1 is marked for mail; c2 must stay out of the recipients in every row.
        const QList<Contactgegeven> twee{contact(u"c1"_s, u"mama@x.be"_s, true),
                                         contact(u"c2"_s, u"papa@x.be"_s, false)};
        // A subject without a time is no lesson moment. c1 is marked for mail and still gets
        // nothing, because there is nothing to report.
        QTest::newRow("zonder moment") << metLessen(u"An"_s, {{u"piano"_s, std::nullopt}}, twee) << false
                                       << u"Nog geen lesmoment"_s << QStringList{} << QStringList{};
        // One timed lesson is enough to be mailed; notenleer, which has no time yet, is dropped
        // from both the summary and the lines.
        QTest::newRow("een van twee vakken")
            << metLessen(u"An"_s, {{u"piano"_s, u"ma 16:00"_s}, {u"notenleer"_s, std::nullopt}}, twee) << true
            << u"piano \u00B7 ma 16:00"_s << QStringList{u"An \u2014 piano \u2014 ma 16:00"_s}
            << QStringList{u"c1"_s};
        // The summary joins the moments with three spaces, while regels() gives each its own line
        // with the name repeated.
        QTest::newRow("twee momenten")
            << metLessen(u"An"_s, {{u"piano"_s, u"ma 16:00"_s}, {u"piano"_s, u"do 17:00"_s}}) << true
            << u"piano \u00B7 ma 16:00   piano \u00B7 do 17:00"_s
            << QStringList{u"An \u2014 piano \u2014 ma 16:00"_s, u"An \u2014 piano \u2014 do 17:00"_s}
            << QStringList{};
        // An empty name is not replaced: the line simply starts with the separator.
        QTest::newRow("zonder naam") << metLessen({}, {{u"les"_s, u"wo 14:00"_s}}) << true
                                     << u"les \u00B7 wo 14:00"_s
                                     << QStringList{u" \u2014 les \u2014 wo 14:00"_s} << QStringList{};
    }
    void deelnemer() {
        QFETCH(Roosterdeelnemer, d);
        QFETCH(bool, moment);
        QFETCH(QString, momenttekst);
        QFETCH(QStringList, regels);
        QFETCH(QStringList, ontvangers);
        QCOMPARE(d.heeftLesmoment(), moment);
        QCOMPARE(d.momenttekst(), momenttekst);
        QCOMPARE(d.regels(), regels);
        QStringList ids;
        for (const Contactgegeven& c : d.mailontvangers())
            ids.append(c.id);
        QCOMPARE(ids, ontvangers);
        // Looks at the addresses alone. In "zonder moment" it is true although the list of
        // recipients is empty.
        QCOMPARE(d.heeftAdres(), !d.adressen.isEmpty());
    }

    void onderwerpEnTekst_data() {
        QTest::addColumn<Roostermail>("m");
        QTest::addColumn<QString>("onderwerp");
        QTest::addColumn<QString>("tekst");
        // The space and tab around the academy and the line breaks around the message are trimmed;
        // the blank lines between the paragraphs come from the mail itself.
        QTest::newRow("volledig")
            << mail(u" Noord\t"_s, u"\n Tot dan! \n"_s,
                    {metLessen(u"Leerling A"_s, {{u"piano"_s, u"ma 16:00"_s}})}, u"Juf"_s)
            << u"Lesrooster 2025\u20132026 \u2014 Noord"_s
            << u"Hallo,\n\nHet lesrooster van Noord voor 2025\u20132026 is klaar.\n\nTot dan!\n\nHet "
               u"rooster:\n"
               u"Leerling A \u2014 piano \u2014 ma 16:00\n\nVriendelijke groeten,\nJuf"_s;
        // Text of only white space counts as absent: no dash in the subject, no "van", no message.
        // B has no moment, so the "Het rooster:" block goes too, and without a signature the text
        // ends at the comma.
        QTest::newRow("leeg en zonder momenten")
            << mail(u"  \t "_s, u" \n "_s, {metLessen(u"B"_s, {{u"piano"_s, std::nullopt}})}, u" \n"_s)
            << u"Lesrooster 2025\u20132026"_s
            << u"Hallo,\n\nHet lesrooster voor 2025\u20132026 is klaar.\n\nVriendelijke groeten,"_s;
        // In the subject, a header line, the line break becomes a space; the text keeps it.
        QTest::newRow("regeleinde in de academie")
            << mail(u"\nNoord"_s, {}, {}, {}) << u"Lesrooster 2025\u20132026 \u2014  Noord"_s
            << u"Hallo,\n\nHet lesrooster van \nNoord voor 2025\u20132026 is klaar.\n\nVriendelijke groeten,"_s;
    }
    void onderwerpEnTekst() {
        QFETCH(Roostermail, m);
        QFETCH(QString, onderwerp);
        QFETCH(QString, tekst);
        // For "\nNoord" two spaces follow the dash: one from the separator, one that was the line
        // break. So a line break at the start of the academy is not trimmed as a space or tab is.
        QCOMPARE(m.onderwerp(), onderwerp);
        QCOMPARE(m.tekst(), tekst);
        QCOMPARE(m.heeftRegels(), !m.regels().isEmpty());
    }

    // Names sort without regard to case and with numbers by value: "appel" comes before "Boom",
    // and "Groep 9" before "Groep 10", where plain character order would reverse both pairs.
    void naamvolgorde() {
        const Roosterdeelnemer::Les les{u"piano"_s, u"ma"_s};
        Roosterdeelnemer eerste = metLessen(u"appel"_s, {les});
        // Differs from eerste only in case, so the two tie and are expected in the order given.
        // The other subject and day show that each line keeps its own lesson.
        Roosterdeelnemer tweede = metLessen(u"Appel"_s, {{u"viool"_s, u"di"_s}});
        const Roostermail m = mail(u"N"_s, {},
                                   {metLessen(u"Groep 10"_s, {les}), metLessen(u"Boom"_s, {les}), eerste,
                                    metLessen(u"Groep 9"_s, {les}), tweede},
                                   {});
        QCOMPARE(m.regels(),
                 (QStringList{u"appel \u2014 piano \u2014 ma"_s, u"Appel \u2014 viool \u2014 di"_s,
                              u"Boom \u2014 piano \u2014 ma"_s, u"Groep 9 \u2014 piano \u2014 ma"_s,
                              u"Groep 10 \u2014 piano \u2014 ma"_s}));
        QVERIFY(m.heeftRegels());
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(RoostermailTest)
#include "RoostermailTest.moc"
