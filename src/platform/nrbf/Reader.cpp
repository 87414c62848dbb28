/*
 * Parses a whole stream into a Graph in one pass, then fills in references. Run loops over the
 * top-level records; ReadObject handles one record and recurses through ReadValue for objects
 * written in place. A reference may name an object that comes later, so ReadValue leaves a Null
 * and a Fixup, and Resolve patches them once every id is known. Limits on objects, values and
 * depth keep memory and recursion bounded while reading.
 */
#include "platform/nrbf/Reader.h"

#include "platform/nrbf/Input.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform::nrbf {

namespace {

using wire::RecordType;

using detail::Input;
using detail::IsObjectRecord;
using detail::MinimumSize;
using detail::Shape;

// Good for one stream: Run moves the graph out at the end, and the counters are not reset. Any
// failure throws out of Run, leaving the half-built graph to be destroyed with the parser.
class Parser : Input {
public:
    // limits_ keeps a reference, so the caller's ReadLimits must outlive the parser.
    Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : Input(bytes), limits_(limits) {}

    Graph Run()
    {
        const std::int32_t rootId = ReadHeader();

        // Every object record takes at least nine bytes; reserving up front spares moving the
        // objects as the table grows.
        graph_.objects.reserve(std::min(in_.size() / 9, limits_.maxObjects));
        for (;;) {
            const std::size_t at = pos_;
            const std::uint8_t type = ReadByte("a record");
            // The message end record is the one normal way out of the loop; a stream that stops
            // without it fails in ReadByte.
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type)) Fail(at, "expected an object record, found record type " + std::to_string(type));
            ReadObject(type, at, false);
        }
        ExpectEnd();

        // Has to wait for the end of the loop, when byId_ is complete and every object's body has
        // been stored.
        Resolve();
        const auto root = byId_.find(rootId);
        // Offset 1 is where the header holds the root id, just after its type byte.
        if (root == byId_.end()) Fail(1, "the root id " + std::to_string(rootId) + " names no object");
        graph_.root = root->second;
        return std::move(graph_);
    }

private:
    // A reference waiting for its target. The owner and slot are indices, because the object table
    // and the value vectors may move while reading goes on. The declared type is a copy, since the
    // array it came from may be moved too; offset lets a late failure still name the place of the
    // reference.
    struct Fixup {
        std::uint32_t object;
        std::uint32_t slot;
        std::size_t offset;
        std::int32_t id;
        TypeInfo declared;
    };

    // Registers the id and takes the table slot before the contents are read, so that nested
    // values know their owner's index. An object therefore has a lower index than the objects
    // written inside it. Id 0 is refused; it marks objects built in memory.
    std::uint32_t Reserve(std::int32_t id, std::size_t at, bool inPlace)
    {
        if (id == 0) Fail(at, "object id 0 is not allowed");
        if (graph_.objects.size() >= limits_.maxObjects)
            Fail(at, "more than " + std::to_string(limits_.maxObjects) + " objects");
        const auto index = static_cast<std::uint32_t>(graph_.objects.size());
        if (!byId_.emplace(id, index).second) Fail(at, "object id " + std::to_string(id) + " is defined twice");
        // The empty string is a placeholder until the caller stores the real body.
        graph_.objects.push_back(Object{id, inPlace, StringObject{}});
        return index;
    }

    // One running total for the whole stream, not per object. Call it before allocating for the
    // values, so that the limit stops the growth. It matters for class-with-id records, where a
    // few bytes can announce as many values as the class has members.
    void CountValues(std::size_t n)
    {
        values_ += n;
        if (values_ > limits_.maxValues)
            Fail(pos_, "more than " + std::to_string(limits_.maxValues) + " values in the stream");
    }

    // The type byte at `at` has already been read. Returns the object's index in the table.
    std::uint32_t ReadObject(std::uint8_t type, std::size_t at, bool inPlace)
    {
        // Strings hold nothing, so only records that can hold others count towards the depth.
        const bool nests = inPlace && type != static_cast<std::uint8_t>(RecordType::BinaryObjectString);
        // Guards the call stack, as each nested record recurses. With maxDepth 2, a third level of
        // in-place records fails. Top-level records do not count.
        if (nests && ++depth_ > limits_.maxDepth)
            Fail(at, "records nested more than " + std::to_string(limits_.maxDepth) + " deep");
        std::uint32_t index = 0;
        switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId: {
            const std::int32_t id = ReadInt32("an object id");
            const std::size_t metaAt = pos_;
            const std::int32_t metadataId = ReadInt32("a metadata id");
            const auto meta = classes_.find(metadataId);
            // A metadata id is the object id of an earlier object of the class, which may itself
            // be a class-with-id record, since ReadClass registers each one.
            if (meta == classes_.end())
                Fail(metaAt, "metadata id " + std::to_string(metadataId) + " names no class read before");
            index = ReadClass(id, at, inPlace, meta->second);
            break;
        }
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            const std::int32_t id = ReadInt32("an object id");
            auto info = ReadClassInfo(type == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes));
            index = ReadClass(id, at, inPlace, std::move(info));
            break;
        }
        case RecordType::BinaryObjectString: {
            const std::int32_t id = ReadInt32("an object id");
            index = Reserve(id, at, inPlace);
            graph_.objects[index].body = StringObject{ReadString("a string")};
            break;
        }
        case RecordType::BinaryArray: index = ReadBinaryArray(at, inPlace); break;
        case RecordType::ArraySinglePrimitive: {
            const std::int32_t id = ReadInt32("an object id");
            index = Reserve(id, at, inPlace);
            ArrayObject array;
            const std::size_t lengthAt = pos_;
            const std::int32_t length = ReadInt32("an array length");
            array.element = PrimitiveTypeInfo(ReadPrimitiveType());
            // The length precedes the element type, so its bound must wait until the type is
            // known, which is why ReadCount is not used. With 40 bytes left, a Double array can
            // hold 5 elements at most. The error still points at the length.
            if (length < 0 ||
                static_cast<std::size_t>(length) > (in_.size() - pos_) / MinimumSize(array.element.primitive))
                Fail(lengthAt, "array length " + std::to_string(length) + " is more than the stream holds");
            array.lengths = {length};
            CountValues(static_cast<std::size_t>(length));
            array.elements.reserve(static_cast<std::size_t>(length));
            for (std::int32_t i = 0; i < length; ++i) array.elements.push_back(ReadPrimitive(array.element.primitive));
            graph_.objects[index].body = std::move(array);
            break;
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            const std::int32_t id = ReadInt32("an object id");
            index = Reserve(id, at, inPlace);
            ArrayObject array;
            array.element.type = type == static_cast<std::uint8_t>(RecordType::ArraySingleObject) ? BinaryType::Object
                                                                                                  : BinaryType::String;
            // No byte bound here, because a run of nulls can cover many elements; ReadElements
            // counts them against the value limit.
            const std::size_t length = ReadCount("array length", 0);
            array.lengths = {static_cast<std::int32_t>(length)};
            array.elements = ReadElements(index, array.element, length);
            // The table is indexed again after the elements are read: nested objects may have made
            // it grow and move, so a reference taken earlier would dangle.
            graph_.objects[index].body = std::move(array);
            break;
        }
        default: Fail(at, "expected an object record, found record type " + std::to_string(type));
        }
        if (nests) --depth_;
        return index;
    }

    std::uint32_t ReadClass(std::int32_t id, std::size_t at, bool inPlace, std::shared_ptr<const ClassInfo> info)
    {
        const std::uint32_t index = Reserve(id, at, inPlace);
        // Registered before the values are read, because a nested object may name this one as its
        // metadata, as in a linked list whose first node holds the second in place.
        classes_.emplace(id, info);
        ClassObject object;
        CountValues(info->members.size());
        object.values.reserve(info->members.size());
        // Values have no count of their own; the metadata alone says how many there are and how to
        // read each. The index i is also the slot that Resolve writes to.
        for (std::size_t i = 0; i < info->members.size(); ++i)
            object.values.push_back(ReadValue(info->members[i].type, index, static_cast<std::uint32_t>(i)));
        object.info = std::move(info);
        graph_.objects[index].body = std::move(object);
        return index;
    }

    std::uint32_t ReadBinaryArray(std::size_t at, bool inPlace)
    {
        const std::int32_t id = ReadInt32("an object id");
        const std::uint32_t index = Reserve(id, at, inPlace);
        ArrayObject array;
        const std::size_t shapeAt = pos_;
        const std::uint8_t shape = ReadByte("an array shape");
        if (shape > 5) Fail(shapeAt, "unknown array shape " + std::to_string(shape));
        array.shape = static_cast<ArrayShape>(shape);
        const std::size_t rankAt = pos_;
        // Each dimension takes at least the four bytes of its length.
        const std::size_t rank = ReadCount("array rank", 4);
        const bool single = array.shape == ArrayShape::Single || array.shape == ArrayShape::Jagged ||
                            array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset;
        if (rank == 0 || rank > 32 || (single && rank != 1))
            Fail(rankAt, "array rank " + std::to_string(rank) + " does not fit its shape");
        std::uint64_t total = 1;
        for (std::size_t d = 0; d < rank; ++d) {
            const std::size_t length = ReadCount("array length", 0);
            array.lengths.push_back(static_cast<std::int32_t>(length));
            total *= length;
            // Checked after every dimension, so that the product is stopped as soon as it passes
            // the limit instead of growing through up to 32 factors. Lengths 3 and 4 give 12
            // elements; a zero length gives none.
            if (total > limits_.maxValues) Fail(rankAt, "array of " + std::to_string(total) + " elements is too large");
        }
        // Shapes 3 to 5 are the offset ones. Their lower bounds follow all the lengths, one per
        // dimension.
        if (shape >= 3)
            for (std::size_t d = 0; d < rank; ++d) array.lowerBounds.push_back(ReadInt32("an array lower bound"));
        array.element = ReadTypeDetail(ReadBinaryType());
        array.elements = ReadElements(index, array.element, static_cast<std::size_t>(total));
        graph_.objects[index].body = std::move(array);
        return index;
    }

    // Primitive elements stand bare, one after another; other elements are records, where one
    // record may stand for a run of nulls. `owner` is the array's table index, needed for
    // references that are resolved later.
    std::vector<Value> ReadElements(std::uint32_t owner, const TypeInfo& type, std::size_t count)
    {
        std::vector<Value> elements;
        if (type.type == BinaryType::Primitive) {
            if (count > (in_.size() - pos_) / MinimumSize(type.primitive))
                Fail(pos_, "array of " + std::to_string(count) + " elements is more than the stream holds");
            CountValues(count);
            elements.reserve(count);
            for (std::size_t i = 0; i < count; ++i) elements.push_back(ReadPrimitive(type.primitive));
            return elements;
        }
        // Runs of nulls take a few bytes for any number of elements, so memory grows with what
        // was actually read, under the value budget, rather than with the stated length.
        elements.reserve(std::min(count, in_.size() - pos_));
        while (elements.size() < count) {
            const std::size_t at = pos_;
            // Only a peek, since ReadValue reads the type byte itself. At the end of the stream
            // 0xFF matches no null run, so ReadValue is called and reports the missing byte.
            const std::uint8_t peek = in_.size() > pos_ ? in_[pos_] : 0xFF;
            std::size_t nulls = 0;
            if (peek == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
                ++pos_;
                nulls = ReadByte("a null count");
            } else if (peek == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                ++pos_;
                nulls = ReadCount("null count", 0);
            } else {
                CountValues(1);
                // The size before the push is the index this element will get, and so its slot.
                elements.push_back(ReadValue(type, owner, static_cast<std::uint32_t>(elements.size())));
                continue;
            }
            // An empty run is refused, so each pass adds at least one element. With 7 of 10
            // elements read, a run of 3 fits and one of 4 fails.
            if (nulls == 0 || nulls > count - elements.size())
                Fail(at, "a run of " + std::to_string(nulls) + " nulls does not fit the array");
            CountValues(nulls);
            elements.resize(elements.size() + nulls, Null{});
        }
        return elements;
    }

    // Expects no type byte: the caller already knows the type from the metadata or has just read
    // it.
    Value ReadPrimitive(PrimitiveType type)
    {
        switch (type) {
        case PrimitiveType::Boolean: return ReadByte("a boolean") != 0; // as the platform reads it
        case PrimitiveType::Byte: return ReadByte("a byte");
        case PrimitiveType::SByte: return static_cast<std::int8_t>(ReadByte("a byte"));
        case PrimitiveType::Char: return ReadChar();
        case PrimitiveType::Decimal:
            // The text goes into the graph's own table and the value holds its index, which keeps
            // Value free of strings.
            graph_.decimals.push_back(ReadString("a decimal"));
            return Decimal{static_cast<std::uint32_t>(graph_.decimals.size() - 1)};
        case PrimitiveType::Double: return ReadRaw<double>("a double");
        case PrimitiveType::Int16: return ReadRaw<std::int16_t>("an Int16");
        case PrimitiveType::Int32: return ReadRaw<std::int32_t>("an Int32");
        case PrimitiveType::Int64: return ReadRaw<std::int64_t>("an Int64");
        case PrimitiveType::Single: return ReadRaw<float>("a float");
        case PrimitiveType::TimeSpan: return TimeSpan{ReadRaw<std::int64_t>("a time span")};
        case PrimitiveType::DateTime: return DateTime{ReadRaw<std::uint64_t>("a date")};
        case PrimitiveType::UInt16: return ReadRaw<std::uint16_t>("a UInt16");
        case PrimitiveType::UInt32: return ReadRaw<std::uint32_t>("a UInt32");
        case PrimitiveType::UInt64: return ReadRaw<std::uint64_t>("a UInt64");
        }
        Fail(pos_, "unknown primitive type");
    }

    // A member value or array element of the declared type.
    Value ReadValue(const TypeInfo& declared, std::uint32_t owner, std::uint32_t slot)
    {
        // A declared primitive is written without a record type byte, so it must be handled before
        // one is read.
        if (declared.type == BinaryType::Primitive) return ReadPrimitive(declared.primitive);
        std::size_t at = pos_;
        std::uint8_t type = ReadByte("a member value");
        // A value may bring the library of its class with it.
        while (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            ReadLibrary();
            // Moved along so that errors point at the value's own record, not at the library
            // before it.
            at = pos_;
            type = ReadByte("a member value");
        }
        switch (static_cast<RecordType>(type)) {
        case RecordType::ObjectNull: return Null{};
        case RecordType::MemberReference: {
            const std::int32_t id = ReadInt32("a reference");
            // The target may not have been read yet, so even its kind is checked later, in
            // Resolve. The Null returned holds the slot until then.
            fixups_.push_back(Fixup{owner, slot, at, id, declared});
            return Null{};
        }
        case RecordType::MemberPrimitiveTyped: {
            // A boxed primitive names its own type, which makes sense only where the declared type
            // is Object.
            if (declared.type != BinaryType::Object)
                Fail(at, std::string("expected a value of type ") + Name(declared.type) + ", found a boxed primitive");
            return ReadPrimitive(ReadPrimitiveType());
        }
        default: break;
        }
        if (!IsObjectRecord(type))
            Fail(at, std::string("expected a value of type ") + Name(declared.type) + ", found record type " +
                         std::to_string(type));
        const std::uint32_t index = ReadObject(type, at, true);
        // Comes after the read because the kind and element type are taken from the finished body.
        // Until then the slot holds the placeholder string.
        CheckKind(declared, graph_.objects[index], at);
        return Ref{index};
    }

    // Reduces a finished object to the Shape that the shared check works on. The element fields
    // are set for arrays alone; otherwise they keep their defaults.
    static void CheckKind(const TypeInfo& declared, const Object& object, std::size_t at)
    {
        Shape shape;
        if (const auto* array = std::get_if<ArrayObject>(&object.body))
            shape = {Shape::Array, array->lengths.size() == 1, array->element.type, array->element.primitive};
        else if (std::holds_alternative<StringObject>(object.body))
            shape.kind = Shape::String;
        detail::CheckKind(declared, shape, at);
    }

    // Replaces each placeholder Null with a Ref to the table index of its target. Cycles and
    // shared objects need no special care, as a Ref is just a number. No objects are added here,
    // so references into the table stay valid.
    void Resolve()
    {
        for (const Fixup& fixup : fixups_) {
            const auto found = byId_.find(fixup.id);
            if (found == byId_.end())
                Fail(fixup.offset,
                     "reference to object id " + std::to_string(fixup.id) + ", which is not in the stream");
            CheckKind(fixup.declared, graph_.objects[found->second], fixup.offset);
            Object& owner = graph_.objects[fixup.object];
            // An owner is a class or an array, since strings hold no values; hence two cases are
            // enough.
            auto& values = std::holds_alternative<ClassObject>(owner.body) ? std::get<ClassObject>(owner.body).values
                                                                           : std::get<ArrayObject>(owner.body).elements;
            values[fixup.slot] = Ref{found->second};
        }
    }

    const ReadLimits& limits_;
    std::size_t depth_ = 0;
    std::size_t values_ = 0;
    Graph graph_;
    // From the ids in the stream to indices in graph_.objects.
    std::unordered_map<std::int32_t, std::uint32_t> byId_;
    // Keyed by object id, not by class name. Objects of one class read through class-with-id
    // records share a single ClassInfo.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> classes_;
    std::vector<Fixup> fixups_;
};

} // namespace

// The graph holds its own copies of all text, so the bytes may be released once this returns.
// Throws FormatError for a malformed stream or an exceeded limit.
Graph Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
{
    return Parser(bytes, limits).Run();
}

} // namespace platform::nrbf
