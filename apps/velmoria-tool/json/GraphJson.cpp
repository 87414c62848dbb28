/*
 * Prints an object graph in two passes over its objects, with a flag per object recording what has
 * been printed. The first pass lists the ordinary objects and the root, and following their values
 * pulls value-type objects into their holders. The second lists value-type objects still left
 * over. Inside the graph, references are indexes into the object list; the JSON shows ids instead.
 * Marking an object before descending into it is what makes cycles end.
 */
#include "velmoria-tool/json/GraphJson.h"

#include <string>

namespace tool {

namespace {

using Json = nlohmann::ordered_json;
using namespace platform::nrbf;

// Value-type objects nest at most this deep; deeper ones are listed beside the others.
constexpr std::size_t kMaxNesting = 64;

std::string TypeName(const TypeInfo& type)
{
    switch (type.type) {
    case BinaryType::Primitive: return Name(type.primitive);
    case BinaryType::PrimitiveArray: return std::string(Name(type.primitive)) + "[]";
    case BinaryType::SystemClass:
    case BinaryType::Class: return type.className;
    case BinaryType::String: return "String";
    case BinaryType::StringArray: return "String[]";
    case BinaryType::ObjectArray: return "Object[]";
    case BinaryType::Object: return "Object";
    }
    // Reached by a BinaryType value that no case above lists.
    return "unknown";
}

class Printer {
public:
    explicit Printer(const Graph& graph) : graph_(graph), claimed_(graph.objects.size()) {}

    Json Run()
    {
        Json objects = Json::array();
        for (std::size_t i = 0; i < graph_.objects.size(); ++i) {
            const Object& object = graph_.objects[i];
            if (claimed_[i] || std::holds_alternative<StringObject>(object.body)) continue;
            // The root is exempt because no holder may exist to print it.
            if (object.inPlace && i != graph_.root) continue; // printed where it is held, below
            // Marked before its values are visited, so a path leading back here gives a $ref
            // instead of endless recursion.
            claimed_[i] = true;
            objects.push_back(ObjectJson(object, 0));
        }
        // Value-type objects that nothing reached in place (only possible in odd streams).
        for (std::size_t i = 0; i < graph_.objects.size(); ++i)
            if (!claimed_[i] && !std::holds_alternative<StringObject>(graph_.objects[i].body)) {
                claimed_[i] = true;
                // Depth starts again at 0, which continues chains cut by kMaxNesting. With 100
                // value-type objects nested under a listed one, 64 print in place and the 65th
                // becomes a $ref; if it is the first of the rest in the stream, it is listed here
                // with the other 35 inside it.
                objects.push_back(ObjectJson(graph_.objects[i], 0));
            }
        Json out = Json::object();
        // The root is stored as an index, so it must be valid for objects. A string root shows its
        // id here but has no entry in the list.
        out["root"] = graph_.objects[graph_.root].id;
        out["objects"] = std::move(objects);
        return out;
    }

private:
    Json ObjectJson(const Object& object, std::size_t depth)
    {
        Json out = Json::object();
        out["id"] = object.id;
        if (const auto* c = std::get_if<ClassObject>(&object.body)) {
            out["class"] = c->info->name;
            if (!c->info->library.empty()) out["library"] = c->info->library;
            Json members = Json::object();
            // Values and member descriptions are matched by position, so values must not outnumber
            // members.
            for (std::size_t i = 0; i < c->values.size(); ++i)
                members[c->info->members[i].name] = ValueJson(c->values[i], depth);
            out["members"] = std::move(members);
        } else if (const auto* a = std::get_if<ArrayObject>(&object.body)) {
            out["array"] = TypeName(a->element);
            out["lengths"] = a->lengths;
            if (!a->lowerBounds.empty()) out["lowerBounds"] = a->lowerBounds;
            // Elements form one flat list even with several lengths; a reader needs lengths to
            // rebuild the dimensions.
            Json elements = Json::array();
            for (const Value& element : a->elements) elements.push_back(ValueJson(element, depth));
            out["elements"] = std::move(elements);
        }
        return out;
    }

    Json ValueJson(const Value& value, std::size_t depth)
    {
        return std::visit(
            [&](const auto& v) -> Json {
                using T = std::decay_t<decltype(v)>;
                // The one-key objects below keep these kinds apart from plain numbers: a Char with
                // code 65 prints as {"char": 65}, an integer 65 as 65. A Decimal holds an index
                // into the graph's decimals.
                if constexpr (std::is_same_v<T, Null>) return nullptr;
                else if constexpr (std::is_same_v<T, Char>)
                    return Json{{"char", static_cast<std::uint32_t>(v.code)}};
                else if constexpr (std::is_same_v<T, TimeSpan>)
                    return Json{{"timeSpan", v.ticks}};
                else if constexpr (std::is_same_v<T, DateTime>)
                    return Json{{"dateTime", v.raw}};
                else if constexpr (std::is_same_v<T, Decimal>)
                    return Json{{"decimal", graph_.decimals[v.text]}};
                else if constexpr (std::is_same_v<T, Ref>)
                    return RefJson(v.index, depth);
                else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>)
                    return static_cast<int>(v);
                else
                    return v;
            },
            value);
    }

    Json RefJson(std::uint32_t index, std::size_t depth)
    {
        const Object& target = graph_.objects[index];
        if (const auto* s = std::get_if<StringObject>(&target.body)) return s->text;
        // The first reference to reach a value-type object prints it in place; later ones, and
        // those at the depth limit, fall through to the $ref. At the limit the object stays
        // unclaimed, so Run still lists it.
        if (target.inPlace && !claimed_[index] && depth < kMaxNesting) {
            claimed_[index] = true;
            return ObjectJson(target, depth + 1);
        }
        return Json{{"$ref", target.id}};
    }

    const Graph& graph_;
    // Parallel to graph_.objects; a flag once set stays set, so a Printer serves a single Run.
    std::vector<bool> claimed_;
};

} // namespace

nlohmann::ordered_json GraphToJson(const Graph& graph)
{
    return Printer(graph).Run();
}

} // namespace tool
