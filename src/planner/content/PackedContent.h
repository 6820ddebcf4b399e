#pragma once
// The content's packed form: the records a loader returns, written at build time (tools/pack) by
// QDataStream after the JSON passed the loader's checks, and read at start without parsing text.
// A record type takes part through one function that names its fields for both directions:
//
//     template <class Io> void Pack(Io& io, HeroRecord& hero) {
//         io(hero.mId, hero.mAbilityType, hero.mAttackType, hero.mIsDonate, hero.mParams);
//     }
//
// Fields are whole numbers, floats, bools, enums, std::vector, std::array, std::optional and
// records with a Pack of their own. A file starts with a mark and the format's version; one that
// lacks them, ends early or holds more than its records reads as a failure that names the file
// (the build packs again when the records change; nothing older is ever read).
#include "planner/content/ContentResult.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace packed {
/// "KVPC" and the version of the field order; raise the version when a Pack changes.
inline constexpr quint32 kMark = 0x4b565043;
inline constexpr quint32 kVersion = 1;
inline constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
} // namespace packed

class PackedWriter {
public:
    explicit PackedWriter(QByteArray& bytes) : mStream(&bytes, QIODevice::WriteOnly) {
        mStream.setVersion(packed::kStreamVersion);
        mStream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        mStream << packed::kMark << packed::kVersion;
    }

    template <class... Fields> void operator()(const Fields&... fields) { (Write(fields), ...); }

private:
    template <class T> void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            mStream << static_cast<qint32>(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            mStream << value;
        } else {
            // Pack names the fields of a record for reading and writing alike; writing only
            // reads them.
            Pack(*this, const_cast<T&>(value));
        }
    }
    template <class T> void Write(const std::vector<T>& list) {
        mStream << static_cast<quint32>(list.size());
        for (const T& entry : list) {
            Write(entry);
        }
    }
    template <class T, std::size_t N> void Write(const std::array<T, N>& list) {
        for (const T& entry : list) {
            Write(entry);
        }
    }
    template <class T> void Write(const std::optional<T>& value) {
        mStream << value.has_value();
        if (value) {
            Write(*value);
        }
    }

    QDataStream mStream;
};

class PackedReader {
public:
    explicit PackedReader(const QByteArray& bytes) : mStream(bytes), mSize(bytes.size()) {
        mStream.setVersion(packed::kStreamVersion);
        mStream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        quint32 mark = 0;
        quint32 version = 0;
        mStream >> mark >> version;
        mHeaderOk = mark == packed::kMark && version == packed::kVersion;
    }

    template <class... Fields> void operator()(Fields&... fields) { (Read(fields), ...); }

    /// The header was this format's, nothing ended early and nothing is left over.
    bool Complete() const {
        return mHeaderOk && mStream.status() == QDataStream::Ok && mStream.atEnd();
    }

private:
    template <class T> void Read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            qint32 number = 0;
            mStream >> number;
            value = static_cast<T>(number);
        } else if constexpr (std::is_arithmetic_v<T>) {
            mStream >> value;
        } else {
            Pack(*this, value);
        }
    }
    template <class T> void Read(std::vector<T>& list) {
        quint32 count = 0;
        mStream >> count;
        // Every entry takes at least a byte: a count beyond what is left is damage, refused
        // before it allocates.
        if (mStream.status() != QDataStream::Ok || count > mSize) {
            mStream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        list.resize(count);
        for (T& entry : list) {
            Read(entry);
        }
    }
    template <class T, std::size_t N> void Read(std::array<T, N>& list) {
        for (T& entry : list) {
            Read(entry);
        }
    }
    template <class T> void Read(std::optional<T>& value) {
        bool present = false;
        mStream >> present;
        if (present) {
            value.emplace();
            Read(*value);
        }
    }

    QDataStream mStream;
    qsizetype mSize;
    bool mHeaderOk = false;
};

/// The packed form of `records`.
template <class Records> QByteArray PackRecords(const Records& records) {
    QByteArray bytes;
    PackedWriter writer(bytes);
    writer(records);
    return bytes;
}

/// The records packed in `bytes`; `fileName` names the file in the message when they do not read.
template <class Records>
ContentResult<Records> UnpackRecords(const QByteArray& bytes, const QString& fileName) {
    PackedReader reader(bytes);
    Records records;
    reader(records);
    if (!reader.Complete()) {
        return ContentResult<Records>::Failure(
            QStringLiteral("%1: not packed content of this build").arg(fileName));
    }
    return ContentResult<Records>::Success(std::move(records));
}
