/*
 * Carries out the parts of the schema codec that need no templates: storing strings and lists in
 * the graph, and entering objects, finding members and reporting errors on the way back. When
 * encoding, strings and empty list storage are looked up before they are added, so repeats become
 * references to one object. When decoding, a reference goes through Enter, which marks its object
 * active and charges the budget, and the method that entered it must call Leave after reading the
 * contents. A failure throws FormatError with the path walked so far in front of the message.
 */
#include "platform/nrbf/Typed.h"

namespace platform::nrbf {

namespace typed {

const std::shared_ptr<const ClassInfo>& Int32ListInfo()
{
    // Built on the first call and shared by the lists after that. PutList supplies its values in
    // this member order, so the two must change together.
    static const std::shared_ptr<const ClassInfo> info = std::make_shared<const ClassInfo>(
        ClassInfo{std::string(kInt32ListClass),
                  {},
                  {{"_items", TypeOf<std::optional<std::vector<std::int32_t>>>()},
                   {"_size", TypeOf<std::int32_t>()},
                   {"_version", TypeOf<std::int32_t>()}}});
    return info;
}

} // namespace typed

Value Encoder::PutString(const std::string& text)
{
    // Equal texts become one string object, as interned strings do in the platform's formatter.
    const auto found = strings_.find(text);
    if (found != strings_.end()) return found->second;
    // The object id stays 0 because the writer numbers objects by their place in the graph and
    // does not read this field.
    const Ref ref = graph_.Add(Object{0, false, StringObject{text}});
    strings_.emplace(text, ref);
    return ref;
}

Value Encoder::PutList(const std::vector<std::int32_t>& items)
{
    // A list keeps spare room as it grows by appending (4, then doubling), and every empty list
    // shares one empty array; writing the same keeps our files equal to the platform's.
    Ref array{};
    if (items.empty()) {
        if (!emptyItems_)
            emptyItems_ = graph_.Add(
                Object{0, false, ArrayObject{ArrayShape::Single, typed::TypeOf<std::int32_t>(), {0}, {}, {}}});
        array = *emptyItems_;
    } else {
        // Five items give a capacity of 8: the array holds the five and three zeros, while _size
        // says 5. Four items fit exactly.
        std::size_t capacity = 4;
        while (capacity < items.size()) capacity *= 2;
        ArrayObject storage{
            ArrayShape::Single, typed::TypeOf<std::int32_t>(), {static_cast<std::int32_t>(capacity)}, {}, {}};
        storage.elements.assign(items.begin(), items.end());
        // The padding is needed because the declared length is the capacity, and the writer
        // refuses an array whose lengths do not match its element count.
        storage.elements.resize(capacity, std::int32_t{0});
        array = graph_.Add(Object{0, false, std::move(storage)});
    }
    const auto size = static_cast<std::int32_t>(items.size());
    // The version counts changes; a list filled by appending has made one per item.
    return graph_.Add(Object{0, false, ClassObject{typed::Int32ListInfo(), {array, size, size}}});
}

// Joins the steps into one path: a member "a", index 2 and a member "b" read as "a[2].b". An empty
// path means the root itself was at fault.
void Decoder::Fail(const std::string& what) const
{
    std::string where;
    for (const Step& step : path_) {
        if (step.name.empty()) {
            where += "[" + std::to_string(step.index) + "]";
        } else {
            if (!where.empty()) where += '.';
            where += step.name;
        }
    }
    throw FormatError((where.empty() ? std::string("root") : where) + ": " + what);
}

std::string Decoder::Describe(const Graph& graph, const Value& value)
{
    if (std::holds_alternative<Null>(value)) return "null";
    const Ref* ref = std::get_if<Ref>(&value);
    if (!ref) return "a primitive value";
    const Object& object = graph.objects[ref->index];
    if (const auto* c = std::get_if<ClassObject>(&object.body)) return "class " + c->info->name;
    if (std::holds_alternative<StringObject>(object.body)) return "a string";
    return "an array";
}

// The range check comes first because the lines after it index active_ and the object list. A bad
// reference is named without Describe, which would look the object up.
const Object& Decoder::Enter(const Value& value, const char* expected)
{
    const Ref* ref = std::get_if<Ref>(&value);
    if (!ref || ref->index >= graph_.objects.size())
        Fail(std::string("expected ") + expected + ", found " + (ref ? "a bad reference" : Describe(graph_, value)));
    // A mark still set means the object was reached from inside itself. An object merely shared by
    // two members has been left by the time the second one enters it.
    if (active_[ref->index]) Fail("object " + std::to_string(graph_.objects[ref->index].id) + " contains itself");
    if (budget_ == 0) Fail("the graph holds more values than a record may");
    --budget_;
    active_[ref->index] = true;
    return graph_.objects[ref->index];
}

const ClassObject& Decoder::EnterClass(const Value& value, std::string_view name)
{
    const std::string expected = "class " + std::string(name);
    const Object& object = Enter(value, expected.c_str());
    const auto* c = std::get_if<ClassObject>(&object.body);
    if (!c || c->info->name != name) Fail("expected " + expected + ", found " + Describe(graph_, value));
    return *c;
}

const ArrayObject& Decoder::EnterArray(const Value& value)
{
    const Object& object = Enter(value, "an array");
    const auto* a = std::get_if<ArrayObject>(&object.body);
    if (!a) Fail("expected an array, found " + Describe(graph_, value));
    if (a->lengths.size() != 1 || (!a->lowerBounds.empty() && a->lowerBounds[0] != 0))
        Fail("expected an array of one dimension from 0");
    // Compared before subtracting, since the budget is unsigned and would wrap. With the one unit
    // taken by Enter, an array of 10 elements costs 11.
    if (budget_ < a->elements.size()) Fail("the graph holds more values than a record may");
    budget_ -= a->elements.size();
    return *a;
}

// The position is only a first guess that saves a search when the stream keeps the schema's order.
// If the stream has an extra member in front, the guess misses and the loop finds the member by
// name.
const Value& Decoder::MemberOf(const ClassObject& object, std::size_t position, std::string_view name)
{
    const auto& members = object.info->members;
    if (position < members.size() && members[position].name == name) return object.values[position];
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == name) return object.values[i];
    Fail("the stream's " + object.info->name + " has no member " + std::string(name));
}

void Decoder::GetList(const Value& value, std::vector<std::int32_t>& out)
{
    out.clear();
    // A list that is not there reads as an empty one: the game always has a list here.
    if (std::holds_alternative<Null>(value)) return;
    const Object& object = Enter(value, "a list");
    const auto* c = std::get_if<ClassObject>(&object.body);
    // Only the start of the name is compared, so the assembly details after System.Int32 may
    // differ from those the encoder writes.
    if (!c || !c->info->name.starts_with("System.Collections.Generic.List`1[[System.Int32,"))
        Fail("expected a list of Int32, found " + Describe(graph_, value));
    std::optional<std::vector<std::int32_t>> items;
    std::int32_t size = 0;
    path_.push_back({"_items", 0});
    Get(MemberOf(*c, 0, "_items"), items);
    path_.back().name = "_size";
    Get(MemberOf(*c, 1, "_size"), size);
    // Missing storage counts as zero items, so it is accepted only with a size of 0.
    if (size < 0 || static_cast<std::size_t>(size) > (items ? items->size() : 0))
        Fail("list size " + std::to_string(size) + " does not fit its items");
    path_.pop_back();
    // Elements past the size are spare room and are dropped: storage of 8 with a size of 5 yields
    // the first five. The test also keeps absent items from being dereferenced.
    if (size > 0) out.assign(items->begin(), items->begin() + size);
    Leave(value);
}

} // namespace platform::nrbf
