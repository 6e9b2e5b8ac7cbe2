/*
 * Turns the compile-time list that PV_RECORD puts in a class into a run-time RecordType, and gives
 * records and shared pointers to them their JSON codecs. The first call of RecordTypeOf for a type
 * builds its descriptor, base descriptors included, and registers it; later calls return the same
 * one. The codecs pair an object with that descriptor through ViewOf, then leave the work to the
 * writer, the reader or the copy functions.
 */
#pragma once

#include "foundation/json/JsonCodec.h"
#include "foundation/json/RecordSlots.h"

namespace plinkary {

/// The serialiser's way in to what PV_RECORD declares, whatever its access.
struct RecordAccess {
    // A derived class inherits the alias `DescribedRecord`, but it still names the base, so the
    // comparison fails until the class has a PV_RECORD of its own.
    template <class T>
    static constexpr bool IsDescribed = requires { requires std::same_as<typename T::DescribedRecord, T>; };

    // The optional hooks are found by whether the expression compiles, so a derived record also
    // picks up those it inherits. Traits are added with |= because the builder has already put the
    // bases' traits there.
    template <class T, class Builder>
    static void Describe(Builder& builder, RecordType& type) {
        T::template DescribeRecord<T>(builder);
        if constexpr (requires { T::DeclaredTraits(); }) {
            type.traits |= T::DeclaredTraits();
        }
        if constexpr (requires { T::RegisterSubtypes(); }) {
            type.registerSubtypes = &T::RegisterSubtypes;
        }
        if constexpr (requires(T& record) { record.OnDeserialized(); }) {
            type.onDeserialized = [](void* record) { static_cast<T*>(record)->OnDeserialized(); };
        }
        // Abstract types and those without a public default constructor get no `create`. The
        // shared_ptr<void> still destroys the object as a T.
        if constexpr (std::is_default_constructible_v<T>) {
            type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
    }
};

/// A class with a PV_RECORD of its own.
template <class T>
concept JsonRecord = RecordAccess::IsDescribed<T>;

// Declared ahead because the builder refers to it for bases and nested records, while its
// definition needs the builder.
template <class T>
const RecordType& RecordTypeOf();

/// Sets what `CopyRecord` needs to know of a type once its members and bases are listed.
void FinishCopyTraits(RecordType& type);

/// Turns a PV_RECORD into a RecordType.
template <class T>
class RecordBuilder {
public:
    static RecordType Build() {
        RecordBuilder builder;
        RecordAccess::Describe<T>(builder, builder._type);
        // Has to come last, after DescribeRecord has filled in bases and members.
        FinishCopyTraits(builder._type);
        return std::move(builder._type);
    }

    template <class... Bases>
    void Begin(std::string_view name) {
        _type.name = name;
        _type.typeInfo = &typeid(T);
        (AddBase<Bases>(), ...);
    }

    // The member pointer is a template argument, so the accessors below need no captures. `Value`
    // is the field's type or the function's result, without const or reference.
    template <auto Pointer, class Codec = void>
    void Add(std::string_view key) {
        using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Pointer), const T&>>;
        RecordMember& member = _type.members.emplace_back();
        member.key = key;
        if constexpr (std::is_same_v<Value, RecordSlots>) {
            member.slots = [](void* owner) -> RecordSlots& { return static_cast<T*>(owner)->*Pointer; };
        } else {
            using Form = std::conditional_t<std::is_void_v<Codec>, JsonCodec<Value>, Codec>;
            // A member function yields a result but has nowhere to store one, so `read` and `copy`
            // stay unset for it.
            if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
                member.write = [](const void* owner, JsonWriter& writer) {
                    Form::Write((static_cast<const T*>(owner)->*Pointer)(), writer);
                };
            } else {
                member.write = [](const void* owner, JsonWriter& writer) {
                    Form::Write(static_cast<const T*>(owner)->*Pointer, writer);
                };
                member.read = [](void* owner, const JsonReader& reader) {
                    Form::Read(static_cast<T*>(owner)->*Pointer, reader);
                };
            }
            if constexpr (requires { typename Form::Record; }) {
                // Only the function's address is taken. Calling it here would re-enter the
                // initialisation of its static when a record holds a pointer to its own kind.
                member.recordType = &RecordTypeOf<typename Form::Record>;
            }
            if constexpr (!std::is_member_function_pointer_v<decltype(Pointer)> && CopiesDirectly<Form, Value>) {
                member.copy = [](const void* from, void* to, int depth) {
                    Form::Copy(static_cast<const T*>(from)->*Pointer, static_cast<T*>(to)->*Pointer, depth);
                };
            }
            member.isScalar = std::is_scalar_v<Value>;
        }
    }

private:
    // Asking for the base's descriptor registers the base before the derived type. The cast goes
    // through T* because a second base may start at another address than the whole object, which a
    // direct cast from void* would miss.
    template <class Base>
    void AddBase() {
        const RecordType& base = RecordTypeOf<Base>();
        _type.bases.push_back(
            {&base, [](void* derived) -> void* { return static_cast<Base*>(static_cast<T*>(derived)); }});
        _type.traits |= base.traits;
    }

    RecordType _type;
};

template <class T>
const RecordType& RecordTypeOf() {
    static_assert(sizeof(T) > 0 && JsonRecord<T>, "The type needs a PV_RECORD of its own");
    // A function-local static is initialised once, even when several threads ask first at the same
    // time.
    static const RecordType& type = RecordRegistry::Add(RecordBuilder<T>::Build());
    return type;
}

// For a polymorphic type the dynamic_cast to void gives the start of the complete object, so
// pointers to different bases of one object agree on its address, and SharedRecord sees them as
// one.
template <class T>
RecordView ViewOf(const T& record) {
    if constexpr (std::is_polymorphic_v<T>) {
        return {RecordTypeOf<T>(), typeid(record), dynamic_cast<const void*>(&record)};
    } else {
        return {RecordTypeOf<T>(), typeid(T), &record};
    }
}

/// Fills the record in place, as the type that it really is.
template <class T>
void FillRecord(T& record, const JsonReader& reader) {
    const RecordView view = ViewOf(record);
    reader.Record(RecordRegistry::TypeOf(view.actualType, view.declaredType), const_cast<void*>(view.object));
}

template <JsonRecord T>
struct JsonCodec<T> {
    using Record = T;

    static void Write(const T& record, JsonWriter& writer) { writer.Record(ViewOf(record)); }
    static void Read(T& record, const JsonReader& reader) {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            // Filling a fresh object leaves members that the document lacks at their defaults, and
            // `record` is untouched if reading throws.
            if (reader.ReplacesObjects()) {
                T fresh = T();
                FillRecord(fresh, reader);
                record = std::move(fresh);
                return;
            }
        }
        FillRecord(record, reader);
    }
    // The descriptor comes from the actual type of `from`, so `to` must be an object of that same
    // type.
    static void Copy(const T& from, T& to, int depth) {
        const RecordView view = ViewOf(from);
        CopyRecord(RecordRegistry::TypeOf(view.actualType, view.declaredType), view.object,
                   const_cast<void*>(ViewOf(to).object), depth);
    }
};

// A pointer to const shares the descriptor of the plain type, which is why `Record` drops the
// const.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    static void Write(const std::shared_ptr<T>& record, JsonWriter& writer) {
        record ? writer.SharedRecord(ViewOf<Record>(*record)) : writer.Null();
    }
    static void Read(std::shared_ptr<T>& record, const JsonReader& reader) {
        record = std::static_pointer_cast<T>(reader.SharedRecord(RecordTypeOf<Record>()));
    }
    // The view carries both declared and actual type, so a derived object behind a base pointer is
    // not reduced to its base. A null source clears the target.
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, int depth) {
        if (!from) {
            to = nullptr;
            return;
        }
        const RecordView view = ViewOf<Record>(*from);
        to = std::static_pointer_cast<T>(CopySharedRecord(view.declaredType, view.actualType, view.object, depth));
    }
};

} // namespace plinkary
