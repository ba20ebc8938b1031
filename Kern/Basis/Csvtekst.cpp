#include "Kern/Basis/Csvtekst.h"

#include "Kern/Basis/Bijsnijden.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The bytes 80–9F of Windows-1252. The five it leaves undefined (81, 8D, 8F, 90, 9D) read as the
// control characters of the same number, as Latin-1 does, so that no file is refused for them.
constexpr char16_t windows1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString alsWindows1252(QByteArrayView data) {
    QString uit;
    uit.reserve(data.size());
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        uit += QChar(byte >= 0x80 && byte < 0xA0 ? windows1252[byte - 0x80] : char16_t(byte));
    }
    return uit;
}

// A character of the walk is a grapheme cluster; it breaks a line when its first scalar does
// (CR LF is one cluster).
bool isRegeleinde(QStringView teken) {
    return !teken.isEmpty() && Bijsnijden::isRegeleinde(teken.front().unicode());
}

QList<QStringView> graphemen(QStringView tekst) {
    QList<QStringView> uit;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    qsizetype begin = 0;
    while (begin < tekst.size()) {
        qsizetype einde = grenzen.toNextBoundary();
        if (einde <= begin)
            einde = tekst.size();
        uit.append(tekst.sliced(begin, einde - begin));
        begin = einde;
    }
    return uit;
}

} // namespace

QString bestandstekst(const QByteArray& data) {
    QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // The mark is gone already; a second one stays in the text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString tekst = utf8.decode(bytes);
    if (utf8.hasError() || tekst.count(QChar::ReplacementCharacter) >= 4)
        return alsWindows1252(bytes);
    return tekst;
}

QChar scheidingsteken(QStringView tekst) {
    QStringView regel = tekst;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (Bijsnijden::isRegeleinde(tekst[i].unicode())) {
            regel = tekst.first(i);
            break;
        }
    }
    // Only outside quotes: the tab with which a written cell keeps a leading "=" as text must not turn
    // the file into a tab-separated one when it is read back.
    bool tab = false;
    bool puntkomma = false;
    bool tussenAanhalingstekens = false;
    for (const QChar teken : regel) {
        if (teken == u'"')
            tussenAanhalingstekens = !tussenAanhalingstekens;
        else if (!tussenAanhalingstekens && teken == u'\t')
            tab = true;
        else if (!tussenAanhalingstekens && teken == u';')
            puntkomma = true;
    }
    if (tab)
        return u'\t';
    if (puntkomma)
        return u';';
    return u',';
}

QList<QStringList> csvRijen(QStringView tekst) {
    const QString scheiding(scheidingsteken(tekst));
    const QList<QStringView> tekens = graphemen(tekst);
    QList<QStringList> rijen;
    QStringList rij;
    QString cel;
    bool tussenAanhalingstekens = false;
    const auto eindigRij = [&] {
        rij.append(cel);
        cel.clear();
        rijen.append(rij);
        rij.clear();
    };
    for (qsizetype i = 0; i < tekens.size(); ++i) {
        const QStringView teken = tekens[i];
        if (tussenAanhalingstekens) {
            if (teken == u"\"") {
                if (i + 1 < tekens.size() && tekens[i + 1] == u"\"") {
                    cel += u'"';
                    ++i;
                } else {
                    tussenAanhalingstekens = false;
                }
            } else {
                cel += teken;
            }
        } else if (teken == u"\"") {
            tussenAanhalingstekens = true;
        } else if (teken == scheiding) {
            rij.append(cel);
            cel.clear();
        } else if (isRegeleinde(teken)) {
            eindigRij();
        } else {
            cel += teken;
        }
    }
    eindigRij();

    QList<QStringList> uit;
    for (QStringList& r : rijen) {
        bool leeg = true;
        for (QString& c : r) {
            c = Bijsnijden::witruimte(c);
            leeg = leeg && c.isEmpty();
        }
        if (!leeg)
            uit.append(std::move(r));
    }
    return uit;
}

// Every line break the reader ends a row at is quoted, not only LF: a lone CR or a U+2028 in a cell
// would split its row otherwise.
QString csvCel(const QString& cel) {
    const QString t = Bijsnijden::witruimteEnRegeleinden(cel);
    QString dubbel = t;
    dubbel.replace(u'"', u"\"\""_s);
    if (!t.isEmpty() && (t[0] == u'=' || t[0] == u'+' || t[0] == u'-' || t[0] == u'@'))
        return u"\"\t"_s + dubbel + u'"';
    const bool regeleinde =
        std::any_of(t.begin(), t.end(), [](QChar c) { return Bijsnijden::isRegeleinde(c.unicode()); });
    if (regeleinde || t.contains(u';') || t.contains(u'"') || t.contains(u','))
        return u'"' + dubbel + u'"';
    return t;
}

QString csvTekst(const QList<QStringList>& tabel) {
    QStringList regels;
    regels.reserve(tabel.size());
    for (const QStringList& rij : tabel) {
        QStringList cellen;
        cellen.reserve(rij.size());
        for (const QString& cel : rij)
            cellen.append(csvCel(cel));
        regels.append(cellen.join(u';'));
    }
    return QChar(0xFEFF) + regels.join(u"\r\n"_s);
}
