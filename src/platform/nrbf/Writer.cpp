/*
 * Turns a Graph into the bytes of a stream, beginning with the root and working through a queue of
 * objects. Writing an object passes its members or elements to Value_, which puts strings and
 * shallow value types in place and gives other objects a number, a reference and a place in the
 * queue. The table of numbers also records which objects have been met, so shared objects and
 * cycles become references instead of being written again. Class metadata is remembered in the
 * same way, so later objects of a class can point to the first. Objects that the root does not
 * lead to are left out.
 */
#include "platform/nrbf/Writer.h"

#include "platform/nrbf/Output.h"
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

namespace platform::nrbf {

namespace {

using wire::RecordType;

// Deeper chains of value-type objects are written as references: the stream stays valid and
// within what the reader accepts, and the writer's own stack stays bounded whatever the graph.
const std::size_t kMaxInPlaceDepth = ReadLimits{}.maxDepth;

// One overload per alternative of Value, so the visit never relies on a numeric conversion. Null
// and Ref are values but not primitives, hence the throws.
PrimitiveType TypeOf(const Value& value)
{
    struct Visitor {
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(std::uint8_t) const { return PrimitiveType::Byte; }
        PrimitiveType operator()(std::int8_t) const { return PrimitiveType::SByte; }
        PrimitiveType operator()(std::int16_t) const { return PrimitiveType::Int16; }
        PrimitiveType operator()(std::uint16_t) const { return PrimitiveType::UInt16; }
        PrimitiveType operator()(std::int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(std::uint32_t) const { return PrimitiveType::UInt32; }
        PrimitiveType operator()(std::int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(std::uint64_t) const { return PrimitiveType::UInt64; }
        PrimitiveType operator()(float) const { return PrimitiveType::Single; }
        PrimitiveType operator()(double) const { return PrimitiveType::Double; }
        PrimitiveType operator()(Char) const { return PrimitiveType::Char; }
        PrimitiveType operator()(TimeSpan) const { return PrimitiveType::TimeSpan; }
        PrimitiveType operator()(DateTime) const { return PrimitiveType::DateTime; }
        PrimitiveType operator()(Decimal) const { return PrimitiveType::Decimal; }
        PrimitiveType operator()(Null) const { throw FormatError("a null where a primitive value belongs"); }
        PrimitiveType operator()(Ref) const { throw FormatError("an object where a primitive value belongs"); }
    };
    return std::visit(Visitor{}, value);
}

class Emitter : detail::Output {
public:
    // A 0 in ids_ means the object has no number yet. The graph is only referred to and must
    // outlive Run.
    explicit Emitter(const Graph& graph) : graph_(graph), ids_(graph.objects.size(), 0) {}

    // Good for one call: the buffer is moved out at the end and the numbers stay assigned.
    std::vector<std::uint8_t> Run()
    {
        CheckIndex(graph_.root);
        Header();
        // The root takes the counter as it stands, while later objects raise it first, so their
        // numbers differ from the root's.
        ids_[graph_.root] = counter_;
        queue_.push_back(graph_.root);
        while (!queue_.empty()) {
            // Taken off the queue before writing, since WriteObject may add more entries. Objects
            // leave in the order in which they were first referred to.
            const std::uint32_t next = queue_.front();
            queue_.pop_front();
            WriteObject(next);
        }
        // Written only once the queue is empty, so the object behind every reference handed out is
        // in the stream by then.
        Byte(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    void CheckIndex(std::uint32_t index) const
    {
        if (index >= graph_.objects.size())
            throw FormatError("reference to object " + std::to_string(index) + ", which the graph does not hold");
    }

    void Primitive(PrimitiveType type, const Value& value)
    {
        // A member declared primitive is written as bare bytes with no type beside them. An Int64
        // in place of an Int32 would take eight bytes instead of four and shift everything that
        // follows.
        if (TypeOf(value) != type)
            throw FormatError(std::string("a ") + Name(TypeOf(value)) + " value where a " + Name(type) + " belongs");
        std::visit(
            [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Bool also counts as arithmetic, so it has to be handled before the last branch. Null
            // and Ref match no branch, but TypeOf has already thrown for them.
            if constexpr (std::is_same_v<T, bool>) Byte(static_cast<std::uint8_t>(v ? 1 : 0));
            else if constexpr (std::is_same_v<T, Char>)
                Utf8(v.code);
            else if constexpr (std::is_same_v<T, TimeSpan>)
                Raw(v.ticks);
            else if constexpr (std::is_same_v<T, DateTime>)
                Raw(v.raw);
            else if constexpr (std::is_same_v<T, Decimal>)
                String(graph_.decimals.at(v.text));
            else if constexpr (std::is_arithmetic_v<T>)
                Raw(v);
            },
            value);
    }

    // The lead byte shows how many bytes follow, and each following byte carries six bits. U+00E9
    // becomes C3 A9, U+20AC becomes E2 82 AC and U+1F600 becomes F0 9F 98 80.
    void Utf8(char32_t code)
    {
        if (code < 0x80) {
            Byte(static_cast<std::uint8_t>(code));
        } else if (code < 0x800) {
            Byte(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
            Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            Byte(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
            Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        } else {
            Byte(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
            Byte(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        }
    }

    // The order of the cases matters: a declared primitive has no record of its own, so it goes
    // first, and the null and loose primitive cases must be gone before a Ref can be followed.
    void Value_(const TypeInfo& declared, const Value& value)
    {
        if (declared.type == BinaryType::Primitive) return Primitive(declared.primitive, value);
        if (std::holds_alternative<Null>(value)) return Byte(RecordType::ObjectNull);
        const Ref* ref = std::get_if<Ref>(&value);
        if (!ref) {
            // A primitive in a place declared as something else, such as a plain object, needs its
            // type byte so that a reader knows what follows.
            const PrimitiveType type = TypeOf(value);
            Byte(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(type));
            return Primitive(type, value);
        }
        CheckIndex(ref->index);
        const Object& object = graph_.objects[ref->index];
        // A reference into the table, so the assignments below reach WriteObject, which reads the
        // number from there.
        std::int32_t& id = ids_[ref->index];
        if (id != 0) {
            Byte(RecordType::MemberReference);
            return Int32(id);
        }
        const bool string = std::holds_alternative<StringObject>(object.body);
        // Strings ignore the depth limit because they hold nothing that could nest further.
        if (string || (object.inPlace && depth_ < kMaxInPlaceDepth)) {
            // Numbered before the contents are written, so that a member pointing back here
            // becomes a reference and not endless recursion. Both signs draw on one counter: after
            // 4, a string gets 5 and the next in-place object gets -6.
            id = string ? ++counter_ : -++counter_;
            ++depth_;
            WriteObject(ref->index);
            --depth_;
            return;
        }
        id = ++counter_;
        // The body follows later from Run's loop, where the depth is back at 0. That is how a
        // chain too deep to nest carries on.
        queue_.push_back(ref->index);
        Byte(RecordType::MemberReference);
        Int32(id);
    }

    void WriteObject(std::uint32_t index)
    {
        const Object& object = graph_.objects[index];
        const std::int32_t id = ids_[index];
        if (const auto* c = std::get_if<ClassObject>(&object.body)) return WriteClass(id, *c);
        if (const auto* s = std::get_if<StringObject>(&object.body)) {
            Byte(RecordType::BinaryObjectString);
            Int32(id);
            return String(s->text);
        }
        WriteArray(id, std::get<ArrayObject>(object.body));
    }

    void WriteClass(std::int32_t id, const ClassObject& object)
    {
        const ClassInfo& info = *object.info;
        // The values carry no names in the stream and are matched to the members by order, so a
        // differing count could not be read back.
        if (object.values.size() != info.members.size())
            throw FormatError("class " + info.name + " has " + std::to_string(object.values.size()) + " values for " +
                              std::to_string(info.members.size()) + " members");
        // Objects of one class usually share one metadata object, so that is looked up first.
        std::int32_t metadataId = 0;
        if (const auto same = byInfo_.find(&info); same != byInfo_.end()) {
            metadataId = same->second;
        } else {
            // Reached when this metadata object is new. Another one may still describe the same
            // class, so the whole description is compared: a name can occur with different
            // members.
            auto& seen = metadata_[info.library + '\n' + info.name];
            const auto equal = std::find_if(seen.begin(), seen.end(),
                                            [&](const auto& entry) { return *entry.first == info; });
            if (equal != seen.end()) metadataId = equal->second;
            else
                seen.emplace_back(&info, id);
            // A metadataId of 0 means this object is the first of its class, and its own number is
            // what later ones refer to. If the first has number 3, the next finds 3 here and
            // passes it to ClassRecord.
            byInfo_.emplace(&info, metadataId ? metadataId : id);
        }
        ClassRecord(id, info, metadataId);
        for (std::size_t i = 0; i < info.members.size(); ++i) Value_(info.members[i].type, object.values[i]);
    }

    void WriteArray(std::int32_t id, const ArrayObject& array)
    {
        std::size_t total = 1;
        for (const std::int32_t length : array.lengths) {
            if (length < 0) throw FormatError("negative array length");
            total *= static_cast<std::size_t>(length);
        }
        // The lengths multiply to the element count: 2 by 3 needs six. An empty list of lengths is
        // tested separately because its product is 1 and would pass for a single element.
        if (array.lengths.empty() || total != array.elements.size())
            throw FormatError("an array whose lengths do not match its elements");
        if (!array.lowerBounds.empty() && array.lowerBounds.size() != array.lengths.size())
            throw FormatError("an array whose lower bounds do not match its rank");

        // Only a single-dimension array without lower bounds fits the short records, which have no
        // room for a shape, a rank or bounds.
        const bool plain = array.shape == ArrayShape::Single && array.lengths.size() == 1 && array.lowerBounds.empty();
        if (plain && array.element.type == BinaryType::Primitive) {
            Byte(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(array.lengths[0]);
            Byte(static_cast<std::uint8_t>(array.element.primitive));
            for (const Value& element : array.elements) Primitive(array.element.primitive, element);
            return;
        }
        if (plain && (array.element.type == BinaryType::String || array.element.type == BinaryType::Object)) {
            Byte(array.element.type == BinaryType::String ? RecordType::ArraySingleString
                                                          : RecordType::ArraySingleObject);
            Int32(id);
            Int32(array.lengths[0]);
        } else {
            // Called ahead of the array's first byte, so that anything it writes stands before the
            // array record and not inside it.
            if (array.element.type == BinaryType::Class) Library(array.element.library);
            Byte(RecordType::BinaryArray);
            Int32(id);
            Byte(static_cast<std::uint8_t>(array.shape));
            Int32(static_cast<std::int32_t>(array.lengths.size()));
            for (const std::int32_t length : array.lengths) Int32(length);
            // Writes nothing when there are no bounds; otherwise the check above guarantees one
            // for each dimension.
            for (const std::int32_t bound : array.lowerBounds) Int32(bound);
            Byte(static_cast<std::uint8_t>(array.element.type));
            TypeDetail(array.element);
        }
        // Primitive elements get here when the array is not plain, for instance with two
        // dimensions. They are still written bare, with no record for each.
        if (array.element.type == BinaryType::Primitive) {
            for (const Value& element : array.elements) Primitive(array.element.primitive, element);
            return;
        }
        // Runs of nulls are folded, except in arrays of arrays, where the platform's formatter
        // writes each null on its own.
        const bool fold = array.shape != ArrayShape::Jagged;
        std::size_t nulls = 0;
        // Writes the pending run in its shortest form: one null as ObjectNull, 2 to 255 with a
        // one-byte count, and 256 or more with a four-byte count. A run of 300 therefore takes
        // ObjectNullMultiple.
        const auto flushNulls = [&] {
            if (nulls == 1) {
                Byte(RecordType::ObjectNull);
            } else if (nulls > 1 && nulls < 256) {
                Byte(RecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(nulls));
            } else if (nulls >= 256) {
                Byte(RecordType::ObjectNullMultiple);
                Int32(static_cast<std::int32_t>(nulls));
            }
            nulls = 0;
        };
        for (const Value& element : array.elements) {
            if (std::holds_alternative<Null>(element) && fold) {
                ++nulls;
                continue;
            }
            // The run has to go out before the next element, or that element would land in the
            // position of a null.
            flushNulls();
            Value_(array.element, element);
        }
        // Covers an array that ends in nulls, where no later element triggers the flush.
        flushNulls();
    }

    const Graph& graph_;
    std::vector<std::int32_t> ids_;
    std::deque<std::uint32_t> queue_;
    // Counts the objects currently being written in place inside one another.
    std::size_t depth_ = 0;
    // Keyed by library and name; each entry pairs a description with the number of the first
    // object written with it.
    std::unordered_map<std::string, std::vector<std::pair<const ClassInfo*, std::int32_t>>> metadata_;
    // Shortcut by address in front of metadata_. The addresses stay valid because the graph holds
    // the metadata for the whole run.
    std::unordered_map<const ClassInfo*, std::int32_t> byInfo_;
};

} // namespace

std::vector<std::uint8_t> Write(const Graph& graph)
{
    return Emitter(graph).Run();
}

} // namespace platform::nrbf
