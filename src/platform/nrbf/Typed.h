/*
 * Converts C++ records to an object graph and back, picking the treatment of each member at
 * compile time from its type and Schema. The typed helpers work out the declared type and class
 * metadata; the encoder uses both, while the decoder checks class names and value kinds against
 * what the C++ type expects. Encoder goes depth first, adding what a record refers to before the
 * record itself, so the root comes last. Decoder starts at the graph's root and keeps an active
 * mark per object, a budget and a path for error messages. Either one serves a single call of its
 * static function, so none of this state carries over between graphs.
 */
#pragma once

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Schema.h"

#include <memory>
#include <string>
#include <unordered_map>

// Records of the game to and from an object graph, by their Schema. Both directions follow
// what the platform's own formatter does with the same classes, so a stream round-trips
// unchanged between us and it.
namespace platform::nrbf {

namespace typed {

// Arrays add "[]" to the name of their element, level by level: a nullable array of nullable
// arrays of int32_t becomes "System.Int32[][]".
template <class T>
std::string TypeName()
{
    if constexpr (std::same_as<T, bool>) return "System.Boolean";
    else if constexpr (std::same_as<T, std::int32_t>)
        return "System.Int32";
    else if constexpr (std::same_as<T, float>)
        return "System.Single";
    else if constexpr (NullableArray<T>)
        return TypeName<typename IsNullableArray<T>::Element>() + "[]";
    else
        return std::string(Schema<T>::name);
}

// Looks through any depth of arrays to the innermost element, which decides whether the array's
// type belongs to the system or to the game's library.
template <class T>
constexpr bool IsSystem()
{
    if constexpr (PrimitiveValue<T>) return true;
    else if constexpr (NullableArray<T>)
        return IsSystem<typename IsNullableArray<T>::Element>();
    else
        return false;
}

// The last branch stands for float, the one type of PrimitiveValue left, so call this only for
// types that satisfy that concept.
template <class T>
constexpr PrimitiveType PrimitiveOf()
{
    if constexpr (std::same_as<T, bool>) return PrimitiveType::Boolean;
    else if constexpr (std::same_as<T, std::int32_t>)
        return PrimitiveType::Int32;
    else
        return PrimitiveType::Single;
}

// The declared type of a member of C++ type T.
template <class T>
TypeInfo TypeOf()
{
    if constexpr (PrimitiveValue<T>) {
        return TypeInfo{BinaryType::Primitive, PrimitiveOf<T>(), {}, {}};
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        return TypeInfo{BinaryType::String, PrimitiveType::Int32, {}, {}};
    } else if constexpr (NullableArray<T>) {
        using E = typename IsNullableArray<T>::Element;
        // Three outcomes: an array of int32_t is a PrimitiveArray of Int32, an array of such
        // arrays is the SystemClass "System.Int32[][]", and an array of records is a Class named
        // after the record plus "[]", with the game's library.
        if constexpr (PrimitiveValue<E>) return TypeInfo{BinaryType::PrimitiveArray, PrimitiveOf<E>(), {}, {}};
        else if constexpr (IsSystem<T>())
            return TypeInfo{BinaryType::SystemClass, PrimitiveType::Int32, TypeName<T>(), {}};
        else
            return TypeInfo{BinaryType::Class, PrimitiveType::Int32, TypeName<T>(), std::string(kGameLibrary)};
    } else {
        // Records and enums both end here, since an enum is stored as a class object too.
        return TypeInfo{BinaryType::Class, PrimitiveType::Int32, TypeName<T>(), std::string(kGameLibrary)};
    }
}

template <class F>
TypeInfo FieldTypeOf()
{
    // The shape has to be asked first: a list member is a bare std::vector, for which TypeOf has
    // no case of its own.
    if constexpr (F::shape == FieldShape::List)
        return TypeInfo{BinaryType::SystemClass, PrimitiveType::Int32, std::string(kInt32ListClass), {}};
    else
        return TypeOf<typename F::Type>();
}

// One metadata record per class, shared by all its objects.
template <class T>
const std::shared_ptr<const ClassInfo>& InfoOf()
{
    // One static per T, filled on first use. The writer looks metadata up by address first, so
    // sharing the pointer spares it a comparison for later objects.
    static const std::shared_ptr<const ClassInfo> info = [] {
        auto made = std::make_shared<ClassInfo>();
        made->name = std::string(Schema<T>::name);
        made->library = std::string(kGameLibrary);
        // An enum is described as a class with a single Int32 member, and Put and Get handle its
        // value in that same form.
        if constexpr (EnumType<T>) {
            made->members.push_back({"value__", TypeOf<std::int32_t>()});
        } else {
            // Members are listed in schema order, the order in which Put appends the values; the
            // two lists are matched by index alone.
            ForEachField<T>([&](const auto& field) {
                made->members.push_back({std::string(field.name), FieldTypeOf<std::remove_cvref_t<decltype(field)>>()});
            });
        }
        return std::shared_ptr<const ClassInfo>(std::move(made));
    }();
    return info;
}

const std::shared_ptr<const ClassInfo>& Int32ListInfo();

} // namespace typed

class Encoder {
public:
    // A record is always stored as an object, so Put returns a Ref here and the std::get cannot
    // fail.
    template <RecordType T>
    static Graph Encode(const T& root)
    {
        Encoder encoder;
        encoder.graph_.root = std::get<Ref>(encoder.Put(root)).index;
        // The graph is a member, not a local variable, so without the explicit move it would be
        // copied.
        return std::move(encoder.graph_);
    }

private:
    // Returns a primitive as the value itself, an absent string or array as Null, and anything
    // else as a Ref to an object added to the graph.
    template <class T>
    Value Put(const T& value)
    {
        if constexpr (PrimitiveValue<T>) {
            return value;
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            if (!value) return Null{};
            return PutString(*value);
        } else if constexpr (EnumType<T>) {
            // The true marks the object as a value type, which lets the writer put it inside the
            // object that holds it.
            return graph_.Add(Object{0, true, ClassObject{typed::InfoOf<T>(), {static_cast<std::int32_t>(value)}}});
        } else if constexpr (NullableArray<T>) {
            if (!value) return Null{};
            using E = typename IsNullableArray<T>::Element;
            ArrayObject array;
            // The shape also affects the output: the writer folds runs of nulls in other arrays
            // but not in jagged ones.
            array.shape = NullableArray<E> ? ArrayShape::Jagged : ArrayShape::Single;
            array.element = typed::TypeOf<E>();
            array.lengths = {static_cast<std::int32_t>(value->size())};
            array.elements.reserve(value->size());
            // The elements of std::vector<bool> may come as proxy objects; the cast makes Put see
            // a real bool.
            for (const auto& element : *value) array.elements.push_back(Put(static_cast<const E&>(element)));
            return graph_.Add(Object{0, false, std::move(array)});
        } else {
            ClassObject object{typed::InfoOf<T>(), {}};
            object.values.reserve(object.info->members.size());
            ForEachField<T>([&](const auto& field) {
                if constexpr (std::remove_cvref_t<decltype(field)>::shape == FieldShape::List)
                    object.values.push_back(PutList(value.*field.member));
                else
                    object.values.push_back(Put(value.*field.member));
            });
            return graph_.Add(Object{0, Schema<T>::valueType, std::move(object)});
        }
    }

    Value PutString(const std::string& text);
    Value PutList(const std::vector<std::int32_t>& items);

    Graph graph_;
    // Keeps the one object made for each text. An absent string never gets here, so it stays
    // distinct from an empty one.
    std::unordered_map<std::string, Ref> strings_;
    std::optional<Ref> emptyItems_;
};

// Reads a record back. Names are matched, not positions, and the library is not looked at;
// members the record does not know are skipped. Cycles are refused, shared objects are fine,
// and the total work is bounded so that a graph of shared arrays cannot multiply it.
class Decoder {
public:
    // The budget counts objects entered plus elements of arrays, and an object reached through two
    // references is charged twice. The default allows 4,194,304 of them.
    template <RecordType T>
    static T Decode(const Graph& graph, std::size_t budget = std::size_t{1} << 22)
    {
        Decoder decoder(graph, budget);
        T root;
        decoder.Get(Value{Ref{graph.root}}, root);
        return root;
    }

private:
    Decoder(const Graph& graph, std::size_t budget) : graph_(graph), budget_(budget), active_(graph.objects.size()) {}

    struct Step {
        std::string_view name; // empty for an index
        std::size_t index;
    };

    // Being noreturn lets MemberOf end in a call to it without returning a value.
    [[noreturn]] void Fail(const std::string& what) const;
    static std::string Describe(const Graph& graph, const Value& value);

    // The object a reference leads to, marked active while it is decoded.
    const Object& Enter(const Value& value, const char* expected);
    // Takes the same value that was given to Enter. Without it, a second reference to a shared
    // object would be reported as a cycle.
    void Leave(const Value& value) { active_[std::get<Ref>(value).index] = false; }
    const ClassObject& EnterClass(const Value& value, std::string_view name);
    const ArrayObject& EnterArray(const Value& value);
    const Value& MemberOf(const ClassObject& object, std::size_t position, std::string_view name);

    // Each case that enters an object leaves it at the end, and each step pushed on the path is
    // popped after the nested call. A throw skips both, which does no harm: Fail has already read
    // the path, and the decoder ends with the call.
    template <class T>
    void Get(const Value& value, T& out)
    {
        if constexpr (PrimitiveValue<T>) {
            // The stored kind must match exactly; a Byte is not widened to an int32_t, for
            // example.
            const T* v = std::get_if<T>(&value);
            if (!v)
                Fail(std::string("expected ") + Name(typed::PrimitiveOf<T>()) + ", found " + Describe(graph_, value));
            out = *v;
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            if (std::holds_alternative<Null>(value)) {
                out.reset();
                return;
            }
            const Object& object = Enter(value, "a string");
            const auto* s = std::get_if<StringObject>(&object.body);
            if (!s) Fail("expected a string, found " + Describe(graph_, value));
            out = s->text;
            Leave(value);
        } else if constexpr (EnumType<T>) {
            const ClassObject& object = EnterClass(value, Schema<T>::name);
            std::int32_t raw = 0;
            path_.push_back({"value__", 0});
            Get(MemberOf(object, 0, "value__"), raw);
            path_.pop_back();
            out = static_cast<T>(raw);
            Leave(value);
        } else if constexpr (NullableArray<T>) {
            if (std::holds_alternative<Null>(value)) {
                out.reset();
                return;
            }
            using E = typename IsNullableArray<T>::Element;
            const ArrayObject& array = EnterArray(value);
            out.emplace();
            // EnterArray has already charged the elements to the budget, so this reservation stays
            // within it.
            out->reserve(array.elements.size());
            if constexpr (PrimitiveValue<E>) {
                // The common case of long arrays of numbers and flags: the path is only made
                // when an element does not fit.
                for (std::size_t i = 0; i < array.elements.size(); ++i) {
                    const E* element = std::get_if<E>(&array.elements[i]);
                    if (!element) {
                        path_.push_back({{}, i});
                        Fail(std::string("expected ") + Name(typed::PrimitiveOf<E>()) + ", found " +
                             Describe(graph_, array.elements[i]));
                    }
                    out->push_back(*element);
                }
                Leave(value);
                return;
            }
            for (std::size_t i = 0; i < array.elements.size(); ++i) {
                // The empty name marks an index step, which Fail prints as "[3]" for i = 3.
                path_.push_back({{}, i});
                E element{};
                Get(array.elements[i], element);
                out->push_back(std::move(element));
                path_.pop_back();
            }
            Leave(value);
        } else {
            const ClassObject& object = EnterClass(value, Schema<T>::name);
            std::size_t position = 0;
            ForEachField<T>([&](const auto& field) {
                path_.push_back({field.name, 0});
                // The counter advances with the schema's fields, so a stream in the same order
                // finds every member at the first try.
                const Value& member = MemberOf(object, position++, field.name);
                if constexpr (std::remove_cvref_t<decltype(field)>::shape == FieldShape::List)
                    GetList(member, out.*field.member);
                else
                    Get(member, out.*field.member);
                path_.pop_back();
            });
            Leave(value);
        }
    }

    void GetList(const Value& value, std::vector<std::int32_t>& out);

    // Held by reference, so the graph must outlive the decoder; the decoded record holds its own
    // copies.
    const Graph& graph_;
    std::size_t budget_;
    // One mark per object of the graph, set only while that object is being decoded.
    std::vector<bool> active_;
    std::vector<Step> path_;
};

} // namespace platform::nrbf
