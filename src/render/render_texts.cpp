/*
 * Looks up Spanish message texts by id in one constant table and fills their "{}" gaps with the
 * caller's values. RenderMessage fetches its template through RenderText and builds a new string,
 * while RenderText alone hands out the raw template, gaps included. The table is tied to
 * RenderTextId by position alone, and the order of a text's gaps fixes the order in which callers
 * pass values. Nothing here changes after compilation, so calls need no set-up and no particular
 * order.
 */
#include "render/render_texts.h"

#include <iterator>

namespace curvana {

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// has nothing to free. The id must be a real text: kCount is only the number of texts, and passing
// it would read one past the end of the table.
std::string_view RenderText(RenderTextId id) {
  // Entries stand in the order of the enumerators in RenderTextId, so a new text goes at the same
  // place in both lists. The first is a raw string: its line breaks and column spacing are printed
  // as they stand, quotes and backslashes need no escape, but a closing parenthesis directly
  // followed by a double quote would end it. Some later entries are split over two source lines;
  // the compiler joins neighbouring literals, so only a comma ends an entry. The usage text ends
  // with a newline, the messages do not. Rewording a message so that its gaps change places means
  // changing the order of the values at its callers too.
  static constexpr std::string_view kTexts[] = {
      R"(Uso: curvana-render [OPCIÓN]... FÓRMULA [[OPCIÓN]... FÓRMULA]...
  o:  curvana-render [OPCIÓN]... -f FICHERO
  o:  curvana-render -r FICHERO.rec [-d DIR] [--pelicula FICHERO.cast]

Dibuja las fórmulas en una sola gráfica de 640 x 480, como la orden «Mostrar
todas» de Curvana, con los datos por defecto del programa y los valores de las
marcas. Cada opción de datos vale para las fórmulas que la siguen. Un parámetro
que empieza por «--» o por «-» y una letra es una opción; una fórmula que
empieza así va detrás de «--». Una opción larga puede abreviarse mientras no
haya duda; su valor va tras «=» o en el parámetro siguiente. Entre paréntesis,
los nombres en inglés.

Salida:
  -o, --salida=FICHERO       (--output) escribe la imagen en el formato de su
                             extensión: .png, .svg o .pdf (con «-», en la
                             salida estándar); sin -o, la muestra en el
                             terminal
      --formato=FORMATO      (--format) png, svg o pdf, sea cual sea la
                             extensión
  -s, --escala=N             (--scale) amplía la imagen N veces (1 a 10)
      --tamano=ANCHOxALTO    (--size) la imagen de ese tamaño, de 160x120 a
                             7680x4320
      --titulo=TEXTO         (--title) un título sobre la imagen
      --rejilla              (--grid) una rejilla gris en las marcas, bajo las
                             curvas
  -n, --numeros              (--numbers) con los valores de las marcas (por
                             omisión)
      --sin-numeros          (--no-numbers) sin los valores de las marcas
      --rotulos              (--captions) con los rótulos de las fórmulas (por
                             omisión)
      --sin-rotulos          (--no-captions) sin los rótulos de las fórmulas
  -b, --fondo=COLOR          (--background) el color de fondo

  Las fórmulas sin -c toman, por orden, los colores rojo claro, azul claro,
  marrón, magenta claro, rojo y magenta (sin repetir el del fondo ni los
  dados con -c).

Fórmulas de un fichero:
  -f, --fichero=FICHERO      (--file) lee de FICHERO (con «-», de la entrada
                             estándar) una fórmula en cada línea, como si
                             estuvieran en el lugar de -f; «#» empieza un
                             comentario. Tras su fórmula, una línea puede
                             llevar opciones que valen sólo para ella: las de
                             datos, y -o FICHERO, que la dibuja sola en esa
                             imagen, con las opciones de imagen de la orden y
                             las de la línea

Datos (como en el panel de datos del programa):
  -w, --ventana=X1,X2,Y1,Y2  (--window) la ventana del plano
  -m, --marco=X1,Y1,X2,Y2    (--frame) el marco en la pantalla, en píxeles
                             enteros
  -i, --intervalo=A,B[,P]    (--interval) el intervalo y el paso
  -p, --paso=P               (--step) el paso
  -u, --unidades=U,V         (--units) la graduación de los ejes (mayor que 0)
      --grados, --radianes          (--degrees, --radians) datos en grados o
                                    en radianes
      --discontinua, --continua     (--discontinuous, --continuous) función
                                    discontinua o continua
      --ejes, --sin-ejes            (--axes, --no-axes) mostrar los ejes
      --graduar-x, --sin-graduar-x  (--grad-x, --no-grad-x) graduar el eje X
      --graduar-y, --sin-graduar-y  (--grad-y, --no-grad-y) graduar el eje Y
      --enmarcar, --sin-enmarcar    (--box, --no-box) enmarcar la gráfica
      --triple, --sin-triple        (--no-triple) grosor triple
  -c, --color=COLOR          el color de la gráfica
      --color-ejes=COLOR     (--axes-color) el color de los ejes
      --color-marco=COLOR    (--frame-color) el color del marco

  COLOR es un número de 0 a 15 o un nombre: negro, azul, verde, cian, rojo,
  magenta, marrón, gris claro, gris oscuro, azul claro, verde claro,
  cian claro, rojo claro, magenta claro, amarillo, blanco (o en inglés:
  black, blue, ..., light-red, yellow, white).

Grabaciones:
  -r, --reproducir=FICHERO   (--replay) reproduce sin esperas una grabación de
                             «curvana /G»
  -d, --directorio=DIR       (--output-dir) las gráficas que se vieron, como
                             DIR/grafica-N.png
      --pelicula=FICHERO     (--cast) la sesión en formato asciicast v2 (con
                             «-», en la salida estándar)
      --forzar               (--force) las gráficas pueden sustituir ficheros
                             que ya existen

  -h, --ayuda                (--help) muestra esta ayuda
  -V, --version              muestra la versión

Ejemplos:
  curvana-render 'SEN(X)*EXP(-X/5)' -o onda.png
  curvana-render -w -10,10,-2,2 -i -10,10 -c azul 'SEN(X)' -c rojo 'COS(X)'
  curvana-render --tamano 800x600 -f lista.txt
  curvana-render -r sesion.rec -d graficas --pelicula sesion.cast
)",
      "no pudo escribirse la imagen en la salida estándar: {}",
      "no pudo escribirse el fichero {}: {}",
      "{} ya existe (con --forzar se sustituye)",
      "no pudo hacerse la imagen",
      "{} gráfica",
      "{} gráficas",
      "{} (la entrada {} no es un suceso del programa)",
      "{} (la grabación acaba antes de tiempo)",
      "la grabación acaba sin que el programa termine",
      "Curvana",
      "Curvana (las pausas de más de un minuto, acortadas a un segundo)",
      "el factor ha de ser un número entero de 1 a {}",
      "se esperaba {}, no «{}»",
      "«{}»: {}",
      "«{}» no es un color",
      "«{}»: la fórmula tiene más de {} caracteres",
      "¿Quería decir {}?",
      "{} no es parte del lenguaje: escriba {}",
      "opción desconocida: {} (una fórmula que empieza por «-» va detrás de «--»)",
      "opción ambigua: {} (puede ser {})",
      "falta su valor",
      "no lleva valor",
      "no admite fórmulas",
      "sólo vale con --reproducir (-r)",
      "falta la fórmula (curvana-render --ayuda)",
      "ninguna fórmula la sigue",
      "no puede leerse: {}",
      "pasa de {} MB, más de lo que lleva un fichero de fórmulas",
      "el fichero pasa de {} líneas, más de lo que lleva un fichero de fórmulas",
      "la línea pasa de {} bytes (una fórmula tiene a lo sumo {} caracteres)",
      "entrada estándar",
      "falta la {} que cierre {}",
      "«{}»: cada línea lleva una sola fórmula (entre comillas, si lleva algo que empieza por «-» "
      "y una letra)",
      "la línea no tiene fórmula",
      "{}: no vale en un fichero de fórmulas",
      "{}: en una línea, sólo junto a -o, para la imagen de la línea",
      "no vale con --reproducir (-r), que escribe las gráficas como se vieron, en "
      "DIR/grafica-N.png (-d DIR)",
      "no vale con --reproducir (-r): cada gráfica lleva los datos de la grabación",
      "ninguna fórmula de la orden va a esta imagen (cada línea con -o va a la suya)",
      "la salida estándar no es un terminal: dé -o FICHERO (o -o - para escribir la imagen en "
      "ella)",
      "-o -: la imagen no se escribe en un terminal: redirija la salida estándar a un fichero "
      "o a otra orden (o, sin -o, se muestra la gráfica en el terminal)",
      "el terminal no muestra colores; con -o FICHERO.png se escribe la imagen",
      "no pudo iniciarse el modo gráfico",
      "{} y {} no van juntos",
      "se esperaba ANCHOxALTO, de {} a {}, no «{}»",
      "--formato {}: se esperaba png, svg o pdf",
      "-o {}: la extensión ha de ser .png, .svg o .pdf (o dé --formato)",
      "-o {}: el nombre no tiene extensión que diga el formato: dé --formato png, svg o pdf",
      "no puede leerse el tipo de letra {} (error {} de FreeType; lo da el paquete "
      "fonts-dejavu-core)",
      "no puede cargarse {}, con que se dibujan las imágenes PDF y las PNG de otro "
      "tamaño que 640x480: {}",
  };
  // The array's size is deduced from its entries, so a text left out, one too many, or a lost
  // comma that joins two entries stops the build here. Only the count is compared: two texts
  // swapped still compile, and each would then appear under the other's id.
  static_assert(std::size(kTexts) == static_cast<std::size_t>(RenderTextId::kCount));
  // An enum class does not convert to a number by itself, hence the cast; the enumerators count up
  // from 0 without gaps, so kUsage gives entry 0.
  return kTexts[static_cast<std::size_t>(id)];
}

// Goes through the template once from left to right, copying bytes and putting in the next value
// at each gap. With too few values the gaps left over stay in the result as "{}"; surplus values
// are ignored. The result owns its bytes, so the values need to live only until the call returns.
std::string RenderMessage(RenderTextId id, std::initializer_list<std::string_view> values) {
  const std::string_view text = RenderText(id);
  std::string message;
  // Points at the next value not yet used; with the default empty list it equals the end from the
  // start, and the text is copied unchanged.
  const std::string_view* value = values.begin();
  // Going byte by byte does not harm the UTF-8 text: a brace is a single ASCII byte that never
  // occurs inside a multi-byte character such as «.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The end check comes first because the branch dereferences value. At the last byte compare
    // sees just one character, which cannot equal "{}", so nothing is read beyond the text. For
    // example, "se esperaba {}, no «{}»" with the values "X1,X2,Y1,Y2" and "1,2" becomes "se
    // esperaba X1,X2,Y1,Y2, no «1,2»".
    if (value != values.end() && text.compare(i, 2, "{}") == 0) {
      // The value goes to the output only and is not searched again, so a formula or file name
      // that itself contains "{}" appears unchanged and uses up no later value.
      message += *value++;
      // Steps over the opening brace; the loop's own increment then passes the closing one.
      ++i;
    } else {
      message += text[i];
    }
  }
  return message;
}

}  // namespace curvana
