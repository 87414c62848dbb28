/*
 * Decodes a binary object stream into typed records and encodes such records back to bytes. On
 * reading, Run walks the top-level records; each object has a Slot found by id, in which Define
 * notes where it starts and Complete its shape. Places that need an object too early are linked
 * through waiters_, and Complete fills them by having Revisit read the record again, so they must
 * keep their addresses until then. On writing, Drain works through a queue that grows as records
 * refer to further objects, whose ids are handed out when the reference is written.
 */
#include "platform/nrbf/Direct.h"

#include <algorithm>

namespace platform::nrbf {

thread_local DirectDecoder::Scratch DirectDecoder::scratch_;

// Takes over the vectors the last decoder on this thread left, empty but with their capacity.
// flatIds_ is the highest id indexed directly: 600 bytes give 101, and SlotOf keeps larger ids in
// sparse_.
DirectDecoder::DirectDecoder(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
    : Input(bytes), limits_(limits), flatIds_(bytes.size() / 6 + 1), positive_(std::move(scratch_.positive)),
      negative_(std::move(scratch_.negative)), waiters_(std::move(scratch_.waiters))
{
}

DirectDecoder::~DirectDecoder()
{
    // Clearing keeps the room but drops the slots, so that SlotOf's resize makes fresh ones with
    // no stale defined flag.
    positive_.clear();
    negative_.clear();
    waiters_.clear();
    scratch_ = Scratch{std::move(positive_), std::move(negative_), std::move(waiters_)};
}

void DirectDecoder::Run(void* root, Thunk thunk)
{
    const std::int32_t rootId = ReadHeader();
    static const TypeInfo anyObject{BinaryType::Object, {}, {}, {}};
    // The root waits like any other place, so its record may come anywhere among the top-level
    // ones.
    Wait(rootId, 1, anyObject, false, root, thunk);
    for (;;) {
        const std::size_t at = pos_;
        const std::uint8_t type = ReadByte("a record");
        if (type == static_cast<std::uint8_t>(wire::RecordType::MessageEnd)) break;
        if (type == static_cast<std::uint8_t>(wire::RecordType::BinaryLibrary)) {
            ReadLibrary();
            continue;
        }
        if (!detail::IsObjectRecord(type))
            Fail(at, "expected an object record, found record type " + std::to_string(type));
        // The first place waiting for this object is filled as it is read; Complete fills the others.
        std::optional<Waiter> first;
        std::int32_t id = 0;
        // Peeks at the id without moving pos_, since Object reads it again.
        if (Left() >= 4) {
            std::memcpy(&id, in_.data() + pos_, 4);
            Slot& slot = SlotOf(id);
            if (!slot.defined && slot.waiters >= 0 && waiters_[static_cast<std::size_t>(slot.waiters)].out) {
                // Copied and unlinked before the read: waiters_ can grow meanwhile, and Complete
                // must not fill this place a second time.
                first = waiters_[static_cast<std::size_t>(slot.waiters)];
                slot.waiters = first->next;
            }
        }
        if (first) {
            first->thunk(*this, first->out, type, at);
            // Into drops the shape Object returns, so it is taken from the slot, where Complete
            // stored it.
            Check(*first, SlotOf(id).shape);
        } else {
            Skip skip;
            Object(type, at, false, skip);
        }
    }
    ExpectEnd();
    Resolve();
    // Resolve passes over the root, whose waiter asks for no check, so its absence is tested here.
    if (!SlotOf(rootId).defined) Fail(1, "the root id " + std::to_string(rootId) + " names no object");
}

// Runs before the contents are read, so a reference from inside the object finds it defined but
// not complete. A record read again is already defined and would look like a duplicate.
void DirectDecoder::Define(std::int32_t id, std::size_t at)
{
    if (revisits_) return;
    if (id == 0) Fail(at, "object id 0 is not allowed");
    if (++objects_ > limits_.maxObjects) Fail(at, "more than " + std::to_string(limits_.maxObjects) + " objects");
    Slot& slot = SlotOf(id);
    if (slot.defined) Fail(at, "object id " + std::to_string(id) + " is defined twice");
    slot.defined = true;
    // Points at the type byte; Decode refuses streams too long for 32 bits.
    slot.offset = static_cast<std::uint32_t>(at);
}

void DirectDecoder::Complete(std::int32_t id, const detail::Shape& shape)
{
    if (revisits_) return;
    Slot* slot = &SlotOf(id);
    slot->shape = shape;
    slot->complete = true;
    while (slot->waiters >= 0) {
        // Copied and unlinked first, because Revisit can queue waiters and move the vector.
        const Waiter waiter = waiters_[static_cast<std::size_t>(slot->waiters)];
        slot->waiters = waiter.next;
        Check(waiter, shape);
        const std::size_t offset = slot->offset;
        if (waiter.out) Revisit(offset, waiter.out, waiter.thunk);
        slot = &SlotOf(id); // reading again may have made slots
    }
}

void DirectDecoder::Revisit(std::size_t offset, void* out, Thunk thunk)
{
    const std::size_t saved = pos_;
    pos_ = offset + 1;
    // A count, not a flag, as a record read again can refer to a complete object and start another
    // rereading.
    ++revisits_;
    thunk(*this, out, in_[offset], offset);
    --revisits_;
    pos_ = saved;
}

// Links the new waiter in at the head. If id 7 is awaited by entry 4 and then by entry 9, the slot
// holds 9, whose next is 4, whose next is -1.
void DirectDecoder::Wait(std::int32_t id, std::size_t at, const TypeInfo& declared, bool check, void* out, Thunk thunk)
{
    Slot& slot = SlotOf(id);
    waiters_.push_back(
        Waiter{out, thunk, slot.waiters, id, static_cast<std::uint32_t>(at), declared.type, declared.primitive, check});
    slot.waiters = static_cast<std::int32_t>(waiters_.size() - 1);
}

void DirectDecoder::CountValues(std::size_t n)
{
    values_ += n;
    if (values_ > limits_.maxValues)
        Fail(pos_, "more than " + std::to_string(limits_.maxValues) + " values in the stream");
}

// Chars and decimals vary in length and must be read to be passed; for the rest MinimumSize is the
// full width, so ten Int32 values are one step of 40 bytes.
void DirectDecoder::SkipPrimitives(PrimitiveType type, std::size_t count)
{
    switch (type) {
    case PrimitiveType::Char:
        for (std::size_t i = 0; i < count; ++i) ReadChar();
        return;
    case PrimitiveType::Decimal:
        for (std::size_t i = 0; i < count; ++i) ReadString("a decimal");
        return;
    default: Need(count * detail::MinimumSize(type), Name(type)); pos_ += count * detail::MinimumSize(type);
    }
}

DirectDecoder::Meta& DirectDecoder::MetaOf(std::int32_t id, std::size_t at)
{
    // Objects of one class mostly come in a row.
    if (lastMeta_ && lastMetaId_ == id) return *lastMeta_;
    const auto found = classes_.find(id);
    if (found == classes_.end()) Fail(at, "metadata id " + std::to_string(id) + " names no class read before");
    lastMetaId_ = id;
    // The pointer stays good as classes_ grows, since an unordered_map does not move its elements.
    lastMeta_ = &found->second;
    return found->second;
}

// Tries the same position first, then searches by name. For stream members _version, _items, _size
// and wanted names _items, _size the plan is -1, 0, 1; Members steps over the -1.
void DirectDecoder::Plan(Meta& meta, const void* tag, std::span<const std::string_view> names, std::size_t at)
{
    const auto& members = meta.info->members;
    meta.plan.assign(members.size(), -1);
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::size_t found = k;
        if (k >= members.size() || members[k].name != names[k]) {
            const auto same = std::find_if(members.begin(), members.end(),
                                           [&](const MemberInfo& m) { return m.name == names[k]; });
            if (same == members.end())
                Fail(at, "the stream's " + meta.info->name + " has no member " + std::string(names[k]));
            found = static_cast<std::size_t>(same - members.begin());
        }
        meta.plan[found] = static_cast<std::int16_t>(k);
    }
    meta.planFor = tag;
}

// Called once when the list's members are read and once when its items arrive, in either order;
// the second call builds the list. Items 5, 6, 7, 0 with size 3 give 5, 6, 7, and missing items
// allow only size 0.
void DirectDecoder::Part(ListItems& list)
{
    if (++list.parts < 2) return;
    const std::size_t held = list.items ? list.items->size() : 0;
    if (list.size < 0 || static_cast<std::size_t>(list.size) > held)
        Fail(list.at, "list size " + std::to_string(list.size) + " does not fit its items");
    list.list->clear();
    if (list.size > 0) list.list->assign(list.items->begin(), list.items->begin() + list.size);
}

void DirectDecoder::Check(const Waiter& waiter, const detail::Shape& shape) const
{
    if (waiter.check) detail::CheckKind(TypeInfo{waiter.type, waiter.primitive, {}, {}}, shape, waiter.offset);
}

void DirectDecoder::Resolve()
{
    // Waiters are kept in the order their references were read.
    for (const Waiter& waiter : waiters_)
        if (waiter.check && !SlotOf(waiter.id).defined)
            Fail(waiter.offset, "reference to object id " + std::to_string(waiter.id) + ", which is not in the stream");
}

void DirectEncoder::Drain()
{
    // Records append to the queue as they are written, so it is walked by index.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // Copied, as write can make the queue reallocate.
        const Queued next = queue_[i];
        next.write(*this, next.value, next.id);
    }
    Byte(wire::RecordType::MessageEnd);
}

// Returns the id of the first object written with this class, or 0 if id is that first one.
// Classes are compared by address, so each needs a single ClassInfo.
std::int32_t DirectEncoder::MetadataOf(const ClassInfo& info, std::int32_t id)
{
    for (const auto& [seen, first] : metadata_)
        if (seen == &info) return first;
    metadata_.emplace_back(&info, id);
    return 0;
}

void DirectEncoder::PutString(const std::string& text)
{
    // Equal texts are one string object, as interned strings are in the platform's formatter.
    if (const auto found = strings_.find(text); found != strings_.end()) {
        Byte(wire::RecordType::MemberReference);
        Int32(found->second);
        return;
    }
    // The key is a view of the caller's text, which must outlive the encoder.
    strings_.emplace(text, ++counter_);
    Byte(wire::RecordType::BinaryObjectString);
    Int32(counter_);
    String(text);
}

void DirectEncoder::PutList(const std::vector<std::int32_t>& items)
{
    Later(&items, &EmitList);
}

void DirectEncoder::EmitList(DirectEncoder& encoder, const void* value, std::int32_t id)
{
    const auto& items = *static_cast<const std::vector<std::int32_t>*>(value);
    const ClassInfo& info = *typed::Int32ListInfo();
    encoder.ClassRecord(id, info, encoder.MetadataOf(info, id));
    // Every empty list shares one empty array.
    if (!items.empty()) {
        encoder.Later(&items, &EmitItems);
    } else if (encoder.emptyItems_) {
        encoder.Byte(wire::RecordType::MemberReference);
        encoder.Int32(encoder.emptyItems_);
    } else {
        encoder.Later(&items, &EmitItems);
        // counter_ is still the id Later just gave the array; 0 in emptyItems_ means none has been
        // written.
        encoder.emptyItems_ = encoder.counter_;
    }
    // The version counts changes; a list filled by appending has made one per item.
    const auto size = static_cast<std::int32_t>(items.size());
    encoder.Int32(size);
    encoder.Int32(size);
}

// Writes the capacity as the array length, padded with zeros: 5 items become 8 elements.
// EmitList's size tells a reader how many count.
void DirectEncoder::EmitItems(DirectEncoder& encoder, const void* value, std::int32_t id)
{
    // A list keeps spare room as it grows by appending: 4, then doubling.
    const auto& items = *static_cast<const std::vector<std::int32_t>*>(value);
    std::size_t capacity = items.empty() ? 0 : 4;
    while (capacity < items.size()) capacity *= 2;
    std::vector<std::int32_t> storage(capacity, 0);
    std::copy(items.begin(), items.end(), storage.begin());
    // The optional selects Record's array branch.
    encoder.Record(id, std::optional<std::vector<std::int32_t>>(std::move(storage)));
}

} // namespace platform::nrbf
