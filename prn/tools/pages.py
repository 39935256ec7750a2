"""The printed pages: the print definitions DEF_IMP.TXT (their format is
docs/print-definitions.md) and the images of the _WMF folder.

Every page field names a property of the data dictionary, (object,
property), and takes its output position from the dictionary's rows, so a
field and the value the outputs put under "K_" + position cannot drift
apart. Lengths are millimetres from the top-left corner of an A4 sheet,
font sizes points.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
PRN = os.path.dirname(HERE)

VALUE_SIZE = 9  # points, the values in the boxes
WATERMARK = "Kw347BOR.BMP"
EMBLEM = "K347ESC.BMP"


def num(v):
    return f"{v:g}"


class Page:
    def __init__(self, code, desc, positions, width=210, height=297):
        self.positions = positions
        self.lines = [f"# {code}: {desc}", f"IMPRESO|{code}|{num(width)}|{num(height)}|{desc}"]

    def pos(self, ref):
        obj, prop = ref
        p = self.positions[(obj, prop)]
        if not p:
            raise SystemExit(f"{obj}.{prop} has no output position: it cannot be printed")
        return p

    def add(self, kind, *fields):
        self.lines.append("|".join([kind] + [num(f) if isinstance(f, (int, float)) else f for f in fields]))

    def frame(self, x, y, w, h, line=0.3, grey=0):
        self.add("MARCO", x, y, w, h, line, grey if grey else "")

    def rule(self, x1, y1, x2, y2, line=0.3):
        self.add("LINEA", x1, y1, x2, y2, line)

    def caption(self, x, y, w, text, size=7, align="I", style="N"):
        self.add("TEXTO", x, y, w, size, align, style, text)

    def field(self, ref, x, y, w, size=VALUE_SIZE, align="I", style="N"):
        self.add("CAMPO", f"K_{self.pos(ref)}", x, y, w, size, align, style)

    def box(self, x, y, w, number, caption, ref=None, h=8, align="I", size=VALUE_SIZE):
        """A box of the form with its number and caption; its value below
        the caption."""
        self.add("CASILLA", x, y, w, h, number, caption)
        if ref:
            self.field(ref, x + 1.5, y + h - 4.6, w - 3, size=size, align=align)

    def mark(self, x, y, ref, caption, w=60):
        """A square that shows an "X", its caption on the right."""
        self.frame(x, y, 4.5, 4.5, 0.25)
        self.field(ref, x + 0.5, y + 0.6, 3.5, size=8, align="C", style="B")
        self.caption(x + 6, y + 0.8, w - 6, caption, size=7.5)

    def section(self, x, y, w, title):
        """A grey band that opens a part of the form."""
        self.frame(x, y, w, 5, 0.3, 15)
        self.caption(x + 2, y + 0.9, w - 4, title, size=8, style="B")

    def header(self, title, subtitle, year, copy=None):
        """The top of a form: the emblem, the form's name, its fiscal year and
        the copy marks."""
        self.add("FIGURA", EMBLEM, 10, 10, 20, 12)
        self.caption(33, 10, 110, "Modelo 347", size=16, style="B")
        self.caption(33, 17, 110, title, size=9, style="B")
        self.caption(33, 21.5, 110, subtitle, size=7)
        self.box(160, 10, 40, "", "Ejercicio", year, h=10, align="C", size=12)
        if copy:
            self.mark(10, 27, copy[0], "Ejemplar para la Administración", w=70)
            self.mark(85, 27, copy[1], "Ejemplar para el interesado", w=70)
        self.rule(10, 33.5, 200, 33.5, 0.5)

    def footer(self, version, seal):
        self.rule(10, 280, 200, 280, 0.3)
        self.caption(10, 281.5, 30, "Versión", size=6)
        self.field(version, 22, 281, 50, size=7)
        self.caption(130, 281.5, 25, "Sello digital", size=6)
        self.field(seal, 148, 281, 52, size=7, align="D")


# ------------------------------------------------------------------ pages

TITLE = "Declaración anual de operaciones con terceras personas"


def address(p, y, obj, ot, street_num, extra, postal, province):
    """Street, number, staircase, floor, door, municipality, postal code and
    province, in two rows of boxes from y."""
    p.box(10, y, 110, "", "Domicilio (vía pública)", (ot, "DOMICILIO"))
    p.box(120, y, 20, "", "Número", street_num)
    x = 140
    for name, caption in extra:
        p.box(x, y, 60 / len(extra), "", caption, (obj, name), align="C")
        x += 60 / len(extra)
    p.box(10, y + 8, 90, "", "Municipio", (obj, "MUNICIPIO"))
    p.box(100, y + 8, 30, "", "Código postal", postal, align="C")
    p.box(130, y + 8, 70, "", "Provincia", province)


def signature(p, y, ot, extra=None):
    p.section(10, y, 190, "Firma")
    if extra:
        p.mark(12, y + 7, extra[0], extra[1], w=90)
        y += 6
    p.box(10, y + 7, 190, "", "Lugar y fecha", (ot, "FECHA"))
    p.box(10, y + 15, 110, "", "Firmante", (ot, "FIRMA"))
    p.box(120, y + 15, 80, "", "Cargo", (ot, "CARGO"))
    p.frame(10, y + 25, 190, 22, 0.2)
    p.caption(12, y + 26, 60, "Firma", size=6)


def presenter_sheet(positions):
    P, A, O = "PRESENTADOR", "PRESENTADOR_AUX", "PRESENTADOR_OT"
    p = Page("34700", "Hoja del presentador (presentación colectiva)", positions)
    p.header("Hoja del presentador", TITLE, (P, "EJERCICIO"), ((O, "EJ_ADMON"), (O, "EJ_INTERESADO")))
    p.mark(10, 37, (O, "PRESENTADOR"), "Hoja del presentador")
    p.mark(85, 37, (O, "DECLARANTE"), "Hoja del declarante")

    p.section(10, 45, 190, "Presentador")
    p.box(10, 51, 35, "", "NIF", (P, "NIF_PRE"))
    p.box(45, 51, 155, "", "Apellidos y nombre o razón social", (P, "NOM"))
    address(p, 59, P, O, (P, "NUM"), [("ESC", "Escalera"), ("PISO", "Piso"), ("MANO", "Puerta")],
            (P, "COD_POS"), (P, "NOM_PRO"))

    p.section(10, 80, 190, "Persona de contacto")
    p.box(10, 86, 110, "", "Apellidos y nombre", (P, "NOM_CON"))
    p.box(120, 86, 80, "", "Teléfono", (P, "TFNO_CON"))
    p.box(10, 94, 190, "", "Correo electrónico", (A, "E_MAIL"))

    p.section(10, 107, 190, "Resumen de la presentación")
    p.box(10, 113, 50, "01", "Número de declarantes", (P, "TOT_DECTES"), align="D")
    p.box(60, 113, 50, "02", "Número de declarados", (P, "TOT_DECDOS"), align="D")
    p.box(110, 113, 60, "", "Referencia", (A, "REF_DEC"))
    p.box(170, 113, 30, "", "Moneda", (A, "MONEDA"), align="C")

    signature(p, 126, O)
    p.footer((O, "VERSION"), (P, "SELLO"))
    return p.lines


def declaration_form(positions):
    D, A, O = "DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT"
    P = "PRESENTADOR"
    p = Page("34701", "Declaración (hoja del declarante)", positions)
    p.header("Hoja del declarante", TITLE, (D, "EJERCICIO"), ((O, "EJ_ADMON"), (O, "EJ_INTERESADO")))
    p.mark(10, 37, (O, "INDIVIDUAL"), "Presentación individual")
    p.mark(85, 37, (O, "DECTE_COLECT"), "Declarante en presentación colectiva", w=80)

    p.section(10, 45, 190, "Declarante")
    p.box(10, 51, 35, "", "NIF", (D, "NIF_DECTE"))
    p.box(45, 51, 125, "", "Apellidos y nombre o razón social", (D, "NOM"))
    p.box(170, 51, 30, "", "Modelo", (D, "MODELO"), align="C")
    address(p, 59, A, O, (A, "NUM"),
            [("LET", "Letra"), ("ESC", "Escalera"), ("PISO", "Piso"), ("MANO", "Puerta")],
            (O, "COD_POS"), (A, "NOM_PRO"))

    p.section(10, 80, 190, "Persona de contacto")
    p.box(10, 86, 110, "", "Apellidos y nombre", (D, "NOM_CON"))
    p.box(120, 86, 80, "", "Teléfono", (D, "TFNO_CON"))
    p.box(10, 94, 130, "", "Correo electrónico", (A, "E_MAIL"))
    p.box(140, 94, 60, "", "Referencia", (A, "REF_DEC"))

    p.section(10, 107, 190, "Tipo de declaración")
    p.mark(12, 114, (O, "COMPLEMENTARIA"), "Declaración complementaria")
    p.mark(85, 114, (O, "SUSTITUTIVA"), "Declaración sustitutiva")

    p.section(10, 123, 190, "Resumen de los datos incluidos en la declaración")
    p.box(10, 129, 95, "01", "Número total de personas y entidades", (D, "TOT_DECDOS"), align="D")
    p.box(105, 129, 95, "02", "Importe de las operaciones", (D, "TOT_IMP_OP_DEC"), align="D")
    p.box(10, 137, 95, "03", "Número total de inmuebles", (D, "NUM_INMU"), align="D")
    p.box(105, 137, 95, "04", "Importe de las operaciones de arrendamiento",
          (D, "TOT_IMP_OP_ARR"), align="D")

    p.section(10, 150, 190, "Presentador (presentación colectiva)")
    p.box(10, 156, 35, "", "NIF", (P, "NIF_PRE"))
    p.box(45, 156, 155, "", "Apellidos y nombre o razón social", (P, "NOM"))

    signature(p, 169, O, ((O, "DECTE_FIRMA"), "Firma del declarante"))
    p.footer((O, "VERSION"), (D, "SELLO"))
    return p.lines


def barcode_page(positions):
    D, A, O = "DECLARANTE", "DECLARANTE_AUX", "DECLARANTE_OT"
    p = Page("34702", "Códigos de barras de la declaración", positions)
    p.header("Códigos de barras de la declaración", "Datos de la declaración en PDF417 para su lectura óptica",
             (D, "EJERCICIO"), ((O, "EJ_ADMON"), (O, "EJ_INTERESADO")))
    p.box(10, 37, 35, "", "NIF del declarante", (D, "NIF_DECTE"))
    p.box(45, 37, 105, "", "Apellidos y nombre o razón social", (D, "NOM"))
    p.box(150, 37, 50, "", "Referencia", (A, "REF_DEC"))
    p.add("HOJA", 150, 48, 50, 8, "D")
    # Eight symbols a sheet, all of one size (8 columns, 58 rows: 53 x 45 mm
    # with their quiet zones), two abreast with a clear space between them.
    first = p.pos(("PDF347", "PDF_BMP_01"))
    p.add("SERIE", f"K_{first}", 20, 56, 70, 50, 2, 4, 100, 56)
    p.footer((O, "VERSION"), (D, "SELLO"))
    return p.lines


def label(p, year, nif, name, seal):
    """One disk label: a frame to cut out at the top of the sheet."""
    E = "OTROS_ETIQ"
    p.add("MARCO", 10, 10, 120, 75, 0.4, "")
    p.add("FIGURA", EMBLEM, 13, 13, 15, 9)
    p.caption(31, 13, 70, "Modelo 347", size=12, style="B")
    p.caption(31, 18.5, 95, "Soporte magnético", size=7)
    p.box(100, 12, 28, "", "Ejercicio", year, align="C")
    p.box(12, 24, 30, "", "NIF", nif)
    # Smaller than the other values: the label has less room than the
    # forms, and every name of 40 characters must fit.
    p.box(42, 24, 86, "", "Apellidos y nombre o razón social", name, size=7)
    p.box(12, 32, 116, "", "Domicilio", (E, "CALLE"))
    p.box(12, 42, 50, "", "Número de registros", (E, "TOT_REG"), align="D")
    p.box(62, 42, 30, "", "Disco", (E, "DISCO_DE_DISCOS"), align="C")
    p.box(12, 52, 116, "", "Sello digital", (E, "SELLO"))
    p.rule(10, 90, 200, 90, 0.2)
    p.caption(10, 91, 190, "Recorte la etiqueta y péguela en el disco.", size=6)


def labels(positions):
    P, O = "PRESENTADOR", "PRESENTADOR_OT"
    collective = Page("34703", "Etiqueta de disco (presentación colectiva)", positions)
    label(collective, (P, "EJERCICIO"), (P, "NIF_PRE"), (P, "NOM"), None)
    # A row of its own for each name, wide enough for the longest one.
    collective.box(12, 62, 116, "", "Municipio", (P, "MUNICIPIO"))
    collective.box(12, 70, 20, "", "C. postal", (P, "COD_POS"), align="C")
    collective.box(32, 70, 96, "", "Provincia", (P, "NOM_PRO"))
    collective.caption(12, 78, 110, "Presentación colectiva", size=7, style="B")
    collective.field((O, "VERSION"), 80, 80, 48, size=6, align="D")

    D = "DECLARANTE"
    single = Page("34704", "Etiqueta de disco (presentación individual)", positions)
    label(single, (D, "EJERCICIO"), (D, "NIF_DECTE"), (D, "NOM"), None)
    single.caption(12, 78, 110, "Presentación individual", size=7, style="B")
    return collective.lines + single.lines


def receipt_sheet(positions):
    I = "INTERNET"
    p = Page("34706", "Hoja de la presentación por Internet", positions)
    p.add("FIGURA", EMBLEM, 10, 10, 20, 12)
    p.caption(33, 10, 110, "Modelo 347", size=16, style="B")
    p.caption(33, 17, 120, "Presentación por Internet: hoja de control", size=9, style="B")
    p.caption(33, 21.5, 120, TITLE, size=7)
    p.box(160, 10, 40, "", "Ejercicio", (I, "XML_EJERCICIO"), h=10, align="C", size=12)
    p.rule(10, 33.5, 200, 33.5, 0.5)

    p.section(10, 40, 190, "Presentación")
    p.box(10, 46, 95, "", "Tipo de presentador", (I, "XML_IDENTIFICADOR"))
    p.box(105, 46, 95, "", "Tipo de declaración", (I, "DESCTIPODECL_INTER"))
    p.box(10, 54, 35, "", "NIF", (I, "XML_NIF_HOJA"))
    p.box(45, 54, 155, "", "Apellidos y nombre o razón social", (I, "XML_NOM_HOJA"))
    p.box(10, 62, 95, "01", "Número de declarantes", (I, "XML_NUM005"), align="D")
    p.box(105, 62, 95, "02", "Número de declarados", (I, "XML_NUM006"), align="D")

    p.section(10, 75, 190, "Fichero de la presentación")
    p.box(10, 81, 190, "", "Fichero", (I, "XML_NOM_FIC_AJUSTADO"))
    p.box(10, 89, 95, "", "Fecha", (I, "XML_FIC_FECHA"), align="C")
    p.box(105, 89, 95, "", "Tamaño en bytes", (I, "XML_FIC_TAM"), align="D")
    p.caption(10, 102, 190,
              "Conserve esta hoja junto con el fichero de la presentación: sus datos permiten "
              "comprobar que el fichero presentado es el que se generó.", size=7)
    p.rule(10, 280, 200, 280, 0.3)
    p.caption(10, 281.5, 30, "Versión", size=6)
    p.field((I, "VERSION"), 22, 281, 50, size=7)
    return p.lines


def def_imp(positions):
    lines = [
        "# Print definitions: one IMPRESO a page code, then its drawing and fields",
        "# (docs/print-definitions.md). Lengths in mm from the top-left corner, sizes in points.",
        "# IMPRESO|code|width|height|description",
        "# MARCO|x|y|w|h|line|grey   LINEA|x1|y1|x2|y2|line   TEXTO|x|y|w|size|align|style|text",
        "# CASILLA|x|y|w|h|number|caption   FIGURA|file|x|y|w|h",
        "# CAMPO|key|x|y|w|size|align|style   IMAGEN|key|x|y|w|h",
        "# SERIE|key|x|y|w|h|columns|rows|dx|dy   HOJA|x|y|w|size|align",
    ]
    for make in (presenter_sheet, declaration_form, barcode_page, labels, receipt_sheet):
        lines += make(positions)
    for line in lines:
        line.encode("cp1252")
    return lines


# ------------------------------------------------------------------ images

# Letters of five by seven cells, for the images below.
GLYPHS = {
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
}


def lettered(word, cell):
    """The cells of `word` in block letters: a set of (x, y) pixels."""
    on = set()
    for i, ch in enumerate(word):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    for dy in range(cell):
                        for dx in range(cell):
                            on.add(((i * 6 + gx) * cell + dx, gy * cell + dy))
    return on


def bmp_1bit(width, height, ink, colours):
    """An uncompressed 1-bit Windows bitmap; `ink(x, y)` tells the pixels of
    the second colour."""
    stride = (width + 31) // 32 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            if ink(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    offset = 14 + 40 + len(palette)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(pixels), 11811, 11811, 2, 2)
    return head + info + palette + pixels


def watermark():
    """"BORRADOR" across the sheet, light grey, rising at 30 degrees."""
    cell = 9
    on = lettered("BORRADOR", cell)
    tw, th = (8 * 6 - 1) * cell, 7 * cell
    width, height = 700, 990  # an A4 sheet at about 85 pixels to the inch
    a = math.radians(30)
    cos, sin = math.cos(a), math.sin(a)

    def ink(x, y):
        # the pixel's place in the unrotated text, centred on the sheet
        dx, dy = x - width / 2, y - height / 2
        u = dx * cos - dy * sin + tw / 2
        v = dx * sin + dy * cos + th / 2
        return (int(u), int(v)) in on

    return bmp_1bit(width, height, ink, [(255, 255, 255), (226, 226, 226)])


def emblem():
    """The emblem of the form's header: "347" in a frame."""
    cell = 4
    on = lettered("347", cell)
    width, height = 100, 60
    ox, oy = (width - 17 * cell) // 2, (height - 7 * cell) // 2

    def ink(x, y):
        border = x < 3 or y < 3 or x >= width - 3 or y >= height - 3
        return border or (x - ox, y - oy) in on

    return bmp_1bit(width, height, ink, [(255, 255, 255), (0, 0, 0)])


# ------------------------------------------------------------------ hook

def page_files(props, cp1252):
    """The files this module writes, path -> content, from the dictionary's
    rows (OBJ_PRO.TXT fields: object, order, property, ..., position at 10)."""
    positions = {(r[0], r[2]): int(r[10]) for r in props}
    wmf = os.path.join(PRN, "_WMF")
    return {
        os.path.join(PRN, "DEF_IMP.TXT"): cp1252(def_imp(positions)),
        os.path.join(wmf, WATERMARK): watermark(),
        os.path.join(wmf, EMBLEM): emblem(),
    }
