#pragma once
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace merlonia::testing {

// Qt's PDF writer compresses its page streams and stores text as glyph
// numbers; its documents also carry each font's glyph-to-character map. The
// check below reads both back, enough to find the printed words.
class PdfText {
public:
    explicit PdfText(const QByteArray& pdf) {
        qsizetype at = 0;
        while ((at = pdf.indexOf("stream", at)) >= 0) {
            if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
                at += 6;
                continue;
            }
            qsizetype start = at + 6;
            if (pdf.mid(start, 2) == "\r\n") start += 2;
            else if (pdf.mid(start, 1) == "\n") start += 1;
            const qsizetype end = pdf.indexOf("endstream", start);
            if (end < 0) break;
            const QByteArray data = pdf.mid(start, end - start);
            const QByteArray dict = pdf.mid(std::max<qsizetype>(0, at - 300), at - std::max<qsizetype>(0, at - 300));
            QByteArray plain = data;
            if (dict.lastIndexOf("FlateDecode") > dict.lastIndexOf("obj")) {
                QByteArray sized(4, '\0');
                sized[0] = 0x01; // a generous size hint; qUncompress grows as it needs
                plain = qUncompress(sized + data);
            }
            m_streams.push_back(plain);
            at = end + 9;
        }
    }

    // The text of the pages: one line for each text block, spaces and tabs
    // as spaces, characters outside ASCII as '?'.
    std::string text() const {
        std::map<unsigned, unsigned> toChar;
        static const QRegularExpression range(
            QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
        static const QRegularExpression charPair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
        static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]*)>"));
        auto number = [](const QString& digits) { return digits.toUInt(nullptr, 16); };
        for (const auto& stream : m_streams) {
            const QString cmap = QString::fromLatin1(stream);
            for (auto m = range.globalMatch(sections(cmap, "beginbfrange", "endbfrange")); m.hasNext();) {
                const auto r = m.next();
                const unsigned from = number(r.captured(1)), to = number(r.captured(2));
                const QString target = r.captured(3);
                if (target.startsWith('[')) {
                    unsigned glyph = from;
                    for (auto h = hex.globalMatch(target); h.hasNext() && glyph <= to; ++glyph)
                        toChar[glyph] = number(h.next().captured(1));
                } else {
                    for (unsigned glyph = from; glyph <= to && glyph - from < 65536; ++glyph)
                        toChar[glyph] = number(target.mid(1, target.size() - 2)) + (glyph - from);
                }
            }
            const QString chars = sections(cmap, "beginbfchar", "endbfchar");
            for (auto m = charPair.globalMatch(chars); m.hasNext();) {
                const auto r = m.next();
                toChar[number(r.captured(1))] = number(r.captured(2));
            }
        }
        std::string out;
        static const QRegularExpression block(QStringLiteral("BT(.*?)ET"),
                                              QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]*)>\\s*Tj|\\[([^\\]]*)\\]\\s*TJ"));
        for (const auto& stream : m_streams) {
            if (stream.contains("begincmap")) continue;
            for (auto b = block.globalMatch(QString::fromLatin1(stream)); b.hasNext();) {
                const QString content = b.next().captured(1);
                for (auto m = shown.globalMatch(content); m.hasNext();) {
                    const auto r = m.next();
                    QString glyphs = r.captured(1);
                    for (auto h = hex.globalMatch(r.captured(2)); h.hasNext();) glyphs += h.next().captured(1);
                    for (qsizetype i = 0; i + 4 <= glyphs.size(); i += 4) {
                        const auto found = toChar.find(number(glyphs.mid(i, 4)));
                        const unsigned c = found != toChar.end() ? found->second : 0;
                        out += (c == 9 || c == 32) ? ' ' : (c > 32 && c < 128) ? static_cast<char>(c) : '?';
                    }
                }
                out += '\n';
            }
        }
        return out;
    }

    // The pictures drawn on the pages, as the width and height they take on
    // the page (in the page's units before its own scaling). Qt places an
    // image as "sx 0 0 sy x y cm  w 0 0 -h 0 h cm /ImN Do": the image's pixels
    // first, then the scale that fits them into the rectangle drawn.
    std::vector<std::pair<double, double>> pictureSizes() const {
        std::vector<std::pair<double, double>> out;
        static const QRegularExpression placed(
            QStringLiteral("(-?[\\d.]+) 0 0 (-?[\\d.]+) -?[\\d.]+ -?[\\d.]+ cm\\s*"
                           "(-?[\\d.]+) 0 0 (-?[\\d.]+) -?[\\d.]+ -?[\\d.]+ cm\\s*/Im\\d+\\s+Do"));
        for (const auto& stream : m_streams) {
            for (auto m = placed.globalMatch(QString::fromLatin1(stream)); m.hasNext();) {
                const auto r = m.next();
                out.emplace_back(std::abs(r.captured(1).toDouble() * r.captured(3).toDouble()),
                                 std::abs(r.captured(2).toDouble() * r.captured(4).toDouble()));
            }
        }
        return out;
    }

private:
    // Everything between each begin and its end, run together.
    static QString sections(const QString& text, const char* begin, const char* end) {
        QString out;
        for (qsizetype from = text.indexOf(QLatin1String(begin)); from >= 0;
             from = text.indexOf(QLatin1String(begin), from + 1)) {
            const auto to = text.indexOf(QLatin1String(end), from);
            out += text.mid(from, to < 0 ? -1 : to - from) + ' ';
        }
        return out;
    }
    std::vector<QByteArray> m_streams;
};

} // namespace merlonia::testing
