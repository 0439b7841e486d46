#pragma once

#include "platform/base/binary.h"

#include <QStringList>

#include <array>
#include <map>
#include <tuple>
#include <vector>

// The formats that are Orvi's own. A record type lists its members once, and that list drives reading and writing:
//
//     struct Pair {
//         QString name;
//         std::vector<int> values;
//         static auto fields(auto& self) { return std::tie(self.name, self.values); }
//     };
//
// Members may be bool, int, enums, float, double, QString, QByteArray, lists, arrays and maps of them, or records.

namespace orvi {

struct RecordFormat {
    QByteArrayView magic; ///< four letters
    int version = 1;
};

namespace record {

template <typename T>
concept List = requires(T list)
{
    list.emplace_back();
};
template <typename T>
concept Map = requires
{
    typename T::mapped_type;
};
template <typename T>
concept Record = requires(T value)
{
    T::fields(value);
};

template <typename T>
void write(BinaryWriter& out, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        out.truth(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.int32(static_cast<qint32>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.float64(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        out.bytes(value.toUtf8());
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        out.bytes(value);
    } else if constexpr (Record<T>) {
        std::apply([&](const auto&... member) { (write(out, member), ...); }, T::fields(value));
    } else if constexpr (Map<T>) {
        out.int32(static_cast<qint32>(value.size()));
        for (const auto& [key, mapped] : value) {
            write(out, key);
            write(out, mapped);
        }
    } else {
        if constexpr (List<T>)
            out.int32(static_cast<qint32>(value.size()));
        for (const auto& element : value)
            write(out, element);
    }
}

template <typename T>
void read(BinaryReader& in, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = in.truth();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(in.int32());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(in.float64());
    } else if constexpr (std::is_same_v<T, QString>) {
        value = QString::fromUtf8(in.bytes());
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        value = in.bytes();
    } else if constexpr (Record<T>) {
        std::apply([&](auto&... member) { (read(in, member), ...); }, T::fields(value));
    } else if constexpr (Map<T>) {
        value.clear();
        for (int left = in.checkedCount(in.int32(), 4); left > 0; --left) {
            typename T::key_type key{};
            read(in, key);
            read(in, value[key]);
        }
    } else if constexpr (List<T>) {
        value.clear();
        for (int left = in.checkedCount(in.int32(), 2); left > 0; --left)
            read(in, value.emplace_back());
    } else {
        for (auto& element : value)
            read(in, element);
    }
}

QByteArray seal(RecordFormat format, const QByteArray& body);
QByteArray unseal(RecordFormat format, const QByteArray& file, const QString& path);

} // namespace record

/// The file's bytes: magic number, version, checksum and the enciphered record.
template <typename T>
QByteArray writeRecord(RecordFormat format, const T& value)
{
    BinaryWriter out;
    record::write(out, value);
    return record::seal(format, out.data());
}

/// Throws FileError naming `path`.
template <typename T>
T readRecord(RecordFormat format, const QByteArray& file, const QString& path)
{
    BinaryReader in(record::unseal(format, file, path), path);
    T value{};
    record::read(in, value);
    return value;
}

} // namespace orvi
