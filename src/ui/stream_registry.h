// The registry of object types that streams can hold. An object record is a
// 16-bit type number followed by the object's own fields; the registry knows,
// for each number, how to read such an object and how to write one. Number 0
// stands for no object.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "ui/object.h"
#include "ui/stream.h"

namespace curvana {

class TStreamRegistry {
 public:
  // Reads the fields of an object (the type number already read).
  using Reader = std::function<std::unique_ptr<TObject>(TStream&)>;
  // Writes the fields of an object (the type number already written).
  using Writer = std::function<void(TStream&, const TObject&)>;

  // The registry of the whole program.
  static TStreamRegistry& Default();

  // Registers the objects of dynamic type `type` under number objType.
  // Registering the same pair again changes nothing; false when the number
  // (or 0) or the type is already taken by another registration.
  bool Register(std::uint16_t objType, const std::type_info& type, Reader reader, Writer writer);
  template <class T>
  bool Register(std::uint16_t objType, Reader reader, Writer writer) {
    return Register(objType, typeid(T), std::move(reader), std::move(writer));
  }

  // Reads one object record: nullptr for type 0, and also, with the stream in
  // stGetError, for an unregistered number. An object whose fields could not
  // be read completely (the stream not ok afterwards) is dropped.
  std::unique_ptr<TObject> Get(TStream& stream) const;
  // The same for an object of type T: nullptr (the stream still ok) when
  // the record holds an object of another type.
  template <class T>
  std::unique_ptr<T> Get(TStream& stream) const {
    std::unique_ptr<TObject> object = Get(stream);
    if (!dynamic_cast<T*>(object.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
  }
  // Writes object as an object record (type 0 for nullptr); an object of an
  // unregistered type puts the stream into stPutError and writes nothing.
  void Put(TStream& stream, const TObject* object) const;

 private:
  struct Entry {
    std::type_index type;
    Reader reader;
    Writer writer;
  };
  std::map<std::uint16_t, Entry> byNumber_;
  std::map<std::type_index, std::uint16_t> byType_;
};

}  // namespace curvana
