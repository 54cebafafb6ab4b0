#pragma once

// The JSON field mapper. A record declares its fields once, in declaration
// order, with a member template:
//
//     struct Reward {
//         std::string code;
//         int amount = 0;
//         ItemType type = ItemType::RES;
//         template <class Fields> void fields(Fields& f) {
//             f("code", code);
//             f("amount", amount);
//             f("type", type);
//         }
//     };
//
// Supported field types: bool, every integer type, float, double,
// std::string, enumerations (written as their integer value), std::vector of
// any supported type, and nested records that declare fields() themselves.
//
// Writing gives one compact JSON object, members in declaration order.
// Floats are written in the shortest form that reads back to the same value;
// infinities and NaN have no JSON form and are written as null. Strings pass
// UTF-8 through; bytes that are not valid UTF-8 are written as U+FFFD so the
// text always reads back.
//
// Reading overwrites in place: a member present in the text replaces the
// field of the same name (a nested record is itself overwritten in place; an
// array is replaced as a whole, its elements starting from default values);
// a field with no member keeps its value; members without a field are
// ignored. A member of the wrong JSON type leaves its field as it was and is
// reported, named by its path ("items[2].amount"). An integer or enumeration
// field takes only an integral number within its type's range (3 and 3.0,
// not 3.5); a float field any number that does not overflow it; a bool only
// true or false.

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/JsonDetail.h"

namespace engine::json {

/// The compact JSON text of a record.
template <class T>
std::string write(const T& record) {
    detail::Writer w;
    w.record(record);
    return w.take();
}

/// Overwrites `record` in place from `text`. Returns false, leaving `record`
/// untouched, when the text is not valid JSON or not an object. Members of the
/// wrong type are skipped and their paths appended to `wrongMembers`; with
/// `unknownMembers`, the paths of members no field reads ("items[2].amout",
/// a misspelt name) are appended there.
template <class T>
bool read(std::string_view text, T& record, std::vector<std::string>* wrongMembers = nullptr,
          std::vector<std::string>* unknownMembers = nullptr) {
    return detail::readRecord(text, record, wrongMembers, unknownMembers);
}

}  // namespace engine::json
