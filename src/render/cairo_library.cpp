#include "render/cairo_library.h"

#include <dlfcn.h>

#include "render/render_texts.h"
#include "render/sans_font.h"

namespace curvana {
namespace {

// Looks the function up unless one before it was missing (missing then
// names the first that was, with the loader's words).
template <typename Function>
void Find(void* library, const char* name, Function& function, std::string& missing) {
  if (!missing.empty()) return;
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) missing = dlerror();
}

// Opens the library; nullptr, with the loader's words in missing, when it
// cannot. Its functions and those of the libraries it needs (X's among
// them) are bound as they are first called.
void* Open(const char* name, std::string& missing) {
  void* library = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) missing = dlerror();
  return library;
}

struct Loaded {
  CairoLibrary library;
  std::string error;  // empty: loaded
};

Loaded Load() {
  Loaded loaded;
  CairoLibrary& c = loaded.library;
  std::string missing;
#define CURVANA_FIND(name) Find(library, #name, c.name, missing);
  void* library = Open(CairoLibrary::kCairoName, missing);
  CURVANA_CAIRO_FUNCTIONS(CURVANA_FIND)
  const char* failing = CairoLibrary::kCairoName;
  if (missing.empty()) {
    library = Open(CairoLibrary::kFreeTypeName, missing);
    CURVANA_FREETYPE_FUNCTIONS(CURVANA_FIND)
    failing = CairoLibrary::kFreeTypeName;
  }
#undef CURVANA_FIND
  if (!missing.empty()) {
    loaded.error = RenderMessage(RenderTextId::kLibraryMissing, {failing, missing});
    return loaded;
  }
  // The face lives as long as the process: cairo keeps font faces in its
  // caches beyond their last use.
  FT_Library freetype = nullptr;
  FT_Face face = nullptr;
  FT_Error failed = c.FT_Init_FreeType(&freetype);
  if (failed == 0) failed = c.FT_New_Face(freetype, SansFont::kPath, 0, &face);
  if (failed != 0) {
    loaded.error =
        RenderMessage(RenderTextId::kFontUnreadable, {SansFont::kPath, std::to_string(failed)});
    return loaded;
  }
  c.sansFace = c.cairo_ft_font_face_create_for_ft_face(face, 0);
  return loaded;
}

}  // namespace

const CairoLibrary* CairoLibrary::Get(std::string& error) {
  static const Loaded loaded = Load();
  error = loaded.error;
  return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace curvana
