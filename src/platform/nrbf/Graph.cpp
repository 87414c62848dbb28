/*
 * Gives the two type enums fixed names as string literals, which live as long as the program, so
 * callers may keep the pointers. The binary type names go into the reader's error messages.
 */
#include "platform/nrbf/Graph.h"

namespace platform::nrbf {

const char* Name(PrimitiveType type)
{
    // There is no default case, so a compiler with switch warnings on can point out an enumerator
    // added without a name here.
    switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    }
    // Reached for a value that matches no enumerator, such as 4 cast to PrimitiveType.
    return "unknown";
}

const char* Name(BinaryType type)
{
    // Lower case, because these names land in the middle of a sentence: "expected string array,
    // found a class".
    switch (type) {
    case BinaryType::Primitive: return "primitive";
    case BinaryType::String: return "string";
    case BinaryType::Object: return "object";
    case BinaryType::SystemClass: return "system class";
    case BinaryType::Class: return "class";
    case BinaryType::ObjectArray: return "object array";
    case BinaryType::StringArray: return "string array";
    case BinaryType::PrimitiveArray: return "primitive array";
    }
    return "unknown";
}

} // namespace platform::nrbf
