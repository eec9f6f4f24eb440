#include "settings/scheme_file.h"

#include "settings/text_lines.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kMenuEntry = 3;  // derived from entry 2 when loaded
constexpr int kShadeEntry = 5; // derived from entry 4 when loaded
constexpr int kBackgroundEntry = 2;
constexpr int kButtonEntry = 4;
constexpr ColourValue kSystemWindowColour = kSystemColourFlag | 5;

QString notFoundMessage(const QString& prefix, const QString& name) {
    return prefix + name + QStringLiteral(" not found");
}
QString addErrorMessage(const QString& key) {
    return QStringLiteral("Error in adding Color Scheme:\r\n") + key;
}
QString updateErrorMessage(const QString& key) {
    return QStringLiteral("Error in updating Color Scheme:\r\n") + key;
}

QString keyOf(const QString& name) {
    return name.toLower() + QStringLiteral(".col");
}

QStringList namesOf(const QStringList& lines) {
    QStringList names;
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(QLatin1String(".col"));
        if (at >= 0)
            names.append(line.left(at));
    }
    return names;
}

// The menu shade: 32 lighter; a channel that would pass 256 turns back to 254.
qint64 lightenChannel(qint64 c) {
    c += 32;
    return c > 256 ? 254 : c;
}
// The button shade: 32 darker; a channel that would drop below 1 becomes 8.
qint64 darkenChannel(qint64 c) {
    c -= 32;
    return c < 1 ? 8 : c;
}

struct Channels {
    qint64 r = 0, g = 0, b = 0;
};

std::optional<Channels> colourLine(const QString& line) {
    const QStringList fields = line.split(u';');
    if (fields.size() < 3)
        return std::nullopt;
    const auto r = colourFieldValue(fields.at(0));
    const auto g = colourFieldValue(fields.at(1));
    const auto b = colourFieldValue(fields.at(2));
    if (!r || !g || !b)
        return std::nullopt;
    return Channels{*r, *g, *b};
}

// The start of the block headed key: the first line equal to it, or -1.
qsizetype blockStart(const std::optional<QStringList>& lines, const QString& key) {
    return lines ? lines->indexOf(key) : -1;
}

ColourValue fromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

// The file's content with the block of key replaced by block (or dropped when block is empty);
// nothing when a block of key is cut short.
std::optional<QStringList> rewritten(const QStringList& lines, const QString& key,
                                     const QStringList& block) {
    QStringList out;
    out.reserve(lines.size() + block.size());
    for (qsizetype i = 0; i < lines.size();) {
        if (lines.at(i) != key) {
            out.append(lines.at(i++));
            continue;
        }
        if (i + kSchemeBlockLines > lines.size())
            return std::nullopt;
        out.append(block);
        i += kSchemeBlockLines;
    }
    return out;
}

// Writes the finished copy to newall.cox, then puts the same content in place of the scheme
// file in one rename, so a failure at any point leaves all.col as it was.
bool replaceFileContent(const QString& AllColPath, const QStringList& lines) {
    return writeTextLines(newAllCoxPath(AllColPath), lines) && writeTextLines(AllColPath, lines);
}

SchemeEditResult rewriteScheme(const QString& AllColPath, const QString& key,
                               const QStringList& block, const QString& done) {
    const std::optional<QStringList> lines = readTextLines(AllColPath);
    if (!lines)
        return {false, updateErrorMessage(key)};
    const std::optional<QStringList> out = rewritten(*lines, key, block);
    if (!out || !replaceFileContent(AllColPath, *out))
        return {false, updateErrorMessage(key)};
    return {true, QStringLiteral("Color Scheme: ") + key + done};
}

} // namespace

QString allColPath(const QString& AppDir) {
    return AppDir + QStringLiteral("all.col");
}

QString newAllCoxPath(const QString& AllColPath) {
    return QFileInfo(AllColPath).path() + QStringLiteral("/newall.cox");
}

QStringList schemeNames(const QString& AllColPath) {
    return namesOf(readTextLines(AllColPath).value_or(QStringList{}));
}

// Colours are signed 32-bit values to the channel split: a system colour is negative and so
// gives no channel bytes.
std::optional<int> RedOf(ColourValue colour) {
    const qint32 v = qint32(colour);
    const qint32 red = v % 256;
    return red >= 0 && red <= 255 ? std::optional<int>(red) : std::nullopt;
}
std::optional<int> GreenOf(ColourValue colour) {
    const qint32 v = qint32(colour);
    const qint32 green = (v / 256) % 256;
    return green >= 0 && green <= 255 ? std::optional<int>(green) : std::nullopt;
}
std::optional<int> BlueOf(ColourValue colour) {
    const qint32 v = qint32(colour);
    const qint32 blue = v / 65536;
    return blue >= 0 && blue <= 255 ? std::optional<int>(blue) : std::nullopt;
}

ColourValue composeRgb(qint64 r, qint64 g, qint64 b) {
    const auto channel = [](qint64 c) { return int(std::clamp<qint64>(c, 0, 255)); };
    return RGB(channel(r), channel(g), channel(b));
}

std::optional<qint64> colourFieldValue(const QString& field) {
    QByteArray s;
    s.reserve(field.size());
    for (const QChar c : field) {
        if (c != u' ' && c != u'\t')
            s.append(c.unicode() < 0x80 ? char(c.unicode()) : '\x7f');
    }
    const auto isDigit = [&](qsizetype i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };

    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    QByteArray digits; // integer and fraction digits, without the point
    qsizetype intDigits = 0;
    while (isDigit(i)) {
        digits.append(s[i++]);
        ++intDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (isDigit(i))
            digits.append(s[i++]);
    }
    if (digits.isEmpty())
        return 0;

    qint64 exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            expNegative = s[j++] == '-';
        if (isDigit(j)) {
            while (isDigit(j)) {
                // Beyond this the value is far past any limit either way.
                exponent = std::min<qint64>(exponent * 10 + (s[j++] - '0'), 1'000'000);
            }
            if (expNegative)
                exponent = -exponent;
        }
    }

    const qsizetype leadingZeros =
        std::find_if(digits.cbegin(), digits.cend(), [](char c) { return c != '0'; }) -
        digits.cbegin();
    if (leadingZeros == digits.size())
        return 0;
    // The value is 0.ddd... times 10 to this power, its first digit not 0.
    const qint64 magnitude = intDigits + exponent - leadingZeros;
    if (magnitude > 10)
        return std::nullopt; // at least 10^10: negative or too large, an error either way
    if (magnitude < -1)
        return 0; // below 0.01, which rounds to 0 whatever its sign

    const QByteArray normal = "0." + digits.mid(leadingZeros) + 'e' + QByteArray::number(magnitude);
    double value = 0;
    std::from_chars(normal.constData(), normal.constData() + normal.size(), value);
    const double rounded = std::nearbyint(value);
    if (rounded == 0)
        return 0;
    if (negative || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint64(rounded);
}

SchemeLoadResult LoadColScheme(const QString& AllColPath, const QString& name,
                               SchemeTable& SchCol) {
    const std::optional<QStringList> lines = readTextLines(AllColPath);
    const qsizetype start = blockStart(lines, name);
    const SchemeLoadResult failed{false, notFoundMessage(QStringLiteral("Colour Scheme: "), name)};
    if (start < 0)
        return failed;
    Channels c;
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        const qsizetype at = start + 1 + i;
        if (at >= lines->size())
            return failed;
        if (i == kMenuEntry) {
            c = {lightenChannel(c.r), lightenChannel(c.g), lightenChannel(c.b)};
        } else if (i == kShadeEntry) {
            c = {darkenChannel(c.r), darkenChannel(c.g), darkenChannel(c.b)};
        } else {
            const std::optional<Channels> read = colourLine(lines->at(at));
            if (!read)
                return failed;
            c = *read;
        }
        SchCol[i] = composeRgb(c.r, c.g, c.b);
    }
    return {true, {}};
}

SchemePreviewResult ReadScheme(const QString& AllColPath, const QString& name,
                               SchemeTable& SchCol) {
    if (name.toLower() == QLatin1String("default.col")) {
        SchCol[kBackgroundEntry] = kSystemWindowColour;
        SchCol[kButtonEntry] = kSystemWindowColour;
        SchCol[kMenuEntry] = 0;
        return {true, SchCol[kBackgroundEntry], {}};
    }
    const std::optional<QStringList> lines = readTextLines(AllColPath);
    const qsizetype start = blockStart(lines, name);
    const SchemePreviewResult failed{false, 0,
                                     notFoundMessage(QStringLiteral("Color Scheme: "), name)};
    if (start < 0)
        return failed;
    SchemePreviewResult result{true, 0, {}};
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        const qsizetype at = start + 1 + i;
        const std::optional<Channels> c =
            at < lines->size() ? colourLine(lines->at(at)) : std::nullopt;
        if (!c)
            return failed;
        SchCol[i] = composeRgb(c->r, c->g, c->b);
        if (i == kBackgroundEntry)
            result.base = SchCol[i];
    }
    return result;
}

void MakeScheme(ColourValue base, int contrast, SchemeTable& SchCol) {
    SchCol[kBackgroundEntry] = base;
    const float f = float(contrast) / 100.0f;
    SchCol[0] = RGB(1, 1, 1);
    SchCol[1] = RGB(240, 240, 240);
    const ColourValue plain = OleToRgb(base);
    const int r = int(plain & 0xFF);
    const int g = int((plain >> 8) & 0xFF);
    const int b = int((plain >> 16) & 0xFF);
    constexpr std::array<std::pair<int, int>, 6> shifts{
        {{3, -128}, {4, -32}, {5, -64}, {6, 128}, {7, 32}, {8, 64}}};
    for (const auto& [index, k] : shifts) {
        const int d = int(std::nearbyint(f * float(k)));
        const auto shifted = [d](int c) { return std::clamp(c + d, 1, 244); };
        SchCol[index] = RGB(shifted(r), shifted(g), shifted(b));
    }
    SchCol[9] = RGB(128, 0, 0);
    SchCol[10] = RGB(255, 0, 0);
    SchCol[11] = RGB(0, 128, 0);
    SchCol[12] = RGB(0, 255, 0);
}

QStringList schemeBlockLines(const QString& key, const SchemeTable& SchCol) {
    QStringList block{key};
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        const ColourValue c = OleToRgb(SchCol[i]);
        block.append(QStringLiteral(" %1; %2; %3")
                         .arg(RedOf(c).value_or(0))
                         .arg(GreenOf(c).value_or(0))
                         .arg(BlueOf(c).value_or(0)));
    }
    return block;
}

SchemeEditResult AddScheme(const QString& AllColPath, const QString& name,
                           const SchemeTable& SchCol) {
    if (name.isEmpty())
        return {};
    const QString key = keyOf(name);
    // A missing file is started afresh; one that is there but unreadable must not be replaced.
    std::optional<QStringList> lines =
        QFileInfo::exists(AllColPath) ? readTextLines(AllColPath) : QStringList{};
    if (!lines)
        return {false, addErrorMessage(key)};
    for (const QString& existing : namesOf(*lines)) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return {false,
                    QStringLiteral("Color Scheme: ") + name + QStringLiteral(" already exists")};
    }
    lines->append(schemeBlockLines(key, SchCol));
    if (!writeTextLines(AllColPath, *lines))
        return {false, addErrorMessage(key)};
    return {true, QStringLiteral("Color Scheme: ") + name + QStringLiteral(" added")};
}

SchemeEditResult ReplaceScheme(const QString& AllColPath, const QString& name,
                               const SchemeTable& SchCol) {
    if (name.isEmpty())
        return {false, QStringLiteral("Select a color scheme to replace")};
    const QString key = keyOf(name);
    return rewriteScheme(AllColPath, key, schemeBlockLines(key, SchCol),
                         QStringLiteral(" replaced"));
}

SchemeEditResult DeleteScheme(const QString& AllColPath, const QString& name,
                              const QString& SchName) {
    if (name.isEmpty())
        return {false, QStringLiteral("Select a color scheme to delete")};
    const QString key = keyOf(name);
    if (key == SchName.toLower())
        return {false, QStringLiteral("Cannot delete currently active Color Scheme")};
    return rewriteScheme(AllColPath, key, {}, QStringLiteral(" deleted"));
}

StartupSchemeResult loadStartupScheme(const QString& AllColPath, QString& SchName,
                                      SchemeTable& SchCol) {
    const SchemeLoadResult named = LoadColScheme(AllColPath, SchName, SchCol);
    if (named.ok)
        return {};
    StartupSchemeResult result{named.message, false};
    const bool triedFallback = SchName == kFallbackSchemeKey;
    SchName = kFallbackSchemeKey;
    if (!triedFallback && LoadColScheme(AllColPath, SchName, SchCol).ok)
        return result;
    fillSchemeFromPalette(SchCol);
    result.paletteUsed = true;
    return result;
}

void fillSchemeFromPalette(SchemeTable& SchCol) {
    const QPalette palette = QGuiApplication::palette();
    const ColourValue window = fromQColor(palette.color(QPalette::Window));
    const ColourValue button = fromQColor(palette.color(QPalette::Button));
    MakeScheme(window, 100, SchCol);
    const auto derived = [](ColourValue c, qint64 (*shift)(qint64)) {
        return composeRgb(shift(c & 0xFF), shift((c >> 8) & 0xFF), shift((c >> 16) & 0xFF));
    };
    SchCol[kMenuEntry] = derived(window, lightenChannel);
    SchCol[kButtonEntry] = button;
    SchCol[kShadeEntry] = derived(button, darkenChannel);
}
