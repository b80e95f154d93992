/*
 * Keeps two maps in step, from number to reader and writer and from dynamic type to number, so
 * that Get can rebuild an object from its record and Put can find the number for an object.
 */
#include "ui/stream_registry.h"

#include <utility>

namespace curvana {

TStreamRegistry& TStreamRegistry::Default() {
  static TStreamRegistry registry;
  return registry;
}

bool TStreamRegistry::Register(std::uint16_t objType, const std::type_info& type, Reader reader,
                               Writer writer) {
  if (objType == 0) return false;
  const std::type_index key(type);
  const auto number = byNumber_.find(objType);
  const auto known = byType_.find(key);
  // Repeating a registration succeeds but keeps the first reader and writer. Refusing a number or
  // type bound elsewhere keeps the two maps one to one.
  if (number != byNumber_.end() || known != byType_.end()) {
    return number != byNumber_.end() && known != byType_.end() && number->second.type == key &&
           known->second == objType;
  }
  byNumber_.emplace(objType, Entry{key, std::move(reader), std::move(writer)});
  byType_.emplace(key, objType);
  return true;
}

std::unique_ptr<TObject> TStreamRegistry::Get(TStream& stream) const {
  const std::uint16_t objType = stream.ReadU16();
  if (stream.Status() != stOk || objType == 0) return nullptr;
  const auto entry = byNumber_.find(objType);
  if (entry == byNumber_.end()) {
    stream.Error(stGetError, objType);
    return nullptr;
  }
  std::unique_ptr<TObject> object = entry->second.reader(stream);
  if (stream.Status() != stOk) return nullptr;
  return object;
}

void TStreamRegistry::Put(TStream& stream, const TObject* object) const {
  if (stream.Status() != stOk) return;
  if (object == nullptr) {
    stream.WriteU16(0);
    return;
  }
  // typeid of the dereferenced pointer gives the dynamic type, and the match is exact: a class
  // derived from a registered one is not found.
  const auto number = byType_.find(std::type_index(typeid(*object)));
  if (number == byType_.end()) {
    stream.Error(stPutError, 0);
    return;
  }
  stream.WriteU16(number->second);
  byNumber_.at(number->second).writer(stream, *object);
}

}  // namespace curvana
