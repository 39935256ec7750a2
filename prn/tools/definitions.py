"""The tables from which make_prn.py writes the files of _PRN.

Texts are Python strings (UTF-8 here, code page 1252 in the files). No text
may hold "|". Message texts end without a full stop: the program appends
labels such as ". Declarante: " and a party's identifier to many of them.
"""

# ---------------------------------------------------------------- parameters
# required | type | INI section | INI key | name | order | description | default | window control
SECTION = "Parametros"
PARAMS = [
    ["S", "TXT", SECTION, "F_DATOS", "F_DATOS", "1", "Fichero de datos de la declaración", "", "SFC"],
    ["S", "TXT", SECTION, "F_ERRORES", "F_ERRORES", "2", "Fichero de errores", "", "SFC"],
    ["N", "TXT", SECTION, "F_INTERNET", "F_INTERNET", "3", "Fichero de presentación por Internet (extensión 347)", "", "SFC"],
    ["S", "TXT", SECTION, "IDIOMA", "IDIOMA", "4", "Idioma: C castellano, E euskera", "C", "TXT"],
    ["N", "TXT", SECTION, "IMPRESORA", "IMPRESORA", "5", "Impresora", "$(PRINTER)", "PRI"],
    ["N", "TXT", SECTION, "TIPO_CARACTERES", "TIPO_CARACTERES", "6", "Juego de caracteres del fichero de datos: ANSI o ASCII", "ANSI", "TXT"],
    ["N", "TXT", SECTION, "UNIDAD", "UNIDAD", "7", "Unidad de destino de los discos", "", "TXT"],
    ["N", "NUM", SECTION, "COP_ADM", "COP_ADM", "8", "Ejemplares para la Administración (0 o 1)", "1", "TXT"],
    ["N", "NUM", SECTION, "COP_INT", "COP_INT", "9", "Ejemplares para el interesado", "1", "TXT"],
]

# ------------------------------------------------------------------ messages
# code | group | Spanish | Basque
MESSAGES = [
    ["002", "AVI", "Debe constar el NIF del declarado o el de su representante legal, uno de los dos y no ambos",
     "Aitortuaren IFZ edo bere legezko ordezkariarena adierazi behar da, bietako bat eta ez biak"],
    ["003", "GRV", "El idioma del declarante no es el mismo que el del presentador",
     "Aitortzailearen hizkuntza ez da aurkezlearen bera"],
    ["004", "GRV", "La moneda del declarante no es la misma que la de la presentación",
     "Aitortzailearen moneta ez da aurkezpenaren bera"],
    ["005", "GRV", "Un registro del fichero de datos no tiene la longitud debida (250 o 560 caracteres)",
     "Datu-fitxategiko erregistro batek ez du behar duen luzera (250 edo 560 karaktere)"],
    ["006", "GRV", "El NIF del declarante no es el mismo en sus registros de tipo 1 y 8",
     "Aitortzailearen IFZ ez da bera 1 eta 8 motako erregistroetan"],
    ["007", "GRV", "El NIF del presentador no es el mismo en sus registros de tipo 0 y 6",
     "Aurkezlearen IFZ ez da bera 0 eta 6 motako erregistroetan"],
    ["008", "AVI", "El NIF del declarado no es correcto",
     "Aitortuaren IFZ ez da zuzena"],
    ["009", "GRV", "El NIF no es correcto",
     "IFZ ez da zuzena"],
    ["011", "GRV", "Falta el nombre o la razón social",
     "Izena edo sozietatearen izena falta da"],
    ["012", "GRV", "El nombre debe llevar los dos apellidos y el nombre",
     "Izenak bi abizenak eta izena eraman behar ditu"],
    ["013", "GRV", "El nombre de una persona extranjera debe llevar al menos un apellido y el nombre",
     "Atzerritar baten izenak abizen bat eta izena eraman behar ditu gutxienez"],
    ["014", "GRV", "El nombre de la persona de contacto debe llevar al menos el nombre y un apellido",
     "Harremanetarako pertsonaren izenak izena eta abizen bat eraman behar ditu gutxienez"],
    ["015", "AVI", "El NIF del representante legal no es correcto",
     "Legezko ordezkariaren IFZ ez da zuzena"],
    ["016", "GRV", "El NIF del declarante que figura en el registro no es el de la declaración",
     "Erregistroan agertzen den aitortzailearen IFZ ez da aitorpenarena"],
    ["017", "GRV", "Más del 10 por ciento de los declarados no tienen NIF o lo tienen erróneo",
     "Aitortuen ehuneko 10ek baino gehiagok ez dute IFZrik edo okerra dute"],
    ["018", "GRV", "El NIF X0000000T no puede ser el del representante legal",
     "X0000000T IFZa ezin da legezko ordezkariarena izan"],
    ["019", "GRV", "El NIF X0000000T sólo puede usarse para un declarado residente en el extranjero",
     "X0000000T IFZa atzerrian bizi den aitortu batentzat bakarrik erabil daiteke"],
    ["020", "GRV", "Hay más de una declaración y falta el registro del presentador",
     "Aitorpen bat baino gehiago dago eta aurkezlearen erregistroa falta da"],
    ["050", "GRV", "Un registro del fichero de datos no tiene el formato debido",
     "Datu-fitxategiko erregistro batek ez du behar duen formatua"],
    ["094", "MEN", "Comienza la validación del fichero de datos",
     "Datu-fitxategiaren egiaztapena hasi da"],
    ["095", "GRV", "Falta un dato obligatorio:",
     "Derrigorrezko datu bat falta da:"],
    ["098", "MEN", "Proceso terminado sin errores graves",
     "Prozesua akats larririk gabe amaitu da"],
    ["099", "MEN", "Proceso terminado con errores graves: no se ha generado ninguna salida",
     "Prozesua akats larriekin amaitu da: ez da irteerarik sortu"],
    ["100", "MEN", "Preparando la presentación por Internet",
     "Interneteko aurkezpena prestatzen"],
    ["101", "MEN", "Añadiendo una declaración a la presentación por Internet",
     "Aitorpen bat Interneteko aurkezpenari gehitzen"],
    ["105", "GRV", "La presentación tiene más declaraciones de las que admite un fichero de Internet",
     "Aurkezpenak Interneteko fitxategi batek onartzen dituenak baino aitorpen gehiago ditu"],
    ["106", "GRV", "El fichero de Internet supera el tamaño máximo admitido",
     "Interneteko fitxategiak onartutako gehieneko tamaina gainditzen du"],
    ["107", "GRV", "No se ha podido generar el fichero de Internet",
     "Ezin izan da Interneteko fitxategia sortu"],
    ["111", "MEN", "Proceso cancelado por el usuario",
     "Erabiltzaileak prozesua bertan behera utzi du"],
    ["114", "MEN", "Grabando el fichero de errores",
     "Akatsen fitxategia grabatzen"],
    ["149", "MEN", "Leyendo la declaración",
     "Aitorpena irakurtzen"],
    ["201", "GRV", "Declarado con arrendamiento de local de negocio sin ningún registro de inmueble",
     "Negozio-lokalaren errentamendua duen aitortua, higiezinaren erregistrorik gabe"],
    ["202", "GRV", "Registro de inmueble sin un declarado de clave B con arrendamiento de local de negocio",
     "Higiezinaren erregistroa, B gakoko eta negozio-lokalaren errentamendua duen aitorturik gabe"],
    ["229", "MEN", "¿Desea cancelar el proceso?",
     "Prozesua bertan behera utzi nahi duzu?"],
    ["300", "MEN", "Copiando el fichero en el disco",
     "Fitxategia diskoan kopiatzen"],
    ["301", "MEN", "Seleccione la unidad de destino",
     "Aukeratu helburuko unitatea"],
    ["302", "MEN", "Aceptar",
     "Onartu"],
    ["303", "MEN", "Cancelar",
     "Ezeztatu"],
    ["304", "AVI", "No se ha completado la copia en disco: no se imprimen los ejemplares",
     "Diskorako kopia ez da osatu: aleak ez dira inprimatzen"],
    ["305", "MEN", "El disco está lleno",
     "Diskoa beteta dago"],
    ["306", "MEN", "La unidad no está preparada",
     "Unitatea ez dago prest"],
    ["307", "MEN", "No se encuentra la ruta",
     "Ez da bide-izena aurkitzen"],
    ["308", "GRV", "No se ha indicado la unidad de destino de los discos y no hay quien la elija: no se ha generado el fichero en disco",
     "Ez da diskoen helburuko unitatea adierazi eta ez dago inor hura aukeratzeko: ez da diskorako fitxategia sortu"],
    ["400", "MEN", "Imprimiendo los ejemplares",
     "Aleak inprimatzen"],
    ["401", "MEN", "Imprimiendo el ejemplar para la Administración",
     "Administrazioarentzako alea inprimatzen"],
    ["402", "MEN", "Imprimiendo el ejemplar para el interesado",
     "Interesdunarentzako alea inprimatzen"],
    ["404", "MEN", "Imprimiendo las etiquetas de los discos",
     "Diskoen etiketak inprimatzen"],
    ["800", "GRV", "El número de declaraciones no es el que indica el presentador",
     "Aitorpen kopurua ez da aurkezleak adierazten duena"],
    ["801", "GRV", "El número de registros de declarados no es el total declarado",
     "Aitortuen erregistro kopurua ez da aitortutako guztizkoa"],
    ["803", "GRV", "Registro fuera de lugar: falta el registro del declarante o su registro adicional está repetido",
     "Erregistroa ez dago bere lekuan: aitortzailearen erregistroa falta da edo bere erregistro gehigarria errepikatuta dago"],
    ["804", "GRV", "Registro del declarante o del declarado fuera de orden",
     "Aitortzailearen edo aitortuaren erregistroa ez dago ordenan"],
    ["805", "GRV", "Registros del presentador incompletos o fuera de orden: va primero el de tipo 0 y a continuación el de tipo 6",
     "Aurkezlearen erregistroak osatu gabe edo ordenatu gabe: lehenengo 0 motakoa doa eta jarraian 6 motakoa"],
    ["807", "GRV", "Registro de inmueble antes de cualquier registro de declarado de la declaración",
     "Higiezinaren erregistroa, aitorpeneko aitortuen erregistroak baino lehen"],
    ["809", "GRV", "Tipo de registro desconocido",
     "Erregistro mota ezezaguna"],
    ["818", "GRV", "La clave de operación no es válida",
     "Eragiketaren gakoa ez da baliozkoa"],
    ["819", "GRV", "Las claves D y E sólo pueden declararlas las entidades públicas",
     "D eta E gakoak erakunde publikoek bakarrik aitor ditzakete"],
    ["820", "GRV", "Falta el nombre de la vía pública",
     "Bide publikoaren izena falta da"],
    ["821", "GRV", "Falta el tipo de la vía pública",
     "Bide publikoaren mota falta da"],
    ["822", "GRV", "Hay número, letra, escalera, piso o puerta sin el tipo y el nombre de la vía pública",
     "Zenbakia, letra, eskailera, solairua edo atea dago, bide publikoaren motarik eta izenik gabe"],
    ["826", "GRV", "El fichero de datos está vacío",
     "Datu-fitxategia hutsik dago"],
    ["827", "GRV", "El fichero de datos no tiene ninguna declaración",
     "Datu-fitxategiak ez du aitorpenik"],
    ["831", "GRV", "El código de provincia no es válido",
     "Probintziaren kodea ez da baliozkoa"],
    ["834", "GRV", "El ejercicio no es 2003",
     "Ekitaldia ez da 2003"],
    ["835", "GRV", "El código de país no es válido",
     "Herrialdearen kodea ez da baliozkoa"],
    ["837", "GRV", "La marca de declaración complementaria debe ser C o X, o estar en blanco",
     "Aitorpen osagarriaren markak C edo X izan behar du, edo hutsik egon"],
    ["838", "GRV", "La marca de declaración sustitutiva debe ser S o X, o estar en blanco",
     "Ordezko aitorpenaren markak S edo X izan behar du, edo hutsik egon"],
    ["840", "GRV", "La suma de los importes de los declarados no es el importe total declarado",
     "Aitortuen zenbatekoen batura ez da aitortutako zenbateko osoa"],
    ["841", "GRV", "La suma de los importes de los inmuebles no es el importe declarado",
     "Higiezinen zenbatekoen batura ez da aitortutako zenbatekoa"],
    ["842", "GRV", "El número de inmuebles no es el total declarado",
     "Higiezinen kopurua ez da aitortutako guztizkoa"],
    ["843", "GRV", "El idioma debe ser C (castellano) o E (euskera)",
     "Hizkuntzak C (gaztelania) edo E (euskara) izan behar du"],
    ["844", "AVI", "Falta el lugar de la firma o la fecha de la firma no es válida",
     "Sinaduraren lekua falta da edo sinaduraren data ez da baliozkoa"],
    ["845", "GRV", "Una declaración no puede ser complementaria y sustitutiva a la vez",
     "Aitorpen bat ezin da aldi berean osagarria eta ordezkoa izan"],
    ["846", "MEN", "Referencia",
     "Erreferentzia"],
    ["847", "GRV", "Una presentación colectiva debe tener al menos dos declarantes",
     "Aurkezpen kolektibo batek bi aitortzaile izan behar ditu gutxienez"],
    ["848", "GRV", "La moneda debe ser E (euros)",
     "Monetak E (euroak) izan behar du"],
    ["849", "GRV", "La declaración no tiene ningún declarado",
     "Aitorpenak ez du aitorturik"],
    ["850", "GRV", "El NIF del declarado es el del propio declarante",
     "Aitortuaren IFZ aitortzailearena bera da"],
    ["869", "GRV", "El fichero de presentación por Internet debe tener la extensión 347",
     "Interneteko aurkezpen-fitxategiak 347 luzapena izan behar du"],
    ["915", "AVI", "La marca de operación de seguro debe ser X o estar en blanco",
     "Aseguru-eragiketaren markak X izan behar du edo hutsik egon"],
    ["916", "AVI", "La marca de arrendamiento de local de negocio debe ser X o estar en blanco",
     "Negozio-lokalaren errentamenduaren markak X izan behar du edo hutsik egon"],
    ["917", "GRV", "Una operación no puede ser a la vez de seguro y de arrendamiento de local de negocio",
     "Eragiketa bat ezin da aldi berean asegurukoa eta negozio-lokalaren errentamendukoa izan"],
    ["951", "GRV", "El nombre del representante legal debe llevar al menos el nombre y un apellido",
     "Legezko ordezkariaren izenak izena eta abizen bat eraman behar ditu gutxienez"],
    ["952", "GRV", "Falta el nombre del representante legal de la entidad",
     "Erakundearen legezko ordezkariaren izena falta da"],
    ["953", "GRV", "El representante legal no puede tener el nombre de la propia entidad",
     "Legezko ordezkariak ezin du erakundearen izen bera izan"],
    ["954", "GRV", "Falta el cargo del representante legal de la entidad",
     "Erakundearen legezko ordezkariaren kargua falta da"],
    ["958", "GRV", "El importe total de las operaciones supera el máximo admitido",
     "Eragiketen zenbateko osoak onartutako gehienekoa gainditzen du"],
    ["960", "GRV", "Una presentación colectiva debe declarar al menos dos declarados",
     "Aurkezpen kolektibo batek gutxienez bi aitortu izan behar ditu"],
    ["962", "GRV", "Las operaciones de clave C con el declarado no superan los 300,51 euros",
     "Aitortuarekin egindako C gakoko eragiketek ez dituzte 300,51 euroak gainditzen"],
    ["963", "GRV", "Las operaciones con el declarado no superan los 3.005,06 euros",
     "Aitortuarekin egindako eragiketek ez dituzte 3.005,06 euroak gainditzen"],
    ["967", "GRV", "El importe total de los arrendamientos supera el máximo admitido",
     "Errentamenduen zenbateko osoak onartutako gehienekoa gainditzen du"],
    ["994", "GRV", "Hay declarantes repetidos en la presentación",
     "Aurkezpenean aitortzaile errepikatuak daude"],
    ["997", "GRV", "Falta el teléfono de la persona de contacto",
     "Harremanetarako pertsonaren telefonoa falta da"],
    ["998", "GRV", "La persona de contacto de una entidad no puede ser la propia entidad",
     "Erakunde baten harremanetarako pertsona ezin da erakundea bera izan"],
    ["1000", "GRV", "Un importe del declarante supera el máximo admitido",
     "Aitortzailearen zenbateko batek onartutako gehienekoa gainditzen du"],
    ["1001", "GRV", "Un importe supera el máximo admitido",
     "Zenbateko batek onartutako gehienekoa gainditzen du"],
]

# --------------------------------------------------------- description lists
MESES = [(1, "ENERO"), (2, "FEBRERO"), (3, "MARZO"), (4, "ABRIL"), (5, "MAYO"), (6, "JUNIO"),
         (7, "JULIO"), (8, "AGOSTO"), (9, "SEPTIEMBRE"), (10, "OCTUBRE"), (11, "NOVIEMBRE"),
         (12, "DICIEMBRE")]

PROVINCIAS = [
    (1, "ARABA/ÁLAVA"), (2, "ALBACETE"), (3, "ALICANTE/ALACANT"), (4, "ALMERÍA"), (5, "ÁVILA"),
    (6, "BADAJOZ"), (7, "ILLES BALEARS"), (8, "BARCELONA"), (9, "BURGOS"), (10, "CÁCERES"),
    (11, "CÁDIZ"), (12, "CASTELLÓN/CASTELLÓ"), (13, "CIUDAD REAL"), (14, "CÓRDOBA"), (15, "A CORUÑA"),
    (16, "CUENCA"), (17, "GIRONA"), (18, "GRANADA"), (19, "GUADALAJARA"), (20, "GIPUZKOA"),
    (21, "HUELVA"), (22, "HUESCA"), (23, "JAÉN"), (24, "LEÓN"), (25, "LLEIDA"), (26, "LA RIOJA"),
    (27, "LUGO"), (28, "MADRID"), (29, "MÁLAGA"), (30, "MURCIA"), (31, "NAVARRA"), (32, "OURENSE"),
    (33, "ASTURIAS"), (34, "PALENCIA"), (35, "LAS PALMAS"), (36, "PONTEVEDRA"), (37, "SALAMANCA"),
    (38, "SANTA CRUZ DE TENERIFE"), (39, "CANTABRIA"), (40, "SEGOVIA"), (41, "SEVILLA"), (42, "SORIA"),
    (43, "TARRAGONA"), (44, "TERUEL"), (45, "TOLEDO"), (46, "VALENCIA/VALÈNCIA"), (47, "VALLADOLID"),
    (48, "BIZKAIA"), (49, "ZAMORA"), (50, "ZARAGOZA"), (51, "CEUTA"), (52, "MELILLA"),
]

# Operation keys of the form; the rules search the codes 1 to 1000 for the key letter.
CLAVES = [(1, "A"), (2, "B"), (3, "C"), (4, "D"), (5, "E")]

# ---------------------------------------------------------- data dictionary
# Each object lists its properties in order. Output positions are given by
# ranges (`first`, then one more for each property) and are unique in the
# whole dictionary; box numbers (`box`) are below 10. A property that a data
# record carries takes its NUM from the field's width and its TAG from the
# record; the others give `num` here. `neg=True` marks an amount that admits
# negative values (ADMITE_NEG): the fields that carry it are of type NS, and
# only such fields are.


def S(name, es, eu, **kw):
    return dict(name=name, mem="STR", dato="TEXTO", es=es, eu=eu, **kw)


def M(name, es, eu, **kw):
    return dict(name=name, mem="STR", dato="MARCA", es=es, eu=eu, **kw)


def L(name, es, eu, dato="ENTERO", **kw):
    return dict(name=name, mem="LNG", dato=dato, es=es, eu=eu, **kw)


def C(name, es, eu, **kw):
    return dict(name=name, mem="CUR", dato="IMPORTE", es=es, eu=eu, **kw)


EJERCICIO = ("Ejercicio", "Ekitaldia")
NOMBRE = ("Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena")
SIGLAS = ("Tipo de vía pública", "Bide publikoaren mota")
VIA = ("Nombre de la vía pública", "Bide publikoaren izena")
NUM = ("Número", "Zenbakia")
ESC = ("Escalera", "Eskailera")
PISO = ("Piso", "Solairua")
MANO = ("Puerta", "Atea")
MUNICIPIO = ("Municipio", "Udalerria")
COD_PRO = ("Código de provincia", "Probintziaren kodea")
NOM_PRO = ("Provincia", "Probintzia")
NOM_CON = ("Persona de contacto", "Harremanetarako pertsona")
TFNO_CON = ("Teléfono de contacto", "Harremanetarako telefonoa")
REF_DEC = ("Referencia", "Erreferentzia")
MONEDA = ("Moneda", "Moneta")
IDIOMA = ("Idioma", "Hizkuntza")
E_MAIL = ("Correo electrónico", "Helbide elektronikoa")
NOM_REP = ("Nombre del representante legal", "Legezko ordezkariaren izena")
CARGO_REP = ("Cargo del representante legal", "Legezko ordezkariaren kargua")
CARGO = ("Cargo del firmante", "Sinatzailearen kargua")
LOCALIDAD = ("Lugar de la firma", "Sinaduraren lekua")
DIA = ("Día de la firma", "Sinaduraren eguna")
MES = ("Mes de la firma", "Sinaduraren hilabetea")
ANO = ("Año de la firma", "Sinaduraren urtea")
SELLO = ("Sello digital", "Zigilu digitala")
NIF_PRE = ("NIF del presentador", "Aurkezlearen IFZ")
NIF_DECTE = ("NIF del declarante", "Aitortzailearen IFZ")
NIF_DECDO = ("NIF del declarado", "Aitortuaren IFZ")
NIF_REP = ("NIF del representante legal", "Legezko ordezkariaren IFZ")
NOM_DECDO = ("Apellidos y nombre o razón social del declarado", "Aitortuaren abizenak eta izena edo sozietatearen izena")
EJ_ADMON = ("Ejemplar para la Administración", "Administrazioarentzako alea")
EJ_INTERESADO = ("Ejemplar para el interesado", "Interesdunarentzako alea")
FIRMA = ("Firmante", "Sinatzailea")
FECHA = ("Lugar y fecha de la firma", "Sinaduraren lekua eta data")
DOMICILIO = ("Domicilio", "Helbidea")
VERSION = ("Versión del programa", "Programaren bertsioa")
IMP_OP = ("Importe de las operaciones", "Eragiketen zenbatekoa")
TOT_DECDOS = ("Número total de declarados", "Aitortuen guztizko kopurua")


def pair(t):
    return {"es": t[0], "eu": t[1]}


def S2(name, t, **kw):
    return S(name, t[0], t[1], **kw)


def L2(name, t, **kw):
    return L(name, t[0], t[1], **kw)


# Barcode images the barcode page takes at a time, eight a sheet (some 7,000
# declared-party records); a declaration with more has the page printed
# again with the next ones.
PDF_BMP_IMAGES = 999

OBJECTS = [
    dict(name="PRESENTADOR", first=10, props=[
        L2("EJERCICIO", EJERCICIO, req=True),
        S2("NIF_PRE", NIF_PRE, req=True),
        S2("NOM", NOMBRE, req=True),
        S2("SIGLAS", SIGLAS),
        S2("VIA", VIA),
        L2("NUM", NUM),
        S2("ESC", ESC),
        S2("PISO", PISO),
        S2("MANO", MANO),
        S2("MUNICIPIO", MUNICIPIO),
        L("COD_POS", "Código postal", "Posta-kodea", dato="CODIGO"),
        L2("COD_PRO", COD_PRO, dato="CODIGO"),
        S2("NOM_CON", NOM_CON),
        L2("TFNO_CON", TFNO_CON),
        L("TOT_DECTES", "Número total de declarantes", "Aitortzaileen guztizko kopurua"),
        L2("TOT_DECDOS", TOT_DECDOS),
        S2("NOM_PRO", NOM_PRO, num=30),
        S2("SELLO", SELLO, num=13),
    ]),
    dict(name="PRESENTADOR_AUX", first=40, props=[
        S2("NIF_PRE", NIF_PRE, req=True),
        S2("REF_DEC", REF_DEC),
        S2("MONEDA", MONEDA),
        S2("IDIOMA", IDIOMA),
        S("LETRA", "Letra", "Letra"),
        S2("E_MAIL", E_MAIL),
        S2("NOM_REP", NOM_REP),
        S2("CARGO_REP", CARGO_REP),
        S2("CARGO", CARGO),
        S("CARGO_PRE", "Cargo del presentador (presentación por Internet)", "Aurkezlearen kargua (Interneteko aurkezpena)"),
        S2("LOCALIDAD", LOCALIDAD),
        L2("DIA", DIA),
        S2("MES", MES),
        L2("ANO", ANO),
    ]),
    dict(name="PRESENTADOR_OT", first=60, props=[
        M("EJ_ADMON", *EJ_ADMON, num=1),
        M("EJ_INTERESADO", *EJ_INTERESADO, num=1),
        M("PRESENTADOR", "Hoja del presentador", "Aurkezlearen orria", num=1),
        M("DECLARANTE", "Hoja del declarante", "Aitortzailearen orria", num=1),
        S2("FIRMA", FIRMA, num=40),
        S2("CARGO", CARGO, num=30),
        S2("FECHA", FECHA, num=60),
        S2("DOMICILIO", DOMICILIO, num=40),
        S2("VERSION", VERSION, num=20),
    ]),
    dict(name="DECLARANTE", first=100, props=[
        L("MODELO", "Modelo", "Eredua", dato="CODIGO", req=True),
        L2("EJERCICIO", EJERCICIO, req=True),
        S2("NIF_DECTE", NIF_DECTE, req=True),
        S2("NOM", NOMBRE, req=True),
        S2("NOM_CON", NOM_CON),
        L2("TFNO_CON", TFNO_CON),
        L2("TOT_DECDOS", TOT_DECDOS),
        C("TOT_IMP_OP_DEC", "Importe total de las operaciones", "Eragiketen zenbateko osoa", box=2),
        L("NUM_INMU", "Número total de inmuebles", "Higiezinen guztizko kopurua"),
        C("TOT_IMP_OP_ARR", "Importe total de los arrendamientos de locales de negocio",
          "Negozio-lokalen errentamenduen zenbateko osoa", box=4),
        M("COMPLEMENTARIA", "Declaración complementaria", "Aitorpen osagarria"),
        M("SUSTITUTIVA", "Declaración sustitutiva", "Ordezko aitorpena"),
        S2("SELLO", SELLO, num=13),
    ]),
    dict(name="DECLARANTE_AUX", first=130, props=[
        S2("NIF_DECTE", NIF_DECTE, req=True),
        S2("REF_DEC", REF_DEC),
        S2("MONEDA", MONEDA),
        S2("IDIOMA", IDIOMA),
        S2("SIGLAS", SIGLAS),
        S2("VIA", VIA),
        S2("NUM", NUM),
        S("LET", "Letra", "Letra"),
        S2("ESC", ESC),
        S2("PISO", PISO),
        S2("MANO", MANO),
        S2("MUNICIPIO", MUNICIPIO),
        S2("COD_PRO", COD_PRO),
        S("NUM_POS", "Código postal sin la provincia", "Posta-kodea probintziarik gabe"),
        S2("NOM_PRO", NOM_PRO),
        S2("E_MAIL", E_MAIL),
        S2("NOM_REP", NOM_REP),
        S2("CARGO_REP", CARGO_REP),
        S2("CARGO", CARGO),
        S("CARGO_DEC", "Cargo del declarante (presentación por Internet)", "Aitortzailearen kargua (Interneteko aurkezpena)"),
        S2("LOCALIDAD", LOCALIDAD),
        L2("DIA", DIA),
        S2("MES", MES),
        L2("ANO", ANO),
    ]),
    dict(name="DECLARANTE_OT", first=170, props=[
        M("COMPLEMENTARIA", "Declaración complementaria", "Aitorpen osagarria", num=1),
        M("SUSTITUTIVA", "Declaración sustitutiva", "Ordezko aitorpena", num=1),
        S2("FIRMA", FIRMA, num=40),
        S2("CARGO", CARGO, num=30),
        S2("DOMICILIO", DOMICILIO, num=40),
        S2("VERSION", VERSION, num=20),
        M("EJ_ADMON", *EJ_ADMON, num=1),
        M("EJ_INTERESADO", *EJ_INTERESADO, num=1),
        S2("FECHA", FECHA, num=60),
        M("DECTE_COLECT", "Declarante en presentación colectiva", "Aurkezpen kolektiboko aitortzailea", num=1),
        M("INDIVIDUAL", "Presentación individual", "Banakako aurkezpena", num=1),
        M("DECTE_FIRMA", "Firma del declarante", "Aitortzailearen sinadura", num=1),
        S("COD_POS", "Código postal", "Posta-kodea", num=5),
    ]),
    # The paths of a declaration's barcode images, PDF_BMP_01 on; the
    # barcode page takes them from consecutive positions, K_1001 on.
    dict(name="PDF347", first=1001, props=[
        S(f"PDF_BMP_{i:02d}", f"Imagen {i} del código de barras", f"Barra-kodearen {i}. irudia", num=255)
        for i in range(1, PDF_BMP_IMAGES + 1)
    ]),
    dict(name="OTROS", first=200, props=[
        S("ORIGEN_FIC", "Origen del fichero", "Fitxategiaren jatorria"),
        S("SOPORTE", "Soporte", "Euskarria"),
        S2("SELLO", SELLO),
    ]),
    dict(name="OTROS_ETIQ", first=210, props=[
        L("TOT_REG", "Número de registros", "Erregistro kopurua", num=9),
        S2("SELLO", SELLO, num=13),
        S("CALLE", "Domicilio", "Helbidea", num=25),
        S("DISCO_DE_DISCOS", "Disco", "Diskoa", num=11),
    ]),
    dict(name="DECLARADO", first=300, props=[
        L2("EJERCICIO", EJERCICIO),
        S2("NIF_DECTE", NIF_DECTE, req=True),
        S2("NIF_DECDO", NIF_DECDO),
        S2("NIF_REP", NIF_REP),
        S2("NOM_DECDO", NOM_DECDO, req=True),
        L("COD_PAIS_PRO", "Código de provincia o país", "Probintziaren edo herrialdearen kodea", dato="CODIGO"),
        S("CLAVE", "Clave de operación", "Eragiketaren gakoa", req=True),
        C("IMP_OP", *IMP_OP, box=6, neg=True),
        M("OP_SEGU", "Operación de seguro", "Aseguru-eragiketa"),
        M("ARR_LOCAL", "Arrendamiento de local de negocio", "Negozio-lokalaren errentamendua"),
    ]),
    dict(name="ARRENDAMIENTO", first=320, props=[
        L2("EJERCICIO", EJERCICIO),
        S2("NIF_DECTE", NIF_DECTE, req=True),
        S("NIF_DECDO", "NIF del arrendador", "Errentatzailearen IFZ"),
        S2("NIF_REP", NIF_REP),
        S("NOM_DECDO", "Apellidos y nombre o razón social del arrendador",
          "Errentatzailearen abizenak eta izena edo sozietatearen izena", req=True),
        L("COD_PRO", "Código de provincia del inmueble", "Higiezinaren probintziaren kodea", dato="CODIGO"),
        C("IMP_OP", "Importe del arrendamiento", "Errentamenduaren zenbatekoa", box=8, neg=True),
    ]),
    dict(name="INTERNET", first=400, props=[
        S("XML_IDENTIFICADOR", "Tipo de presentador", "Aurkezle mota", num=30),
        S("DESCTIPODECL_INTER", "Tipo de declaración", "Aitorpen mota", num=30),
        L("XML_EJERCICIO", "Ejercicio", "Ekitaldia", num=4),
        S("XML_NIF", "NIF", "IFZ", num=9),
        S("XML_NOM", "Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena", num=40),
        S("XML_NIF_HOJA", "NIF de la hoja", "Orriaren IFZ", num=9),
        S("XML_NOM_HOJA", "Nombre de la hoja", "Orriaren izena", num=40),
        S("XML_DIS", "Distintivo", "Bereizgarria", num=10),
        S("XML_VIA", "Vía pública", "Bide publikoa", num=33),
        S("XML_NUMERO", "Número", "Zenbakia", num=7),
        S("XML_ELEMS", "Escalera, piso y puerta", "Eskailera, solairua eta atea", num=8),
        S("XML_MUNI", "Municipio", "Udalerria", num=30),
        S("XML_CP", "Código postal", "Posta-kodea", num=5),
        S("XML_PROV", "Provincia", "Probintzia", num=30),
        S("XML_NOM_CON", "Persona de contacto", "Harremanetarako pertsona", num=40),
        S("XML_EMAIL_CON", "Correo electrónico de contacto", "Harremanetarako helbide elektronikoa", num=50),
        S("XML_TFNO_CON", "Teléfono de contacto", "Harremanetarako telefonoa", num=9),
        S("XML_FIRMA", "Firmante", "Sinatzailea", num=40),
        S("XML_CARGO", "Cargo del firmante", "Sinatzailearen kargua", num=30),
        M("XML_PRESIND", "Presentación individual", "Banakako aurkezpena", num=1),
        M("XML_PRESPRESENT", "Presentador", "Aurkezlea", num=1),
        M("XML_PRESRET", "Declarante en presentación colectiva", "Aurkezpen kolektiboko aitortzailea", num=1),
        S("XML_TELEFONO", "Teléfono del declarante", "Aitortzailearen telefonoa", num=9),
        L("XML_NUM005", "Número de declarantes", "Aitortzaile kopurua", num=9),
        L("XML_NUM006", "Número de declarados", "Aitortu kopurua", num=9),
        M("XML_MARCAD", "Hoja de declarante", "Aitortzailearen orria", num=1),
        M("XML_MARCAP", "Hoja de presentador", "Aurkezlearen orria", num=1),
        M("XML_COMPLEMENTARIA", "Declaración complementaria", "Aitorpen osagarria", num=1),
        M("XML_SUSTITUTIVA", "Declaración sustitutiva", "Ordezko aitorpena", num=1),
        L("XML_NUM001", "Número total de declarados", "Aitortuen guztizko kopurua", num=9),
        C("XML_PART002", "Importe total de las operaciones", "Eragiketen zenbateko osoa", num=15),
        L("XML_NUM003", "Número total de inmuebles", "Higiezinen guztizko kopurua", num=9),
        C("XML_PART004", "Importe total de los arrendamientos", "Errentamenduen zenbateko osoa", num=15),
        L("XML_TOTAL_DECTES", "Total de declarantes", "Aitortzaileak guztira", num=9),
        L("XML_TOTAL_DECDOS", "Total de declarados", "Aitortuak guztira", num=9),
        S("XML_FIC_NOM", "Fichero", "Fitxategia", num=254),
        S("XML_NOM_FIC_AJUSTADO", "Fichero", "Fitxategia", num=60),
        S("XML_FIC_FECHA", "Fecha del fichero", "Fitxategiaren data", num=10),
        S("XML_FIC_TAM", "Tamaño del fichero en bytes", "Fitxategiaren tamaina bytetan", num=11),
        S2("VERSION", VERSION, num=20),
    ]),
]


# ------------------------------------------------------------ record layouts
def F(name, width, typ, objects, desc, const=""):
    return dict(name=name, width=width, type=typ, objects=objects, desc=desc, const=const)


def K(name, width, typ, ref, const=""):
    """A barcode field: its value is the file text of property ref = (object,
    property) under its output position, or with "box" its box amount."""
    return dict(name=name, width=width, type=typ, objects=[], desc="", const=const, ref=ref)


def E(name, width, typ, desc, const=""):
    return dict(name=name, width=width, type=typ, objects=[], desc=desc, const=const)


P, PA = ["PRESENTADOR"], ["PRESENTADOR_AUX"]
D, DA = ["DECLARANTE"], ["DECLARANTE_AUX"]
DD, AR, OT = ["DECLARADO"], ["ARRENDAMIENTO"], ["OTROS"]
SET_BY_PROGRAM = "set by the program: leave blank"

RECORDS_DATA = [
    dict(name="0", length=250, selector=["TIPO_REG"], desc="presenter", fields=[
        F("TIPO_REG", 1, "N", [], "record type", const="0"),
        F("EJERCICIO", 4, "NB", P, "fiscal year, 2003"),
        F("NIF_PRE", 9, "A", P, "presenter's tax identifier"),
        F("NOM", 40, "A", P, "surnames and name, or company name"),
        F("SIGLAS", 2, "A", P, "kind of street (CL, AV...)"),
        F("VIA", 30, "A", P, "street"),
        F("NUM", 5, "NB", P, "number"),
        F("ESC", 2, "A", P, "staircase"),
        F("PISO", 2, "A", P, "floor"),
        F("MANO", 2, "A", P, "door"),
        F("MUNICIPIO", 30, "A", P, "municipality"),
        F("COD_POS", 5, "NB", P, "postal code"),
        F("COD_PRO", 2, "NB", P, "province code (PROVINCIAS.TXT)"),
        F("NOM_CON", 40, "A", P, "contact person: surname and name"),
        F("TFNO_CON", 9, "NB", P, "contact telephone"),
        F("TOT_DECTES", 9, "NB", P, "number of declarations (declarant lines) of the presentation"),
        F("TOT_DECDOS", 9, "NB", P, "number of declared-party and lease lines of the presentation"),
        F("ORIGEN_FIC", 1, "A", [], SET_BY_PROGRAM),
        F("SOPORTE", 1, "A", [], SET_BY_PROGRAM),
        F("SELLO", 13, "A", [], SET_BY_PROGRAM),
    ]),
    dict(name="6", length=560, selector=["TIPO_REG"], desc="presenter's additional record", fields=[
        F("TIPO_REG", 1, "N", [], "record type", const="6"),
        F("NIF_PRE", 9, "A", PA, "presenter's tax identifier, as in record 0"),
        F("REF_DEC", 13, "A", PA, "reference of the presentation"),
        F("MONEDA", 1, "A", PA, "currency: E (euros)"),
        F("IDIOMA", 1, "A", PA, "language: C Spanish, E Basque"),
        F("LETRA", 2, "A", PA, "letter of the address"),
        F("E_MAIL", 50, "A", PA, "contact e-mail"),
        F("NOM_REP", 40, "A", PA, "legal representative: surnames and name"),
        F("CARGO_REP", 30, "A", PA, "legal representative's position"),
        F("CARGO", 30, "A", PA, "signer's position when there is no representative (printed forms)"),
        F("CARGO_PRE", 30, "A", PA, "the same position, for the electronic-filing file: write the same text as CARGO"),
        F("LOCALIDAD", 30, "A", PA, "place of signature"),
        F("DIA", 2, "NB", PA, "day of signature"),
        F("MES", 10, "A", PA, "month of signature, by name (MESES.TXT)"),
        F("ANO", 4, "NB", PA, "year of signature"),
    ]),
    dict(name="1", length=250, selector=["TIPO_REG"], desc="declarant", fields=[
        F("TIPO_REG", 1, "N", [], "record type", const="1"),
        F("MODELO", 3, "NB", D, "form number", const="347"),
        F("EJERCICIO", 4, "NB", D, "fiscal year, 2003"),
        F("NIF_DECTE", 9, "A", D, "declarant's tax identifier"),
        F("NOM", 40, "A", D, "surnames and name, or company name"),
        F("NOM_CON", 40, "A", D, "contact person: surname and name"),
        F("TFNO_CON", 9, "NB", D, "contact telephone"),
        F("TOT_DECDOS", 9, "NB", D, "number of declared-party lines of the declaration"),
        F("TOT_IMP_OP_DEC", 15, "NB", D, "sum of their amounts, in cents"),
        F("NUM_INMU", 9, "NB", D, "number of lease lines of the declaration"),
        F("TOT_IMP_OP_ARR", 15, "NB", D, "sum of their amounts, in cents"),
        F("COMPLEMENTARIA", 1, "A", D, "complementary declaration: C or X, else blank"),
        F("SUSTITUTIVA", 1, "A", D, "substitute declaration: S or X, else blank"),
        F("ORIGEN_FIC", 1, "A", OT, SET_BY_PROGRAM),
        F("SOPORTE", 1, "A", OT, SET_BY_PROGRAM),
        F("SELLO", 13, "A", OT, SET_BY_PROGRAM),
    ]),
    dict(name="8", length=560, selector=["TIPO_REG"], desc="declarant's additional record", fields=[
        F("TIPO_REG", 1, "N", [], "record type", const="8"),
        F("NIF_DECTE", 9, "A", DA, "declarant's tax identifier, as in record 1"),
        F("REF_DEC", 13, "A", DA, "reference of the declaration"),
        F("MONEDA", 1, "A", DA, "currency: E (euros)"),
        F("IDIOMA", 1, "A", DA, "language: C Spanish, E Basque"),
        F("SIGLAS", 2, "A", DA, "kind of street (CL, AV...)"),
        F("VIA", 30, "A", DA, "street"),
        F("NUM", 5, "A", DA, "number"),
        F("LET", 2, "A", DA, "letter"),
        F("ESC", 2, "A", DA, "staircase"),
        F("PISO", 2, "A", DA, "floor"),
        F("MANO", 2, "A", DA, "door"),
        F("MUNICIPIO", 30, "A", DA, "municipality"),
        F("COD_PRO", 2, "A", DA, "province code (PROVINCIAS.TXT), the first two digits of the postal code"),
        F("NUM_POS", 3, "A", DA, "the last three digits of the postal code"),
        F("NOM_PRO", 30, "A", DA, "province"),
        F("E_MAIL", 50, "A", DA, "contact e-mail"),
        F("NOM_REP", 40, "A", DA, "legal representative: surnames and name"),
        F("CARGO_REP", 30, "A", DA, "legal representative's position"),
        F("CARGO", 30, "A", DA, "signer's position when there is no representative (printed forms)"),
        F("CARGO_DEC", 30, "A", DA, "the same position, for the electronic-filing file: write the same text as CARGO"),
        F("LOCALIDAD", 30, "A", DA, "place of signature"),
        F("DIA", 2, "NB", DA, "day of signature"),
        F("MES", 10, "A", DA, "month of signature, by name (MESES.TXT)"),
        F("ANO", 4, "NB", DA, "year of signature"),
    ]),
    dict(name="2", length=250, selector=["TIPO_REG", "TIPO_HOJA"], desc="declared party", fields=[
        F("TIPO_REG", 1, "N", [], "record type", const="2"),
        F("TIPO_HOJA", 1, "A", [], "sheet: a declared party", const="D"),
        F("EJERCICIO", 4, "NB", DD, "fiscal year, 2003"),
        F("NIF_DECTE", 9, "A", DD, "declarant's tax identifier, as in record 1"),
        F("NIF_DECDO", 9, "A", DD, "declared party's tax identifier"),
        F("NIF_REP", 9, "A", DD, "its legal representative's identifier, when the party has none"),
        F("NOM_DECDO", 40, "A", DD, "surnames and name, or company name"),
        F("COD_PAIS_PRO", 5, "NB", DD, "province code followed by 000; abroad, 99 followed by the country code (PAISES.TXT, ISO 3166-1 numeric: 99724, Spain, is not abroad)"),
        F("CLAVE", 1, "A", DD, "operation key (CLAVES.TXT)"),
        F("IMP_OP", 15, "NS", DD, "amount of the operations, in cents; a negative one with \"-\" in front"),
        F("OP_SEGU", 1, "A", DD, "insurance operation: X, else blank"),
        F("ARR_LOCAL", 1, "A", DD, "lease of business premises (key B): X, else blank"),
    ]),
    dict(name="3", length=250, selector=["TIPO_REG"], desc="leased business premises (a sheet other than D)", fields=[
        F("TIPO_REG", 1, "N", [], "record type", const="2"),
        F("TIPO_HOJA", 1, "A", [], "sheet: any character but D, for example I"),
        F("EJERCICIO", 4, "NB", AR, "fiscal year, 2003"),
        F("NIF_DECTE", 9, "A", AR, "declarant's tax identifier, as in record 1"),
        F("NIF_DECDO", 9, "A", AR, "landlord's identifier, as in its declared-party line"),
        F("NIF_REP", 9, "A", AR, "its representative's identifier, as in that line"),
        F("NOM_DECDO", 40, "A", AR, "landlord's name, as in that line"),
        F("IMP_OP", 15, "NS", AR, "amount of the lease, in cents; a negative one with \"-\" in front"),
        F("COD_PRO", 2, "NB", AR, "province code of the premises"),
    ]),
]

RECORDS_BARCODE = [
    dict(name="1", desc="barcode record of a declarant line", fields=[
        K("TIPO_REG", 1, "N", None, const="1"),
        K("MODELO", 3, "NB", ("DECLARANTE", "MODELO")),
        K("EJERCICIO", 4, "NB", ("DECLARANTE", "EJERCICIO")),
        K("NIF_DECTE", 9, "A", ("DECLARANTE", "NIF_DECTE")),
        K("NOM", 40, "A", ("DECLARANTE", "NOM")),
        K("NOM_CON", 40, "A", ("DECLARANTE", "NOM_CON")),
        K("TFNO_CON", 9, "NB", ("DECLARANTE", "TFNO_CON")),
        K("TOT_DECDOS", 9, "NB", ("DECLARANTE", "TOT_DECDOS")),
        K("TOT_IMP_OP_DEC", 15, "NB", ("DECLARANTE", "TOT_IMP_OP_DEC", "box")),
        K("NUM_INMU", 9, "NB", ("DECLARANTE", "NUM_INMU")),
        K("TOT_IMP_OP_ARR", 15, "NB", ("DECLARANTE", "TOT_IMP_OP_ARR", "box")),
        K("COMPLEMENTARIA", 1, "A", ("DECLARANTE", "COMPLEMENTARIA")),
        K("SUSTITUTIVA", 1, "A", ("DECLARANTE", "SUSTITUTIVA")),
        K("ORIGEN_FIC", 1, "A", ("OTROS", "ORIGEN_FIC")),
        K("SOPORTE", 1, "A", ("OTROS", "SOPORTE")),
        K("SELLO", 13, "A", ("OTROS", "SELLO")),
        K("NIF_PRE", 9, "A", ("PRESENTADOR", "NIF_PRE")),
        K("NOM_PRE", 40, "A", ("PRESENTADOR", "NOM")),
        K("NOM_CON_PRE", 40, "A", ("PRESENTADOR", "NOM_CON")),
        K("TFNO_CON_PRE", 9, "NB", ("PRESENTADOR", "TFNO_CON")),
    ]),
    dict(name="2", desc="barcode record of a declared-party line", fields=[
        K("TIPO_REG", 1, "N", None, const="2"),
        K("EJERCICIO", 4, "NB", ("DECLARADO", "EJERCICIO")),
        K("NIF_DECTE", 9, "A", ("DECLARADO", "NIF_DECTE")),
        K("NIF_DECDO", 9, "A", ("DECLARADO", "NIF_DECDO")),
        K("NIF_REP", 9, "A", ("DECLARADO", "NIF_REP")),
        K("NOM_DECDO", 40, "A", ("DECLARADO", "NOM_DECDO")),
        K("COD_PAIS_PRO", 5, "NB", ("DECLARADO", "COD_PAIS_PRO")),
        K("CLAVE", 1, "A", ("DECLARADO", "CLAVE")),
        K("IMP_OP", 15, "NS", ("DECLARADO", "IMP_OP", "box")),
        K("OP_SEGU", 1, "A", ("DECLARADO", "OP_SEGU")),
        K("ARR_LOCAL", 1, "A", ("DECLARADO", "ARR_LOCAL")),
    ]),
    dict(name="3", desc="barcode record of a lease line", fields=[
        K("TIPO_REG", 1, "N", None, const="3"),
        K("EJERCICIO", 4, "NB", ("ARRENDAMIENTO", "EJERCICIO")),
        K("NIF_DECTE", 9, "A", ("ARRENDAMIENTO", "NIF_DECTE")),
        K("NIF_DECDO", 9, "A", ("ARRENDAMIENTO", "NIF_DECDO")),
        K("NIF_REP", 9, "A", ("ARRENDAMIENTO", "NIF_REP")),
        K("NOM_DECDO", 40, "A", ("ARRENDAMIENTO", "NOM_DECDO")),
        K("COD_PRO", 2, "NB", ("ARRENDAMIENTO", "COD_PRO")),
        K("IMP_OP", 15, "NS", ("ARRENDAMIENTO", "IMP_OP", "box")),
    ]),
]

RECORD_ERROR = dict(name="ERROR", length=135, desc="line of the error file", fields=[
    E("CORRELATIVO", 6, "NS", "declaration number: 0 for the presentation, 1, 2... for a declaration; "
      "a negative one with \"-\" in front; asterisks for one that the field cannot hold"),
    E("SEP1", 1, "A", "blank", const=" "),
    E("REFERENCIA", 13, "A", "reference of the presentation or the declaration, when the entry has one"),
    E("SEP2", 1, "A", "blank", const=" "),
    E("CODIGO", 4, "A", "message code; 000 on further lines of the same entry"),
    E("SEP3", 1, "A", "blank", const=" "),
    E("TIPO", 5, "A", "group: GRV, AVI or MEN; ----- on further lines"),
    E("SEP4", 1, "A", "blank", const=" "),
    E("DESCRIPCION_ERROR", 103, "A", "the description, or its next piece"),
])
