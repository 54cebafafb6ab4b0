#pragma once

// The machinery behind engine::json::write and engine::json::read. Records
// are walked through their fields() template; the writer appends to one
// string, the reader walks a parsed document. Include "engine/store/Json.h"
// rather than this file.

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json::detail {

/// Accepts any field; only used to recognise records.
struct FieldProbe {
    template <class V>
    void operator()(std::string_view, V&) {}
};

/// A record is a type that declares its fields with a fields() template.
template <class T>
concept Record = requires(T& record, FieldProbe& probe) {
    record.fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool unsupportedField = false;

/// Builds compact JSON text. Members and array elements are separated by a
/// comma without spaces.
class Writer {
  public:
    template <class T>
    void record(const T& r) {
        out_.push_back('{');
        MemberWriter members{*this};
        // fields() is not const because the reader shares it; the writer
        // only reads through the references it hands out.
        const_cast<T&>(r).fields(members);
        out_.push_back('}');
    }

    template <class V>
    void value(const V& v) {
        if constexpr (std::is_same_v<V, bool>) {
            out_.append(v ? "true" : "false");
        } else if constexpr (std::is_enum_v<V>) {
            value(static_cast<std::underlying_type_t<V>>(v));
        } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
            integer(static_cast<std::int64_t>(v));
        } else if constexpr (std::is_integral_v<V>) {
            unsignedInteger(static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_same_v<V, float>) {
            number(v);
        } else if constexpr (std::is_same_v<V, double>) {
            number(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
            string(v);
        } else if constexpr (IsVector<V>::value) {
            out_.push_back('[');
            bool first = true;
            for (const auto& element : v) {
                if (!first) out_.push_back(',');
                first = false;
                value(element);
            }
            out_.push_back(']');
        } else if constexpr (Record<V>) {
            record(v);
        } else {
            static_assert(unsupportedField<V>, "field type not supported by the JSON mapper");
        }
    }

    void integer(std::int64_t v);
    void unsignedInteger(std::uint64_t v);
    /// Shortest text that reads back to the same float. Non-finite values
    /// have no JSON form and are written as null (read back as a wrong type,
    /// so the field keeps its value).
    void number(float v);
    void number(double v);
    /// A JSON string. UTF-8 passes through; bytes that are not valid UTF-8
    /// become U+FFFD so the text always parses again.
    void string(std::string_view v);

    std::string take() { return std::move(out_); }

  private:
    struct MemberWriter {
        Writer& w;
        bool first = true;
        template <class V>
        void operator()(std::string_view name, const V& v) {
            if (!first) w.out_.push_back(',');
            first = false;
            w.string(name);
            w.out_.push_back(':');
            w.value(v);
        }
    };

    std::string out_;
};

/// A read-only view of one value of a parsed document.
class Node {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object, Other };

    explicit Node(const nlohmann::json& json) : json_(&json) {}

    Type type() const;
    bool boolean() const;
    const std::string& string() const;
    /// Array length; element access requires index < size().
    std::size_t size() const;
    Node at(std::size_t index) const;
    /// The object member of that name, if present.
    std::optional<Node> member(std::string_view name) const;
    /// The names of an object's members, in the text's order.
    std::vector<std::string> memberNames() const;

    /// The number as an integer when it is integral and fits; otherwise none.
    std::optional<std::int64_t> asInt64() const;
    std::optional<std::uint64_t> asUint64() const;
    /// Any finite number.
    std::optional<double> asDouble() const;

  private:
    const nlohmann::json* json_;
};

/// Owns a parsed document. Never throws on bad input.
class Document {
  public:
    explicit Document(std::string_view text);
    ~Document();
    /// Whether the text parsed to a JSON object.
    bool isObject() const;
    Node root() const { return Node(*json_); }

  private:
    std::unique_ptr<nlohmann::json> json_;
};

/// Overwrites fields from a parsed document, collecting the paths of members
/// of the wrong type.
class Reader {
  public:
    Reader(std::vector<std::string>* wrongMembers, std::vector<std::string>* unknownMembers)
        : wrongMembers_(wrongMembers), unknownMembers_(unknownMembers) {}

    template <class T>
    void record(Node object, T& r) {
        MemberReader members{*this, object, {}};
        r.fields(members);
        if (unknownMembers_) reportUnknown(object, members.known);
    }

    template <class V>
    void value(Node n, V& v) {
        if (!read(n, v)) report();
    }

  private:
    struct MemberReader {
        Reader& r;
        Node object;
        std::vector<std::string_view> known;  // the record's field names
        template <class V>
        void operator()(std::string_view name, V& v) {
            known.push_back(name);
            std::optional<Node> member = object.member(name);
            if (!member) return;
            std::size_t mark = r.path_.size();
            if (mark != 0) r.path_.push_back('.');
            r.path_.append(name);
            r.value(*member, v);
            r.path_.resize(mark);
        }
    };

    template <class V>
    bool read(Node n, V& v) {
        if constexpr (std::is_same_v<V, bool>) {
            if (n.type() != Node::Type::Bool) return false;
            v = n.boolean();
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> raw{};
            if (!read(n, raw)) return false;
            v = static_cast<V>(raw);
        } else if constexpr (std::is_integral_v<V>) {
            return readInteger(n, v);
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
            return readReal(n, v);
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (n.type() != Node::Type::String) return false;
            v = n.string();
        } else if constexpr (IsVector<V>::value) {
            if (n.type() != Node::Type::Array) return false;
            v = readArray<V>(n);
        } else if constexpr (Record<V>) {
            if (n.type() != Node::Type::Object) return false;
            record(n, v);
        } else {
            static_assert(unsupportedField<V>, "field type not supported by the JSON mapper");
        }
        return true;
    }

    template <class V>
    static bool readInteger(Node n, V& v) {
        if constexpr (std::is_signed_v<V>) {
            std::optional<std::int64_t> i = n.asInt64();
            if (!i || *i < std::int64_t{std::numeric_limits<V>::min()} ||
                *i > std::int64_t{std::numeric_limits<V>::max()}) {
                return false;
            }
            v = static_cast<V>(*i);
        } else {
            std::optional<std::uint64_t> u = n.asUint64();
            if (!u || *u > std::uint64_t{std::numeric_limits<V>::max()}) return false;
            v = static_cast<V>(*u);
        }
        return true;
    }

    static bool readReal(Node n, double& v);
    static bool readReal(Node n, float& v);

    template <class V>
    V readArray(Node n) {
        V fresh;
        fresh.reserve(n.size());
        for (std::size_t i = 0; i < n.size(); ++i) {
            typename V::value_type element{};
            std::size_t mark = path_.size();
            path_.append("[").append(std::to_string(i)).append("]");
            value(n.at(i), element);
            path_.resize(mark);
            fresh.push_back(std::move(element));
        }
        return fresh;
    }

    void report() {
        if (wrongMembers_) wrongMembers_->push_back(path_);
    }
    void reportUnknown(Node object, const std::vector<std::string_view>& known);

    std::vector<std::string>* wrongMembers_;
    std::vector<std::string>* unknownMembers_;
    std::string path_;
};

template <class T>
bool readRecord(std::string_view text, T& record, std::vector<std::string>* wrongMembers,
                std::vector<std::string>* unknownMembers) {
    Document doc(text);
    if (!doc.isObject()) return false;
    Reader reader(wrongMembers, unknownMembers);
    reader.record(doc.root(), record);
    return true;
}

}  // namespace engine::json::detail
