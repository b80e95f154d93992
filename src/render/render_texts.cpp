#include "render/render_texts.h"

#include <iterator>

namespace curvana {

std::string_view RenderText(RenderTextId id) {
  static constexpr std::string_view kTexts[] = {
      R"(Uso: curvana-render [OPCIÓN]... FÓRMULA [[OPCIÓN]... FÓRMULA]...
  o:  curvana-render --replay FICHERO.rec [--output-dir DIR] [--cast FICHERO.cast]

Dibuja las fórmulas en una sola gráfica de 640 x 480, como la orden «Mostrar
todas» de Curvana, con los valores de las marcas, con los datos por defecto del programa. Cada opción de datos
vale para las fórmulas que la siguen. Una fórmula que empieza por «-» va detrás
de «--».

Salida:
  -o, --output=FICHERO     escribe la imagen PNG (con «-», en la salida estándar);
                           sin -o, la muestra en el terminal
  -s, --scale=N            amplía la imagen N veces (1 a 10)
      --tamano=ANCHOxALTO  dibuja la imagen de ese tamaño, de 160x120 a 7680x4320
      --formato=FORMATO    png, svg o pdf; si no, el de la extensión de -o
                           (png en la salida estándar)
      --no-captions        sin los rótulos de las fórmulas
  -n, --numeros            los valores de las marcas junto a ellas (por omisión)
      --sin-numeros        sin los valores de las marcas
      --titulo=TEXTO       un título sobre la imagen
      --rejilla            una rejilla gris en las marcas, bajo las curvas

  Las fórmulas sin -c toman, por orden, los colores rojo claro, azul claro,
  marrón, magenta claro, rojo y magenta (sin repetir el del fondo ni los
  dados con -c).

Datos (como en el panel de datos del programa):
  -w, --window=X1,X2,Y1,Y2 la ventana del plano
  -f, --frame=X1,Y1,X2,Y2  el marco en la pantalla, en píxeles enteros
  -i, --interval=A,B[,P]   el intervalo y el paso
  -p, --step=P             el paso
  -u, --units=U,V          la graduación de los ejes (mayores que 0)
      --degrees, --radians            datos en grados o en radianes
      --discontinuous, --continuous   función discontinua o continua
      --axes, --no-axes               mostrar los ejes
      --grad-x, --no-grad-x           graduar el eje X
      --grad-y, --no-grad-y           graduar el eje Y
      --box, --no-box                 enmarcar la gráfica
      --triple, --no-triple           grosor triple
  -c, --color=COLOR        color de la gráfica
      --axes-color=COLOR   color de los ejes
      --frame-color=COLOR  color del marco
  -b, --background=COLOR   color de fondo

  COLOR es un número de 0 a 15 o un nombre: negro, azul, verde, cian, rojo,
  magenta, marrón, gris claro, gris oscuro, azul claro, verde claro,
  cian claro, rojo claro, magenta claro, amarillo, blanco (o en inglés:
  black, blue, ..., light-red, yellow, white).

Grabaciones:
  -r, --replay=FICHERO     reproduce una grabación de «curvana /G» sin esperas
  -d, --output-dir=DIR     las gráficas que se vieron, como DIR/grafica-N.png
      --cast=FICHERO       la sesión en formato asciicast v2 (asciinema)

  -h, --help               muestra esta ayuda
  -V, --version            muestra la versión

Ejemplos:
  curvana-render 'SEN(X)*EXP(-X/5)' -o onda.png
  curvana-render -w -10,10,-2,2 -i -10,10 -c azul 'SEN(X)' -c rojo 'COS(X)'
  curvana-render --replay sesion.rec --output-dir graficas --cast sesion.cast
)",
      "no pudo escribirse la imagen en la salida estándar",
      "no pudo escribirse el fichero {}",
      "{} gráfica",
      "{} gráficas",
      "{} (la entrada {} no es un suceso del programa)",
      "{} (la grabación acaba antes de tiempo)",
      "la grabación acaba sin que el programa termine",
      "el factor ha de ser un número entero de 1 a {}",
      "se esperaba {}, no «{}»",
      "«{}»: {}",
      "«{}» no es un color",
      "«{}»: la fórmula tiene más de {} caracteres",
      "opción desconocida: {} (una fórmula que empieza por «-» va detrás de «--»)",
      "falta su valor",
      "no lleva valor",
      "--replay no admite fórmulas",
      "--cast sólo vale con --replay",
      "falta la fórmula (curvana-render --help)",
      "ninguna fórmula la sigue",
      "el terminal no muestra colores; con -o FICHERO.png se escribe la imagen",
      "no pudo iniciarse el modo gráfico",
      "--tamano y --scale no van juntos",
      "se esperaba ANCHOxALTO, de {} a {}, no «{}»",
      "--formato {}: se esperaba png, svg o pdf",
      "-o {}: la extensión ha de ser .png, .svg o .pdf (o dé --formato)",
      "no puede leerse el tipo de letra {} (error {} de FreeType; lo da el paquete "
      "fonts-dejavu-core)",
      "no puede cargarse {}, con que se dibujan las imágenes PDF y las PNG de otro tamaño "
      "que 640x480: {}",
  };
  static_assert(std::size(kTexts) == static_cast<std::size_t>(RenderTextId::kCount));
  return kTexts[static_cast<std::size_t>(id)];
}

std::string RenderMessage(RenderTextId id, std::initializer_list<std::string_view> values) {
  const std::string_view text = RenderText(id);
  std::string message;
  const std::string_view* value = values.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (value != values.end() && text.compare(i, 2, "{}") == 0) {
      message += *value++;
      ++i;
    } else {
      message += text[i];
    }
  }
  return message;
}

}  // namespace curvana
