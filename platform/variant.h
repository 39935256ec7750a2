#pragma once
// Variant: a value that crosses an interface (empty, null, Boolean, 16- and
// 32-bit integers, double, Currency, text or an object reference), with the
// standard conversions between them.
//
// Text and numbers convert under fixed Spanish regional settings: decimal
// comma, "." as thousands separator ("1.234,5" is 1234.5; "12.5" is 125),
// never the process locale. A value that does not convert throws
// RuntimeError (type mismatch), one that does not fit its type throws
// RuntimeError (overflow). Integer conversions round halves to even.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "platform/currency.h"

namespace orv {

class Collection;

// Base of every object that can stand in a Variant or a Collection.
class Object {
public:
    virtual ~Object() = default;
    // The object as a Collection (nullptr for any other object): the
    // collections are reached this way without a dynamic cast.
    virtual Collection* asCollection() noexcept { return nullptr; }
};
using ObjectPtr = std::shared_ptr<Object>;

enum class VarType { Empty, Null, Boolean, Integer, Long, Double, Currency, String, Object };

class Variant {
public:
    Variant() = default;
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t l) : v_(l) {}
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(ObjectPtr o) : v_(std::move(o)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(std::shared_ptr<T> o) : v_(ObjectPtr(std::move(o))) {}

    static Variant null() {
        Variant v;
        v.v_ = NullTag{};
        return v;
    }

    VarType type() const { return static_cast<VarType>(v_.index()); }
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isObject() const { return type() == VarType::Object; }
    bool isString() const { return type() == VarType::String; }
    // A number type, or a text that reads as a number (see regional::parse).
    bool isNumeric() const;

    bool toBool() const;
    int16_t toInt16() const;
    int32_t toInt32() const;
    double toDouble() const;
    Currency toCurrency() const;
    // Empty gives ""; numbers as regional::format; Booleans "Verdadero" or
    // "Falso"; an object or null throws.
    std::string toString() const;
    // The object reference (null pointer for Empty); any other value throws.
    ObjectPtr toObject() const;
    // The object as a T (null for Empty or an object that is no T); any
    // other value throws.
    template <class T>
    std::shared_ptr<T> as() const {
        const ObjectPtr* o = objectIf();
        T* p = o ? cast<T>(o->get()) : nullptr;
        return p ? std::shared_ptr<T>(*o, p) : nullptr;
    }
    // The same without taking a reference: the pointer is valid as long as
    // the object is held elsewhere (by this Variant, for instance).
    template <class T>
    T* pointer() const {
        const ObjectPtr* o = objectIf();
        return o ? cast<T>(o->get()) : nullptr;
    }
    // The text held, without a copy; nullptr when the value is no String.
    const std::string* stringIf() const { return std::get_if<std::string>(&v_); }
    // The same to change the text in place (its room is kept).
    std::string* stringIf() { return std::get_if<std::string>(&v_); }

    // Same type and equal value (objects: the same reference).
    bool operator==(const Variant& o) const { return v_ == o.v_; }

private:
    struct EmptyTag {
        bool operator==(const EmptyTag&) const = default;
    };
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    std::variant<EmptyTag, NullTag, bool, int16_t, int32_t, double, Currency, std::string,
                 ObjectPtr>
        v_;

    template <class T>
    const T* get() const {
        return std::get_if<T>(&v_);
    }
    // The object held; nullptr for Empty; any other value throws.
    const ObjectPtr* objectIf() const;
    template <class T>
    static T* cast(Object* o) {
        if (!o) return nullptr;
        if constexpr (std::is_same_v<T, Collection>)
            return o->asCollection();
        else if constexpr (std::is_same_v<T, Object>)
            return o;
        else if constexpr (std::is_final_v<T>)
            return typeid(*o) == typeid(T) ? static_cast<T*>(o) : nullptr;
        else
            return dynamic_cast<T*>(o);
    }
};

namespace regional {
// Reads a number under the Spanish settings: blanks around, an optional sign
// (leading, or trailing), digits with "." thousands separators, an optional
// decimal part after ",", an optional exponent "E" or "D". False when the
// text is not such a number; nothing is read then.
bool parse(const std::string& text, double& out);
// Exact form for Currency: the same grammar, rounded to four decimals with
// halves to even. False when not a number; overflow throws.
bool parseCurrency(const std::string& text, Currency& out);
bool isNumeric(const std::string& text);
// Text of a double with up to 15 significant digits and the decimal comma:
// "1234,5", "-0,25", "1E+20".
std::string format(double d);
}  // namespace regional

// The leading number of a text: read with "." as decimal point, blanks
// ignored anywhere, 0 when the text does not begin with a number.
double val(const std::string& text);

// Rounds to the nearest integer, halves to even; throws overflow outside the
// range of T.
int32_t roundToInt32(double d);
int16_t roundToInt16(double d);

}  // namespace orv
