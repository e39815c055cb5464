/*
 * Words the error for an empty `Ref`, naming the pointer type that `Ref` passes in.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Log.h"

EmptyReference::EmptyReference(const std::type_info& type)
    : std::logic_error("Used an empty reference (" + TypeName(type) + ")") {}
