#pragma once

#include "platform/nrbf/Input.h"
#include "platform/nrbf/Output.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Typed.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <span>
#include <utility>

// Records of the game straight from and to the bytes of a stream, by their Schema, with no object
// graph in between: the fast path of loading and saving. The results equal Read + Decoder and
// Encoder + Write; the graph path stays for the tools that show any stream.
namespace platform::nrbf {

// Reads the record whose root the stream names. Objects come in any order: a reference to one not
// yet read leaves the place it fills waiting until its record arrives, one read before is read
// again from its offset, and records nobody asks for are checked and stepped over. Every length
// is bounded by the bytes left, the nesting by ReadLimits::maxDepth and all values read, again
// reads included, by ReadLimits::maxValues. Throws FormatError naming the byte offset.
//
// Stricter than the graph path on two layouts no writer makes: arrays of numbers or flags must
// be primitive arrays, and an array of objects may not claim more elements than bytes follow it.
class DirectDecoder : detail::Input {
public:
    template <RecordType T>
    static T Decode(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {})
    {
        if (bytes.size() > UINT32_MAX) Fail(0, "a stream of more than 4 GiB");
        DirectDecoder decoder(bytes, limits);
        T root;
        decoder.Run(&root, &Into<T>);
        return root;
    }

private:
    // A value that is read only to be checked and stepped over.
    struct Skip {};

    // A list's items, kept until both the items array and the list's size have been read.
    struct ListItems {
        std::vector<std::int32_t>* list;
        std::size_t at;
        std::optional<std::vector<std::int32_t>> items;
        std::int32_t size = 0;
        int parts = 0;
    };

    using Thunk = void (*)(DirectDecoder&, void* out, std::uint8_t type, std::size_t at);

    // Small, as there is one per object of the stream.
    struct Slot {
        std::uint32_t offset = 0;
        detail::Shape shape;
        bool defined = false;
        bool complete = false;
        std::int32_t waiters = -1; // head of a list in waiters_
    };

    // A place that waits for an object later in the stream, or only the check of a reference to
    // it; out is null when nothing is filled.
    struct Waiter {
        void* out;
        Thunk thunk;
        std::int32_t next;
        std::int32_t id;
        std::uint32_t offset;
        BinaryType type;
        PrimitiveType primitive;
        bool check; // false for places read again, whose first reading checks
    };

    // The bookkeeping of one decoding, kept per thread so that the next one finds its room
    // already made.
    struct Scratch {
        std::vector<Slot> positive;
        std::vector<Slot> negative;
        std::vector<Waiter> waiters;
    };

    struct Meta {
        std::shared_ptr<const ClassInfo> info;
        const void* planFor = nullptr;  // the record type the plan was made for
        std::vector<std::int16_t> plan; // per member of info, the field it fills or -1
    };

    DirectDecoder(std::span<const std::uint8_t> bytes, const ReadLimits& limits);
    ~DirectDecoder();
    DirectDecoder(const DirectDecoder&) = delete;
    DirectDecoder& operator=(const DirectDecoder&) = delete;

    template <class T>
    static void Into(DirectDecoder& decoder, void* out, std::uint8_t type, std::size_t at)
    {
        decoder.Object(type, at, false, *static_cast<T*>(out));
    }

    template <class T>
    static inline const char kTag = 0;

    void Run(void* root, Thunk thunk);
    Slot& SlotOf(std::int32_t id)
    {
        const std::int64_t wide = id;
        const auto index = static_cast<std::size_t>(wide < 0 ? -wide : wide);
        if (id == 0 || index > flatIds_) return sparse_[id];
        std::vector<Slot>& slots = id > 0 ? positive_ : negative_;
        if (index >= slots.size()) slots.resize(std::min(flatIds_ + 1, std::max(index + 1, 2 * slots.size())));
        return slots[index];
    }
    void Define(std::int32_t id, std::size_t at);
    void Complete(std::int32_t id, const detail::Shape& shape);
    void Revisit(std::size_t offset, void* out, Thunk thunk);
    // Queues out to be filled when object id is read; checks declared against it when `check`.
    void Wait(std::int32_t id, std::size_t at, const TypeInfo& declared, bool check, void* out, Thunk thunk);
    void CountValues(std::size_t n);
    void SkipPrimitives(PrimitiveType type, std::size_t count);
    Meta& MetaOf(std::int32_t id, std::size_t at);
    void Plan(Meta& meta, const void* tag, std::span<const std::string_view> names, std::size_t at);
    void Part(ListItems& list);
    void Check(const Waiter& waiter, const detail::Shape& shape) const;
    // Fails at the first reference to an object the stream never defined.
    void Resolve();

    template <class T>
    static std::string Expected()
    {
        if constexpr (PrimitiveValue<T>) return Name(typed::PrimitiveOf<T>());
        else if constexpr (std::same_as<T, std::optional<std::string>>)
            return "a string";
        else if constexpr (NullableArray<T> || std::same_as<T, ListItems>)
            return "an array";
        else if constexpr (std::same_as<T, std::vector<std::int32_t>>)
            return "a list of Int32";
        else
            return "class " + std::string(Schema<T>::name);
    }

    // A member value or array element of the declared type.
    template <class T>
    void Value(const TypeInfo& declared, T& out)
    {
        if (declared.type == BinaryType::Primitive) return Primitive(declared.primitive, out);
        std::size_t at = pos_;
        std::uint8_t type = ReadByte("a member value");
        // A value may bring the library of its class with it.
        while (type == static_cast<std::uint8_t>(wire::RecordType::BinaryLibrary)) {
            ReadLibrary(revisits_ > 0);
            at = pos_;
            type = ReadByte("a member value");
        }
        switch (static_cast<wire::RecordType>(type)) {
        case wire::RecordType::ObjectNull: return Null(at, out);
        case wire::RecordType::MemberReference: return Reference(ReadInt32("a reference"), at, declared, out);
        case wire::RecordType::MemberPrimitiveTyped:
            if (declared.type != BinaryType::Object)
                Fail(at, std::string("expected a value of type ") + Name(declared.type) + ", found a boxed primitive");
            return Primitive(ReadPrimitiveType(), out);
        default: break;
        }
        if (!detail::IsObjectRecord(type))
            Fail(at, std::string("expected a value of type ") + Name(declared.type) + ", found record type " +
                         std::to_string(type));
        detail::CheckKind(declared, Object(type, at, true, out), at);
    }

    template <class T>
    void Primitive(PrimitiveType type, T& out)
    {
        if constexpr (std::same_as<T, Skip>) {
            SkipPrimitives(type, 1);
        } else if constexpr (PrimitiveValue<T>) {
            if (type != typed::PrimitiveOf<T>())
                Fail(pos_, "expected " + Expected<T>() + ", found a " + Name(type) + " value");
            if constexpr (std::same_as<T, bool>) out = ReadByte("a boolean") != 0; // as the platform reads it
            else
                out = ReadRaw<T>(Name(type));
        } else {
            Fail(pos_, "expected " + Expected<T>() + ", found a " + Name(type) + " value");
        }
    }

    template <class T>
    void Null(std::size_t at, T& out)
    {
        if constexpr (NullableArray<T> || std::same_as<T, std::optional<std::string>>) {
            out.reset();
        } else if constexpr (std::same_as<T, std::vector<std::int32_t>>) {
            out.clear(); // a list that is not there reads as an empty one
        } else if constexpr (std::same_as<T, ListItems>) {
            out.items.reset();
            Part(out);
        } else if constexpr (!std::same_as<T, Skip>) {
            Fail(at, "expected " + Expected<T>() + ", found null");
        }
    }

    template <class T>
    void Reference(std::int32_t id, std::size_t at, const TypeInfo& declared, T& out)
    {
        if constexpr (PrimitiveValue<T>) {
            Fail(at, "expected " + Expected<T>() + ", found a reference");
        } else {
            // An object read before is checked here; one to come, when it is complete.
            constexpr bool skip = std::same_as<T, Skip>;
            const bool check = revisits_ == 0;
            const Slot& slot = SlotOf(id);
            if (slot.complete) {
                if (check) detail::CheckKind(declared, slot.shape, at);
                if constexpr (!skip) Revisit(slot.offset, &out, &Into<T>);
            } else if (slot.defined && !skip) {
                Fail(at, "object id " + std::to_string(id) + " contains itself");
            } else if constexpr (skip) {
                if (check) Wait(id, at, declared, true, nullptr, nullptr);
            } else {
                Wait(id, at, declared, check, &out, &Into<T>);
            }
        }
    }

    // An object record after its type byte.
    template <class T>
    detail::Shape Object(std::uint8_t type, std::size_t at, bool inPlace, T& out)
    {
        // Strings hold nothing, so only records that can hold others count towards the depth.
        const bool nests = inPlace && type != static_cast<std::uint8_t>(wire::RecordType::BinaryObjectString);
        if (nests && ++depth_ > limits_.maxDepth)
            Fail(at, "records nested more than " + std::to_string(limits_.maxDepth) + " deep");
        const std::int32_t id = ReadInt32("an object id");
        detail::Shape shape;
        switch (static_cast<wire::RecordType>(type)) {
        case wire::RecordType::ClassWithId: {
            const std::size_t metaAt = pos_;
            const std::int32_t metadataId = ReadInt32("a metadata id");
            Define(id, at);
            Class(MetaOf(metadataId, metaAt), at, out);
            break;
        }
        case wire::RecordType::SystemClassWithMembersAndTypes:
        case wire::RecordType::ClassWithMembersAndTypes: {
            auto info = ReadClassInfo(type ==
                                      static_cast<std::uint8_t>(wire::RecordType::SystemClassWithMembersAndTypes));
            Define(id, at);
            Meta& meta = classes_.try_emplace(id, Meta{std::move(info), nullptr, {}}).first->second;
            Class(meta, at, out);
            break;
        }
        case wire::RecordType::BinaryObjectString: {
            Define(id, at);
            shape.kind = detail::Shape::String;
            std::string text = ReadString("a string");
            if constexpr (std::same_as<T, std::optional<std::string>>) out = std::move(text);
            else if constexpr (!std::same_as<T, Skip>)
                Fail(at, "expected " + Expected<T>() + ", found a string");
            break;
        }
        case wire::RecordType::BinaryArray:
            Define(id, at);
            shape = BinaryArray(at, out);
            break;
        case wire::RecordType::ArraySinglePrimitive: {
            Define(id, at);
            const std::size_t lengthAt = pos_;
            const std::int32_t length = ReadInt32("an array length");
            const TypeInfo element = PrimitiveTypeInfo(ReadPrimitiveType());
            if (length < 0 || static_cast<std::size_t>(length) > Left() / detail::MinimumSize(element.primitive))
                Fail(lengthAt, "array length " + std::to_string(length) + " is more than the stream holds");
            shape = Elements(element, static_cast<std::size_t>(length), true, true, at, out);
            break;
        }
        case wire::RecordType::ArraySingleObject:
        case wire::RecordType::ArraySingleString: {
            Define(id, at);
            static const TypeInfo objects{BinaryType::Object, {}, {}, {}};
            static const TypeInfo strings{BinaryType::String, {}, {}, {}};
            const bool isObjects = type == static_cast<std::uint8_t>(wire::RecordType::ArraySingleObject);
            const std::size_t length = ReadCount("array length", 0);
            shape = Elements(isObjects ? objects : strings, length, true, true, at, out);
            break;
        }
        default: Fail(at, "expected an object record, found record type " + std::to_string(type));
        }
        if (nests) --depth_;
        Complete(id, shape);
        return shape;
    }

    template <class T>
    detail::Shape BinaryArray(std::size_t at, T& out)
    {
        const std::size_t shapeAt = pos_;
        const std::uint8_t shape = ReadByte("an array shape");
        if (shape > 5) Fail(shapeAt, "unknown array shape " + std::to_string(shape));
        const std::size_t rankAt = pos_;
        const std::size_t rank = ReadCount("array rank", 4);
        const bool single = shape != static_cast<std::uint8_t>(ArrayShape::Rectangular) &&
                            shape != static_cast<std::uint8_t>(ArrayShape::RectangularOffset);
        if (rank == 0 || rank > 32 || (single && rank != 1))
            Fail(rankAt, "array rank " + std::to_string(rank) + " does not fit its shape");
        std::uint64_t total = 1;
        for (std::size_t d = 0; d < rank; ++d) {
            total *= ReadCount("array length", 0);
            if (total > limits_.maxValues) Fail(rankAt, "array of " + std::to_string(total) + " elements is too large");
        }
        bool fromZero = rank == 1;
        if (shape >= 3)
            for (std::size_t d = 0; d < rank; ++d) fromZero = ReadInt32("an array lower bound") == 0 && fromZero;
        const TypeInfo element = ReadTypeDetail(ReadBinaryType(), false);
        return Elements(element, static_cast<std::size_t>(total), rank == 1, fromZero, at, out);
    }

    template <class T>
    detail::Shape Elements(const TypeInfo& element, std::size_t count, bool single, bool fromZero, std::size_t at,
                           T& out)
    {
        const detail::Shape shape{detail::Shape::Array, single, element.type, element.primitive};
        if constexpr (std::same_as<T, ListItems>) {
            Elements(element, count, single, fromZero, at, out.items);
            Part(out);
            return shape;
        }
        if (element.type == BinaryType::Primitive) {
            if (count > Left() / detail::MinimumSize(element.primitive))
                Fail(pos_, "array of " + std::to_string(count) + " elements is more than the stream holds");
            CountValues(count);
        }
        if constexpr (std::same_as<T, Skip>) {
            if (element.type == BinaryType::Primitive) SkipPrimitives(element.primitive, count);
            else
                ElementLoop(
                    count,
                    [&](std::size_t) {
                    Skip skip;
                    Value(element, skip);
                    },
                    [](std::size_t, std::size_t, std::size_t) {});
        } else if constexpr (NullableArray<T>) {
            using E = typename IsNullableArray<T>::Element;
            if (!fromZero) Fail(at, "expected an array of one dimension from 0");
            if constexpr (PrimitiveValue<E>) {
                if (element.type != BinaryType::Primitive || element.primitive != typed::PrimitiveOf<E>())
                    Fail(at,
                         "expected an array of " + Expected<E>() + ", found an array of " +
                             (element.type == BinaryType::Primitive ? Name(element.primitive) : Name(element.type)));
                Bulk(out.emplace(), count);
            } else {
                if (element.type == BinaryType::Primitive)
                    Fail(at,
                         "expected an array of " + Expected<E>() + ", found an array of " + Name(element.primitive));
                // Every element takes a byte at least; sizing the vector once keeps the places
                // that wait for later records where they are.
                if (count > Left())
                    Fail(at, "array of " + std::to_string(count) + " elements is more than the stream holds");
                auto& items = out.emplace(count);
                ElementLoop(
                    count, [&](std::size_t i) { Value(element, items[i]); },
                    [&](std::size_t nullAt, std::size_t first, std::size_t n) {
                    for (std::size_t i = first; i < first + n; ++i) Null(nullAt, items[i]);
                    });
            }
        } else {
            Fail(at, "expected " + Expected<T>() + ", found an array");
        }
        return shape;
    }

    // Elements that are not primitives, with runs of nulls folded as the format allows.
    template <class One, class Nulls>
    void ElementLoop(std::size_t count, One&& one, Nulls&& nulls)
    {
        for (std::size_t i = 0; i < count;) {
            const std::size_t at = pos_;
            const std::uint8_t peek = Left() ? in_[pos_] : 0xFF;
            std::size_t n = 0;
            if (peek == static_cast<std::uint8_t>(wire::RecordType::ObjectNullMultiple256)) {
                ++pos_;
                n = ReadByte("a null count");
            } else if (peek == static_cast<std::uint8_t>(wire::RecordType::ObjectNullMultiple)) {
                ++pos_;
                n = ReadCount("null count", 0);
            } else {
                CountValues(1);
                one(i++);
                continue;
            }
            if (n == 0 || n > count - i) Fail(at, "a run of " + std::to_string(n) + " nulls does not fit the array");
            CountValues(n);
            nulls(at, i, n);
            i += n;
        }
    }

    // Numbers and flags straight from the bytes; the caller has checked that they are there.
    template <class E>
    void Bulk(std::vector<E>& items, std::size_t count)
    {
        const std::uint8_t* from = in_.data() + pos_;
        if constexpr (std::same_as<E, bool>) {
            items.assign(from, from + count); // any byte but 0 is true, as the platform reads it
        } else {
            items.resize(count);
            if (count) std::memcpy(items.data(), from, count * sizeof(E)); // an empty vector may have no storage
        }
        pos_ += count * sizeof(E);
    }

    template <class T>
    void Class(Meta& meta, std::size_t at, T& out)
    {
        const ClassInfo& info = *meta.info;
        CountValues(info.members.size());
        if constexpr (std::same_as<T, Skip>) {
            for (const MemberInfo& member : info.members) Value(member.type, out);
        } else if constexpr (std::same_as<T, std::vector<std::int32_t>>) {
            if (!info.name.starts_with("System.Collections.Generic.List`1[[System.Int32,"))
                Fail(at, "expected " + Expected<T>() + ", found class " + info.name);
            static constexpr std::array<std::string_view, 2> names{"_items", "_size"};
            ListItems& list = lists_.emplace_back(ListItems{&out, at, {}, 0, 0});
            Members(meta, &kTag<T>, names, at, [&](std::size_t k, const TypeInfo& declared) {
                if (k == 0) Value(declared, list);
                else
                    Value(declared, list.size);
            });
            Part(list);
        } else if constexpr (EnumType<T>) {
            if (info.name != Schema<T>::name) Fail(at, "expected " + Expected<T>() + ", found class " + info.name);
            static constexpr std::array<std::string_view, 1> names{"value__"};
            Members(meta, &kTag<T>, names, at, [&](std::size_t, const TypeInfo& declared) {
                std::int32_t raw = 0;
                Value(declared, raw);
                out = static_cast<T>(raw);
            });
        } else if constexpr (RecordType<T>) {
            if (info.name != Schema<T>::name) Fail(at, "expected " + Expected<T>() + ", found class " + info.name);
            static constexpr auto names = std::apply(
                [](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.name...}; },
                Schema<T>::fields);
            static constexpr auto fields = FieldTable<T>(std::make_index_sequence<names.size()>{});
            Members(meta, &kTag<T>, names, at,
                    [&](std::size_t k, const TypeInfo& declared) { fields[k](*this, declared, out); });
        } else {
            Fail(at, "expected " + Expected<T>() + ", found class " + info.name);
        }
    }

    template <class T, std::size_t... I>
    static constexpr auto FieldTable(std::index_sequence<I...>)
    {
        return std::array<void (*)(DirectDecoder&, const TypeInfo&, T&), sizeof...(I)>{&FieldAt<T, I>...};
    }

    template <class T, std::size_t I>
    static void FieldAt(DirectDecoder& decoder, const TypeInfo& declared, T& out)
    {
        decoder.Value(declared, out.*std::get<I>(Schema<T>::fields).member);
    }

    // The members of a class record, matched to the wanted names; members not wanted are stepped over.
    template <class Visit>
    void Members(Meta& meta, const void* tag, std::span<const std::string_view> names, std::size_t at, Visit&& visit)
    {
        if (meta.planFor != tag) Plan(meta, tag, names, at);
        const auto& members = meta.info->members;
        for (std::size_t m = 0; m < members.size(); ++m) {
            if (meta.plan[m] < 0) {
                Skip skip;
                Value(members[m].type, skip);
            } else {
                visit(static_cast<std::size_t>(meta.plan[m]), members[m].type);
            }
        }
    }

    const ReadLimits& limits_;
    std::size_t depth_ = 0;
    std::size_t values_ = 0;
    std::size_t objects_ = 0;
    std::size_t revisits_ = 0;
    // Writers number objects from 1 up and every object takes six bytes at least, so the ids of
    // a stream mostly index these directly; others go to the map.
    std::size_t flatIds_;
    std::vector<Slot> positive_;
    std::vector<Slot> negative_;
    std::unordered_map<std::int32_t, Slot> sparse_;
    std::vector<Waiter> waiters_;
    static thread_local Scratch scratch_;
    std::unordered_map<std::int32_t, Meta> classes_;
    std::int32_t lastMetaId_ = 0;
    Meta* lastMeta_ = nullptr;
    std::deque<ListItems> lists_;
};

// Writes a record as Encoder + Write would, byte for byte, without the graph: the root first,
// then every referenced object in the order it was first met; value records in place, equal
// strings once, every empty list sharing one empty array.
class DirectEncoder : detail::Output {
public:
    template <RecordType T>
    static std::vector<std::uint8_t> Encode(const T& root)
    {
        DirectEncoder encoder;
        encoder.Header();
        encoder.queue_.push_back({&root, &Emit<T>, encoder.counter_});
        encoder.Drain();
        return std::move(encoder.out_);
    }

private:
    using Writer = void (*)(DirectEncoder&, const void*, std::int32_t id);

    struct Queued {
        const void* value;
        Writer write;
        std::int32_t id;
    };

    template <class T>
    static void Emit(DirectEncoder& encoder, const void* value, std::int32_t id)
    {
        encoder.Record(id, *static_cast<const T*>(value));
    }

    static void EmitList(DirectEncoder& encoder, const void* value, std::int32_t id);
    static void EmitItems(DirectEncoder& encoder, const void* value, std::int32_t id);

    void Drain();
    std::int32_t MetadataOf(const ClassInfo& info, std::int32_t id);
    void PutString(const std::string& text);
    void PutList(const std::vector<std::int32_t>& items);

    void Later(const void* value, Writer write)
    {
        queue_.push_back({value, write, ++counter_});
        Byte(wire::RecordType::MemberReference);
        Int32(counter_);
    }

    template <class T>
    void Put(const T& value)
    {
        if constexpr (std::same_as<T, bool>) {
            Byte(static_cast<std::uint8_t>(value ? 1 : 0));
        } else if constexpr (PrimitiveValue<T>) {
            Raw(value);
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            if (value) PutString(*value);
            else
                Byte(wire::RecordType::ObjectNull);
        } else if constexpr (EnumType<T>) {
            const std::int32_t id = -++counter_;
            ClassRecord(id, *typed::InfoOf<T>(), MetadataOf(*typed::InfoOf<T>(), id));
            Int32(static_cast<std::int32_t>(value));
        } else if constexpr (NullableArray<T>) {
            if (value) Later(&value, &Emit<T>);
            else
                Byte(wire::RecordType::ObjectNull);
        } else if constexpr (Schema<T>::valueType) {
            Record(-++counter_, value);
        } else {
            Later(&value, &Emit<T>);
        }
    }

    template <class T>
    void Record(std::int32_t id, const T& value)
    {
        if constexpr (NullableArray<T>) {
            using E = typename IsNullableArray<T>::Element;
            const auto& items = *value;
            if constexpr (PrimitiveValue<E>) {
                Byte(wire::RecordType::ArraySinglePrimitive);
                Int32(id);
                Int32(static_cast<std::int32_t>(items.size()));
                Byte(static_cast<std::uint8_t>(typed::PrimitiveOf<E>()));
                if constexpr (std::same_as<E, bool>) {
                    for (const bool item : items) Put(item);
                } else {
                    const std::size_t at = out_.size();
                    out_.resize(at + items.size() * sizeof(E));
                    if (!items.empty()) std::memcpy(out_.data() + at, items.data(), items.size() * sizeof(E));
                }
            } else {
                static_assert(!std::same_as<E, std::optional<std::string>>, "no record holds an array of strings");
                static const TypeInfo element = typed::TypeOf<E>();
                if (element.type == BinaryType::Class) Library(element.library);
                Byte(wire::RecordType::BinaryArray);
                Int32(id);
                Byte(static_cast<std::uint8_t>(NullableArray<E> ? ArrayShape::Jagged : ArrayShape::Single));
                Int32(1);
                Int32(static_cast<std::int32_t>(items.size()));
                Byte(static_cast<std::uint8_t>(element.type));
                TypeDetail(element);
                // Only arrays of arrays hold nulls, and the platform's formatter writes each of
                // those on its own, so there are no runs to fold.
                for (const E& item : items) Put(item);
            }
        } else {
            const ClassInfo& info = *typed::InfoOf<T>();
            ClassRecord(id, info, MetadataOf(info, id));
            ForEachField<T>([&](const auto& field) {
                if constexpr (std::remove_cvref_t<decltype(field)>::shape == FieldShape::List)
                    PutList(value.*field.member);
                else
                    Put(value.*field.member);
            });
        }
    }

    std::vector<Queued> queue_;
    std::vector<std::pair<const ClassInfo*, std::int32_t>> metadata_;
    std::unordered_map<std::string_view, std::int32_t> strings_;
    std::int32_t emptyItems_ = 0;
};

} // namespace platform::nrbf
