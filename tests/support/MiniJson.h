/*
 * A JSON value carries a member for every kind, and kind says which member holds the value.
 * operator[] by key throws when the key is missing. operator[] by index goes through at, which
 * throws std::out_of_range past the end. size counts array elements for an array and object
 * entries for every other kind.
 */
#pragma once
// A small JSON reader for test data (objects, arrays, strings, numbers, true/false/null).

#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonValue {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](std::size_t index) const { return array.at(index); }
    std::size_t size() const { return kind == Array ? array.size() : object.size(); }
};

JsonValue ParseJson(const std::string& text);
JsonValue ReadJsonFile(const std::string& path);
std::string TestDataPath(const std::string& name);
