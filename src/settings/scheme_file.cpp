// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/scheme_file.h"

#include "platform/text_lines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPalette>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include <sys/stat.h>

namespace {

constexpr int kMenuEntry = 3;  // derived from entry 2 when loaded
constexpr int kShadeEntry = 5; // derived from entry 4 when loaded
constexpr int kBackgroundEntry = 2;
constexpr int kButtonEntry = 4;
constexpr ColourValue kSystemWindowColour = kSystemColourFlag | 5;

// The scheme window says "Color", the board's loading "Colour".
QString notFoundMessage(const QString& name) {
    return QCoreApplication::translate("Schemes", "Color Scheme: %1 not found").arg(name);
}
QString colourNotFoundMessage(const QString& name) {
    return QCoreApplication::translate("Schemes", "Colour Scheme: %1 not found").arg(name);
}
QString addErrorMessage(const QString& key) {
    return QCoreApplication::translate("Schemes", "Error in adding Color Scheme:\r\n%1").arg(key);
}
QString updateErrorMessage(const QString& key) {
    return QCoreApplication::translate("Schemes", "Error in updating Color Scheme:\r\n%1").arg(key);
}

QString keyOf(const QString& name) {
    return name.toLower() + QStringLiteral(".col");
}

bool storableInLine(const QString& s) {
    return !s.contains(u'\r') && !s.contains(u'\n');
}

QString unfaithfulMessage() {
    return QStringLiteral("\r\n") +
           QCoreApplication::translate("Schemes",
                                       "The scheme file is not plain 8-bit or UTF-8 text, so the "
                                       "game cannot rewrite it without changing it; it was left "
                                       "as it was.");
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

ColourValue fromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

// The scheme file as bytes with its headers marked, so that an edit splices the one block it
// changes into the bytes and leaves every other byte as it was, whatever the encoding.
struct SchemeText {
    struct Line {
        qsizetype begin = 0; // first byte
        qsizetype end = 0;   // one past the last byte, before the line end
        qsizetype next = 0;  // where the next line starts
    };
    QByteArray bytes;
    bool utf8 = true;     // else Latin-1, as decodeText reads it
    bool faithful = true; // false for UTF-16 or UTF-32, which the lines here do not see
    QHash<QByteArray, qsizetype> firstHeader; // a header's bytes to where its first line starts
    QSet<QByteArray> repeatedHeaders;         // headers on more than one line
    QStringList names;                        // one per header, file order
    quint64 revision = 0;                     // changes whenever names may have changed

    // The line starting at begin; nothing past the last line.
    std::optional<Line> lineAt(qsizetype begin) const {
        const qsizetype n = bytes.size();
        if (begin >= n)
            return std::nullopt;
        const char* data = bytes.constData();
        const void* lf = std::memchr(data + begin, '\n', size_t(n - begin));
        const qsizetype lfAt = lf ? static_cast<const char*>(lf) - data : n;
        const void* cr = std::memchr(data + begin, '\r', size_t(lfAt - begin));
        if (!cr)
            return Line{begin, lfAt, std::min(lfAt + 1, n)};
        const qsizetype crAt = static_cast<const char*>(cr) - data;
        return Line{begin, crAt, crAt + 1 < n && data[crAt + 1] == '\n' ? crAt + 2 : crAt + 1};
    }
    QByteArrayView raw(const Line& l) const {
        return QByteArrayView(bytes).sliced(l.begin, l.end - l.begin);
    }
    QString text(const Line& l) const {
        const QByteArrayView v = raw(l);
        if (!utf8)
            return QString::fromLatin1(v);
        // Past the file's start a byte-order mark is a character of its line, as the whole
        // file's decoding has it; fromUtf8() would drop it.
        if (l.begin > 0 && v.startsWith(QByteArrayView("\xEF\xBB\xBF"))) {
            QStringDecoder keepMark(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            return keepMark.decode(v);
        }
        return QString::fromUtf8(v);
    }
    // The text in the file's encoding; nothing when the encoding cannot hold it.
    std::optional<QByteArray> encoded(const QString& s) const {
        if (utf8)
            return s.toUtf8();
        for (const QChar c : s) {
            if (c.unicode() > 0xFF)
                return std::nullopt;
        }
        return s.toLatin1();
    }
    // The header line of the block headed key.
    std::optional<Line> headerLine(const QString& key) const {
        const std::optional<QByteArray> k = encoded(key);
        const auto it = k ? firstHeader.constFind(*k) : firstHeader.cend();
        return it == firstHeader.cend() ? std::nullopt : lineAt(*it);
    }
    // The header and the 13 colour lines after it; nothing when the block is cut short.
    std::optional<std::array<Line, kSchemeBlockLines>> block(const Line& header) const {
        std::array<Line, kSchemeBlockLines> lines;
        lines[0] = header;
        for (int i = 1; i < kSchemeBlockLines; ++i) {
            const std::optional<Line> l = lineAt(lines[i - 1].next);
            if (!l)
                return std::nullopt;
            lines[i] = *l;
        }
        return lines;
    }
};

// Texts are parsed on the window's thread and on an edit's thread alike.
quint64 nextRevision() {
    static std::atomic<quint64> revision = 0;
    return ++revision;
}

bool isHeader(QByteArrayView line) {
    return line.size() > 4 && line.endsWith(".col");
}

bool startsUnfaithful(QByteArrayView all) {
    return all.startsWith("\xFF\xFE") || all.startsWith("\xFE\xFF") ||
           all.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

// Where the first line starts: after a UTF-8 byte-order mark.
qsizetype firstLineStart(QByteArrayView all, bool utf8) {
    return utf8 && all.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

SchemeText parsedSchemeText(QByteArray bytes) {
    SchemeText t;
    t.bytes = std::move(bytes);
    t.revision = nextRevision();
    const QByteArrayView all(t.bytes);
    t.faithful = !startsUnfaithful(all);
    t.utf8 = all.isValidUtf8();
    qsizetype begin = firstLineStart(all, t.utf8);
    while (const std::optional<SchemeText::Line> line = t.lineAt(begin)) {
        begin = line->next;
        const QByteArrayView header = t.raw(*line);
        if (!isHeader(header))
            continue;
        const QByteArray key = header.toByteArray();
        if (t.firstHeader.contains(key)) {
            t.repeatedHeaders.insert(key);
            continue;
        }
        t.firstHeader.insert(key, line->begin);
        t.names.append(t.text(*line).chopped(4));
    }
    return t;
}

struct FileStamp {
    bool present = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true,
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec,
            quint64(st.st_ino),
            quint64(st.st_dev)};
}

// The file as read now; nothing when it is not a regular file within the limit.
std::optional<SchemeText> freshSchemeText(const QString& path, FileStamp& stamp) {
    stamp = stampOf(path);
    std::optional<QByteArray> bytes = readRegularFile(path, kSchemeFileLimit);
    if (!bytes)
        return std::nullopt;
    // A file changed while it was read is read again by the next look, not trusted now. So is
    // one changed a moment ago: a file system keeps its times in coarse ticks, and another write
    // of the same size within the same tick would leave the stamp as it is.
    const FileStamp after = stampOf(path);
    const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    constexpr qint64 kTickNs = 2'000'000'000;
    if (after != stamp || nowNs - std::max(after.mtimeNs, after.ctimeNs) < kTickNs)
        stamp = {};
    return parsedSchemeText(std::move(*bytes));
}

// The last scheme file read, kept until the file on disk changes: the options window and the
// main window look into it on every click, and a large file must not be read each time.
// It is shared by the window's thread and an edit's thread. The mutex guards the cache alone: it
// is held to look at the cache or to put a text in, never while a file is read, written or its
// lock waited for, so that a reader never waits for an edit. A text once kept is never changed,
// so a reader goes on with the one it took while an edit puts in another.
using SchemeSnapshot = std::shared_ptr<const SchemeText>;

struct SchemeCache {
    QString path;
    FileStamp stamp;
    SchemeSnapshot text; // null when the file could not be read
};

SchemeCache& schemeCache() {
    static SchemeCache cache;
    return cache;
}

QMutex& schemeCacheMutex() {
    static QMutex mutex;
    return mutex;
}

void keepSchemeText(const QString& path, const FileStamp& stamp, SchemeSnapshot text) {
    SchemeSnapshot old; // let go of after the mutex: freeing a large text takes a while
    const QMutexLocker locked(&schemeCacheMutex());
    SchemeCache& cache = schemeCache();
    cache.path = path;
    cache.stamp = stamp;
    old = std::exchange(cache.text, std::move(text));
}

// The file as it is now: the text kept when the file has not changed since, else read afresh.
SchemeSnapshot schemeTextNow(const QString& path) {
    const FileStamp now = stampOf(path);
    {
        const QMutexLocker locked(&schemeCacheMutex());
        const SchemeCache& cache = schemeCache();
        if (cache.path == path && now.present && cache.stamp.present && now == cache.stamp)
            return cache.text;
    }
    FileStamp stamp;
    std::optional<SchemeText> fresh = freshSchemeText(path, stamp);
    SchemeSnapshot text = fresh ? std::make_shared<const SchemeText>(std::move(*fresh)) : nullptr;
    keepSchemeText(path, stamp, text);
    return text;
}

// The file as it is now, for an edit holding the lock to change: a copy of what was read before
// when the file has not changed since, so a large file is not read again after each edit. A
// missing file starts afresh as an empty one.
std::optional<SchemeText> editableSchemeText(const QString& path, bool startAfresh) {
    if (startAfresh)
        return parsedSchemeText({});
    const SchemeSnapshot now = schemeTextNow(path);
    return now ? std::optional<SchemeText>(*now) : std::nullopt;
}

// The edited text, written; the edit still holds the lock, so the file holds these bytes.
void keepEditedSchemeText(const QString& path, SchemeText&& edited) {
    keepSchemeText(path, stampOf(path), std::make_shared<const SchemeText>(std::move(edited)));
}

QByteArray blockBytes(const SchemeText& file, const QStringList& block) {
    QByteArray out;
    for (const QString& line : block) {
        out += file.encoded(line).value_or(QByteArray());
        out += "\r\n";
    }
    return out;
}

// Replaces the bytes from..to with insert and brings the header index up to the new bytes, as
// reading them afresh would make it. The index is moved in place when the edit leaves every
// other header as it was (indexKept) and the file's encoding and first line stay as they were;
// anything else, rare in a file the game wrote, is read afresh from the new bytes. True when the
// index was moved in place.
bool splice(SchemeText& t, qsizetype from, qsizetype to, const QByteArray& insert, bool indexKept) {
    const qsizetype firstLine = firstLineStart(t.bytes, t.utf8);
    t.bytes.replace(from, to - from, insert);
    const QByteArrayView all(t.bytes);
    const bool sameStart = from >= 4 || (startsUnfaithful(all) == !t.faithful &&
                                         firstLineStart(all, t.utf8) == firstLine);
    // Dropping lines can take the last stray byte out of a Latin-1 file, which then reads as
    // UTF-8; what is added is always in the file's own encoding.
    if (!indexKept || !sameStart || (!t.utf8 && all.isValidUtf8())) {
        t = parsedSchemeText(std::move(t.bytes));
        return false;
    }
    const qsizetype shift = insert.size() - (to - from);
    if (shift != 0) {
        for (qsizetype& begin : t.firstHeader) {
            if (begin >= to)
                begin += shift;
        }
    }
    t.revision = nextRevision();
    return true;
}

// True when one of the lines is a header.
bool holdsHeader(const SchemeText& t, const SchemeText::Line* first, const SchemeText::Line* last) {
    return std::any_of(first, last, [&t](const SchemeText::Line& l) { return isHeader(t.raw(l)); });
}

SchemeEditResult rewriteScheme(const QString& AllColPath, const QString& key,
                               const std::optional<QStringList>& colourLines, const QString& done) {
    const FileEditLock lock(AllColPath);
    std::optional<SchemeText> file =
        lock.locked() ? editableSchemeText(AllColPath, false) : std::nullopt;
    if (!file)
        return {false, updateErrorMessage(key)};
    if (!file->faithful)
        return {false, updateErrorMessage(key) + unfaithfulMessage()};
    const std::optional<SchemeText::Line> header = file->headerLine(key);
    if (!header)
        return {false, notFoundMessage(key)};
    const auto lines = file->block(*header);
    if (!lines)
        return {false, updateErrorMessage(key)};
    SchemeEditResult result{true, done.arg(key)};
    result.revisionBefore = file->revision;
    const bool otherHeaders = holdsHeader(*file, lines->data() + 1, lines->data() + lines->size());
    const qsizetype end = lines->back().next;
    if (colourLines) {
        // The header keeps its own bytes; only the colours are new.
        splice(*file, header->end, end, "\r\n" + blockBytes(*file, *colourLines), !otherHeaders);
        result.namesKept = !otherHeaders;
    } else {
        const QByteArray headerBytes = file->raw(*header).toByteArray();
        const QString name = file->text(*header).chopped(4);
        // A later block with the same header would become the listed one: read afresh then.
        const bool alone = !otherHeaders && !file->repeatedHeaders.contains(headerBytes);
        if (alone) {
            file->firstHeader.remove(headerBytes);
            file->names.removeAt(file->names.indexOf(name));
        }
        if (splice(*file, header->begin, end, {}, alone))
            result.changedName = name;
    }
    if (!writeFileBytesWithCopy(AllColPath, newAllCoxPath(AllColPath), file->bytes))
        return {false, updateErrorMessage(key)};
    result.revisionAfter = file->revision;
    keepEditedSchemeText(AllColPath, std::move(*file));
    return result;
}

// The name typed for a new scheme without a ".col" the player may have added (any case): the
// key adds its own.
QString withoutColEnding(QString name) {
    if (name.endsWith(QLatin1String(".col"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

QString allColPath(const QString& AppDir) {
    return AppDir + QStringLiteral("all.col");
}

QString allColForEdit(const Folders& folders) {
    const QString own = folders.ownAllColPath();
    if (!folders.perUser || !pathIsFree(own) || !folders.makeConfigFolder())
        return own;
    // Under the file's own lock, so a second copy of the game copying at the same moment cannot
    // put the shipped schemes back over an edit the first one has just made.
    const FileEditLock lock(own);
    if (lock.locked() && pathIsFree(own)) {
        if (const auto shipped =
                readRegularFile(folders.shippedFile(QStringLiteral("all.col")), kSchemeFileLimit))
            writeFileBytes(own, *shipped);
    }
    return own;
}

QString newAllCoxPath(const QString& AllColPath) {
    return QFileInfo(AllColPath).path() + QStringLiteral("/newall.cox");
}

QStringList schemeNames(const QString& AllColPath) {
    return schemeNameList(AllColPath).names;
}

SchemeNameList schemeNameList(const QString& AllColPath) {
    const SchemeSnapshot file = schemeTextNow(AllColPath);
    return file ? SchemeNameList{file->names, file->revision} : SchemeNameList{};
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
    const SchemeSnapshot file = schemeTextNow(AllColPath);
    std::optional<SchemeText::Line> line = file ? file->headerLine(name) : std::nullopt;
    const SchemeLoadResult failed{false, colourNotFoundMessage(name)};
    if (!line)
        return failed;
    Channels c;
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        line = file->lineAt(line->next);
        if (!line)
            return failed;
        if (i == kMenuEntry) {
            c = {lightenChannel(c.r), lightenChannel(c.g), lightenChannel(c.b)};
        } else if (i == kShadeEntry) {
            c = {darkenChannel(c.r), darkenChannel(c.g), darkenChannel(c.b)};
        } else {
            const std::optional<Channels> read = colourLine(file->text(*line));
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
    const SchemeSnapshot file = schemeTextNow(AllColPath);
    std::optional<SchemeText::Line> line = file ? file->headerLine(name) : std::nullopt;
    const SchemePreviewResult failed{false, 0, notFoundMessage(name)};
    if (!line)
        return failed;
    SchemePreviewResult result{true, 0, {}};
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        line = file->lineAt(line->next);
        const std::optional<Channels> c = line ? colourLine(file->text(*line)) : std::nullopt;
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

SchemeEditResult AddScheme(const QString& AllColPath, const QString& typed,
                           const SchemeTable& SchCol) {
    const QString name = withoutColEnding(typed);
    if (name.isEmpty())
        return {};
    const QString key = keyOf(name);
    if (!storableInLine(name))
        return {false, addErrorMessage(key)};
    const FileEditLock lock(AllColPath);
    if (!lock.locked())
        return {false, addErrorMessage(key)};
    // A missing file is started afresh; one that is there but unreadable must not be replaced.
    std::optional<SchemeText> file = editableSchemeText(AllColPath, pathIsFree(AllColPath));
    if (!file)
        return {false, addErrorMessage(key)};
    if (!file->faithful)
        return {false, addErrorMessage(key) + unfaithfulMessage()};
    for (const QString& existing : file->names) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return {false, QCoreApplication::translate("Schemes", "Color Scheme: %1 already exists")
                               .arg(name)};
    }
    const std::optional<QByteArray> header = file->encoded(key);
    if (!header)
        return {false, addErrorMessage(key) + QStringLiteral("\r\n") +
                           QCoreApplication::translate(
                               "Schemes", "The scheme file's characters cannot hold this "
                                          "name.")};
    SchemeEditResult result{
        true, QCoreApplication::translate("Schemes", "Color Scheme: %1 added").arg(name)};
    result.revisionBefore = file->revision;
    const QByteArray& bytes = file->bytes;
    // A file of only a byte-order mark holds no line to end.
    const bool noLines = bytes.isEmpty() || bytes == "\xEF\xBB\xBF";
    const QByteArray lineEnd = !noLines && !bytes.endsWith('\n') && !bytes.endsWith('\r')
                                   ? QByteArray("\r\n")
                                   : QByteArray();
    const qsizetype at = bytes.size();
    if (splice(*file, at, at, lineEnd + blockBytes(*file, schemeBlockLines(key, SchCol)), true)) {
        // The name list refused every name equal to this one, so its header is new to the file.
        file->firstHeader.insert(*header, at + lineEnd.size());
        file->names.append(key.chopped(4));
        result.changedName = key.chopped(4);
    }
    if (!writeFileBytes(AllColPath, file->bytes))
        return {false, addErrorMessage(key)};
    result.revisionAfter = file->revision;
    keepEditedSchemeText(AllColPath, std::move(*file));
    return result;
}

SchemeEditResult ReplaceScheme(const QString& AllColPath, const QString& name,
                               const SchemeTable& SchCol) {
    if (name.isEmpty())
        return {false, QCoreApplication::translate("Schemes", "Select a color scheme to replace")};
    const QString key = name + QStringLiteral(".col");
    return rewriteScheme(AllColPath, key, schemeBlockLines(key, SchCol).mid(1),
                         QCoreApplication::translate("Schemes", "Color Scheme: %1 replaced"));
}

SchemeEditResult DeleteScheme(const QString& AllColPath, const QString& name,
                              const QString& SchName) {
    if (name.isEmpty())
        return {false, QCoreApplication::translate("Schemes", "Select a color scheme to delete")};
    const QString key = name + QStringLiteral(".col");
    if (key == SchName)
        return {false, QCoreApplication::translate("Schemes",
                                                   "Cannot delete currently active Color Scheme")};
    return rewriteScheme(AllColPath, key, std::nullopt,
                         QCoreApplication::translate("Schemes", "Color Scheme: %1 deleted"));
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
