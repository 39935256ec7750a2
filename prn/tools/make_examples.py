#!/usr/bin/env python3
"""Writes the example presentations of examples/: for each one a parameter
file PARAMETROS.INI and a data file DATOS.TXT laid out by the records of
definitions.py, so that the examples follow the layout of F_ENT.TXT.

    python3 prn/tools/make_examples.py           # rewrite examples/*/
    python3 prn/tools/make_examples.py --check   # fail when a file differs

Paths in the parameter files are relative to the example's folder.
"""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tables

from definitions import RECORDS_DATA
from make_prn import ROOT, placed, write_files

EXAMPLES = os.path.join(ROOT, "examples")
RECORDS = {r["name"]: r for r in RECORDS_DATA}
LEASE_SHEET = "I"


# ------------------------------------------------------------ identifiers

def nif(number):
    """A natural person's identifier: eight digits and the control letter."""
    return f"{number:08d}" + "TRWAGMYFPDXBNJZSQVHLCKE"[number % 23]


def cif(letter, number):
    """An entity's code: the type letter, seven digits and the control
    digit (the control letter for public bodies)."""
    digits = f"{number:07d}"
    total = 0
    for i, ch in enumerate(digits):
        d = int(ch)
        if i % 2 == 0:
            total += (2 * d) // 10 + (2 * d) % 10
        else:
            total += d
    control = (10 - total % 10) % 10
    tail = "JABCDEFGHI"[control] if letter in "PQSNW" else str(control)
    return letter + digits + tail


# ----------------------------------------------------------------- lines

def line(record, **values):
    """A data-file line of the record; fields not given are blank (numbers
    of type N are zeros)."""
    rec = RECORDS[record]
    out = []
    for f in placed(rec):
        name, width, typ = f["name"], f["width"], f["type"]
        value = values.pop(name, None)
        if f.get("const"):
            if value is not None and str(value) != f["const"]:
                raise SystemExit(f"record {record}: {name} is always {f['const']}")
            text = f["const"]
        elif value is None or value == "":
            text = "0" * width if typ == "N" else " " * width
        elif typ in ("N", "NB", "NS"):
            text = str(value)
            if typ == "NS" and text.startswith("-") and text[1:].isdigit():
                text = "-" + text[1:].rjust(width - 1, "0")
            elif not text.isdigit():
                text = text.ljust(width)[:width]  # a deliberate fault: written as it stands
            else:
                text = text.rjust(width, "0")
        else:
            text = str(value).ljust(width)
        if len(text) != width:
            raise SystemExit(f"record {record}: {name} '{value}' does not fit {width} characters")
        out.append(text)
    if values:
        raise SystemExit(f"record {record}: no fields {sorted(values)}")
    text = "".join(out)
    assert len(text) == rec["length"]
    return text


def cents(euros):
    """An amount in euros as the whole cents of the data file."""
    return str(round(euros * 100))


# -------------------------------------------------------------- parties

PRESENTADOR = dict(NIF=cif("B", 4812345), NOM="ASESORIA LURRALDE SL")
DECTE_1 = dict(NIF=cif("A", 4834567), NOM="TALLERES ARRATIA SA", REF="D2003000001")
DECTE_2 = dict(NIF=nif(30554411), NOM="MARTINEZ RUIZ JOSE LUIS", REF="D2003000002")
SUMINISTROS = dict(NIF=cif("B", 4801122), NOM="SUMINISTROS INDUSTRIALES BIZKAIA SL")
GOIKOA = dict(NIF=cif("A", 4805566), NOM="CONSTRUCCIONES GOIKOA SA")
ZEBERIO = dict(NIF=cif("B", 4807788), NOM="ALMACENES ZEBERIO SL")
GARCIA = dict(NIF=nif(16077123), NOM="GARCIA LOPEZ MARIA")
DUPONT = dict(NIF="X0000000T", NOM="DUPONT JEAN")
ORIO = dict(NIF=cif("B", 2003344), NOM="ELECTRICIDAD ORIO SL")
KOSTA = dict(NIF=cif("A", 2009911), NOM="HOTEL KOSTA SA")


def presenter(tot_dectes, tot_decdos, **extra):
    rec0 = dict(EJERCICIO=2003, NIF_PRE=PRESENTADOR["NIF"], NOM=PRESENTADOR["NOM"], SIGLAS="CL",
                VIA="GRAN VIA", NUM=10, PISO="3", MANO="A", MUNICIPIO="BILBAO", COD_POS=48001,
                COD_PRO=48, NOM_CON="ARRIETA GOMEZ MIREN", TFNO_CON=944000000,
                TOT_DECTES=tot_dectes, TOT_DECDOS=tot_decdos)
    rec6 = dict(NIF_PRE=PRESENTADOR["NIF"], REF_DEC="P2003000001", MONEDA="E", IDIOMA="C",
                E_MAIL="LURRALDE@EXAMPLE.COM", NOM_REP="ETXEBARRIA LOPEZ JON", CARGO_REP="ADMINISTRADOR",
                LOCALIDAD="BILBAO", DIA=16, MES="FEBRERO", ANO=2004)
    rec0.update(extra.get("rec0", {}))
    return [line("0", **rec0), line("6", **rec6)]


def declarant(who, parties, leases=(), entity=True, province=("48", "140", "BIZKAIA", "IGORRE"), **extra):
    """The declarant's two lines, its declared-party lines and its lease
    lines; the declared totals are the true ones unless `extra` says
    otherwise."""
    total = sum(round(p[2] * 100) for p in parties)
    leased = sum(round(a * 100) for _, a in leases)
    rec1 = dict(MODELO=347, EJERCICIO=2003, NIF_DECTE=who["NIF"], NOM=who["NOM"],
                NOM_CON="URIARTE SAENZ ANE" if entity else who["NOM"], TFNO_CON=946310000,
                TOT_DECDOS=len(parties), TOT_IMP_OP_DEC=total, NUM_INMU=len(leases),
                TOT_IMP_OP_ARR=leased)
    rec1.update(extra.get("rec1", {}))
    cod_pro, num_pos, nom_pro, town = province
    rec8 = dict(NIF_DECTE=who["NIF"], REF_DEC=who["REF"], MONEDA="E", IDIOMA="C", SIGLAS="CL",
                VIA="NAGUSIA", NUM="5", MUNICIPIO=town, COD_PRO=cod_pro, NUM_POS=num_pos,
                NOM_PRO=nom_pro, LOCALIDAD=town, DIA=10, MES="FEBRERO", ANO=2004)
    if entity:
        rec8.update(NOM_REP="ZUBIZARRETA ORTIZ PEDRO", CARGO_REP="GERENTE")
    lines = [line("1", **rec1), line("8", **rec8)]
    for party, key, euros, *marks in parties:
        lines.append(line("2", TIPO_HOJA="D", EJERCICIO=2003, NIF_DECTE=who["NIF"], NIF_DECDO=party["NIF"],
                          NOM_DECDO=party["NOM"], COD_PAIS_PRO=marks[0] if marks else f"{cod_pro}000",
                          CLAVE=key, IMP_OP=cents(euros), ARR_LOCAL="X" if "lease" in marks else ""))
    for party, euros in leases:
        lines.append(line("3", TIPO_HOJA=LEASE_SHEET, EJERCICIO=2003, NIF_DECTE=who["NIF"],
                          NIF_DECDO=party["NIF"], NOM_DECDO=party["NOM"], IMP_OP=cents(euros), COD_PRO=48))
    return lines


# ------------------------------------------------------------- examples

def ini(data="DATOS.TXT", internet="", **over):
    keys = dict(F_DATOS=data, F_ERRORES="ERRORES.TXT", F_INTERNET=internet, IDIOMA="C", IMPRESORA="",
                TIPO_CARACTERES="ANSI", UNIDAD="DISCO", COP_ADM="1", COP_INT="1", QKA="N")
    keys.update(over)
    return ["[Parametros]"] + [f"{k}={v}" for k, v in keys.items()]


def valid():
    d1 = declarant(DECTE_1, [
        (SUMINISTROS, "A", 12500.00),
        (GOIKOA, "B", 45000.00),
        (ZEBERIO, "B", 18000.00, "48000", "lease"),
        (GARCIA, "C", 850.00),
        (DUPONT, "A", 6000.00, "99250"),
    ], leases=[(ZEBERIO, 10000.00), (ZEBERIO, 8000.00)])
    d2 = declarant(DECTE_2, [
        (ORIO, "A", 4200.00),
        (KOSTA, "B", 9999.99),
        (KOSTA, "B", 2500.00),
    ], entity=False, province=("20", "012", "GIPUZKOA", "ORIO"))
    body = d1 + d2
    sheets = sum(1 for l in body if l[0] == "2")
    return presenter(2, sheets) + body


def totals():
    # One declaration without presenter that declares one party too many
    # and one cent too much.
    parties = [(ORIO, "A", 4200.00), (KOSTA, "B", 9999.99)]
    return declarant(DECTE_2, parties, entity=False, province=("20", "012", "GIPUZKOA", "ORIO"),
                     rec1=dict(TOT_DECDOS=3, TOT_IMP_OP_DEC=1419999 + 1))


def mandatory():
    # The second declared party has no name.
    lines = declarant(DECTE_1, [(SUMINISTROS, "A", 12500.00), (GOIKOA, "B", 45000.00)])
    fields = dict(TIPO_HOJA="D", EJERCICIO=2003, NIF_DECTE=DECTE_1["NIF"], NIF_DECDO=GOIKOA["NIF"],
                  NOM_DECDO="", COD_PAIS_PRO="48000", CLAVE="B", IMP_OP=cents(45000.00))
    lines[3] = line("2", **fields)
    return lines


def leases():
    # The party leases premises for 12,000.00 but its lease lines bring 11,000.00.
    lines = declarant(DECTE_1, [(ZEBERIO, "B", 12000.00, "48000", "lease"), (GOIKOA, "B", 4000.00)],
                      leases=[(ZEBERIO, 5000.00), (ZEBERIO, 6000.00)])
    return lines


def layout():
    # Letters in the amount of a declared party.
    lines = declarant(DECTE_1, [(SUMINISTROS, "A", 12500.00), (GOIKOA, "B", 45000.00)])
    fields = dict(TIPO_HOJA="D", EJERCICIO=2003, NIF_DECTE=DECTE_1["NIF"], NIF_DECDO=GOIKOA["NIF"],
                  NOM_DECDO=GOIKOA["NOM"], COD_PAIS_PRO="48000", CLAVE="B", IMP_OP="45.000,00")
    lines[3] = line("2", **fields)
    return lines


EXAMPLE_SET = {
    "valid": (valid, ini()),
    "filing": (valid, ini(internet="DECLARACION.347")),
    "totals": (totals, ini()),
    "missing-data": (mandatory, ini()),
    "leases": (leases, ini()),
    "layout": (layout, ini()),
    "internet-extension": (valid, ini(internet="DECLARACION.TXT")),
}


def outputs():
    result = {}
    for folder, (data, params) in EXAMPLE_SET.items():
        base = os.path.join(EXAMPLES, folder)
        result[os.path.join(base, "DATOS.TXT")] = "".join(l + "\r\n" for l in data()).encode("cp1252")
        result[os.path.join(base, "PARAMETROS.INI")] = "".join(l + "\r\n" for l in params).encode("cp1252")
    return result


def main():
    return write_files(outputs())


if __name__ == "__main__":
    sys.exit(main())
