#!/usr/bin/env python3
"""Writes the definition files of the program's _PRN folder and the record
tables of docs/records.md from the tables in this script.

    python3 prn/tools/make_prn.py            # rewrite prn/*.TXT and docs/records.md
    python3 prn/tools/make_prn.py --check    # fail when a written file differs

Every file is code page 1252 text with CR LF line ends. The tables here are
the one place where the definitions are edited: the data dictionary, the
record layouts and the documentation of the records all come from the same
rows, so a field of the data file and the property it fills cannot drift
apart. The country list comes from the iso-codes package (ISO 3166-1 numeric
codes with their Spanish names), read only when the script runs.
"""
import argparse
import gettext
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tables

import filing
from definitions import (CLAVES, MESES, MESSAGES, OBJECTS, PARAMS, PROVINCIAS,
                         RECORDS_BARCODE, RECORDS_DATA, RECORD_ERROR)
from pages import page_files

HERE = os.path.dirname(os.path.abspath(__file__))
PRN = os.path.dirname(HERE)
ROOT = os.path.dirname(PRN)


def cp1252(lines):
    text = "".join(line + "\r\n" for line in lines)
    return text.encode("cp1252")


# ---------------------------------------------------------------- dictionary

def dictionary():
    """The rows of OBJ_OBJ.TXT and OBJ_PRO.TXT, and each property's record
    field (or None) for the documentation."""
    data_fields = {}
    for rec in RECORDS_DATA:
        for f in rec["fields"]:
            for obj in f["objects"]:
                data_fields[(obj, f["name"])] = (rec["name"], f)

    objects, props = [], []
    for obj in OBJECTS:
        objects.append(obj["name"])
        pos = obj["first"]
        for order, p in enumerate(obj["props"], start=1):
            field = data_fields.get((obj["name"], p["name"]))
            tag = field[0] if field else ""
            if field:
                width = field[1]["width"]
                if p.get("num") not in (None, width):
                    raise SystemExit(f"{obj['name']}.{p['name']}: NUM {p['num']} differs from its field width {width}")
                num, ext_type, ext_len = width, field[1]["type"], width
            else:
                num, ext_type, ext_len = p["num"], "", 0
            contador = p.get("pos", pos)
            pos = contador + 1 if contador else pos
            dec = 2 if p["dato"] == "IMPORTE" else 0
            # A field that admits a sign and a property that admits negatives
            # go together: the host can write every value the rules accept.
            neg = bool(p.get("neg"))
            if neg and p["mem"] != "CUR":
                raise SystemExit(f"{obj['name']}.{p['name']}: only amounts admit negatives")
            if field and (field[1]["type"] == "NS") != neg:
                raise SystemExit(f"{obj['name']}.{p['name']}: a field of type NS if and only if "
                                 "the property admits negatives")
            row = [
                obj["name"], str(order), p["name"], p["es"], p["eu"], p["mem"],
                "S" if p.get("req") else "N", p.get("default", ""), str(num), tag,
                str(contador), str(p.get("box", 0)), "", p["dato"], str(dec),
                ext_type, str(ext_len), "", "0", "S" if neg else "N", str(p.get("alt", 0)), "",
            ]
            assert len(row) == 22
            for text in row:
                if "|" in text:
                    raise SystemExit(f"'|' inside {obj['name']}.{p['name']}")
            props.append(row)
    # every field of a data record that belongs to an object is a property
    names = {(r[0], r[2]) for r in props}
    for key in data_fields:
        if key not in names:
            raise SystemExit(f"field {key[1]} of {key[0]} has no property")
    return objects, props


# ------------------------------------------------------------------ layouts

def layout_lines(records, title):
    lines = [f"# {title}", "# REGISTRO|name|length|selector|description",
             "# CAMPO|name|start|width|type|form objects|constant|value key|description"]
    for rec in records:
        lines.append("")
        lines.append(f"REGISTRO|{rec['name']}|{rec['length']}|{','.join(rec.get('selector', []))}|{rec['desc']}")
        for f in placed(rec):
            const = f.get("const", "")
            if const and const.strip() != const:
                const = f'"{const}"'
            lines.append("|".join(["CAMPO", f["name"], str(f["start"]), str(f["width"]), f["type"],
                                   ",".join(f["objects"]), const, f.get("key", ""), f["desc"]]))
    return lines


def resolve_barcode(props):
    """Gives each barcode field its value key and description from the
    property it takes, and each barcode record its length."""
    where = {(r[0], r[2]): (int(r[10]), int(r[11])) for r in props}
    negative = {(r[0], r[2]) for r in props if r[19] == "S"}
    for rec in RECORDS_BARCODE:
        for f in rec["fields"]:
            ref = f.get("ref")
            if not ref:
                continue
            if (f["type"] == "NS") != ((ref[0], ref[1]) in negative):
                raise SystemExit(f"barcode field {f['name']}: of type NS if and only if "
                                 f"{ref[0]}.{ref[1]} admits negatives")
            pos, box = where[(ref[0], ref[1])]
            if len(ref) > 2:
                f["key"], f["desc"] = f"K_{box}", f"{ref[0]} {ref[1]} in whole cents (box {box})"
            else:
                f["key"], f["desc"] = f"K_{pos}", f"{ref[0]} {ref[1]}"
            if not (box if len(ref) > 2 else pos):
                raise SystemExit(f"barcode field {f['name']}: {ref} has no key")
        rec.setdefault("length", sum(f["width"] for f in rec["fields"]))


def placed(rec):
    """The record's fields with their start positions, a filler closing it."""
    out, start = [], 1
    for f in rec["fields"]:
        g = dict(f)
        g["start"] = start
        start += f["width"]
        out.append(g)
    if start - 1 > rec["length"]:
        raise SystemExit(f"record {rec['name']} is {start - 1} long, more than {rec['length']}")
    if start - 1 < rec["length"]:
        out.append({"name": "RESERVADO", "start": start, "width": rec["length"] - start + 1, "type": "A",
                    "objects": [], "desc": "reserved: blanks"})
    return out


# -------------------------------------------------------------- description lists

# Spanish names that the package leaves in English or writes otherwise.
COUNTRY_NAMES = {12: "ARGELIA", 96: "BRUNÉI", 384: "COSTA DE MARFIL", 792: "TURQUÍA"}


def countries():
    """PAISES.TXT: the ISO 3166-1 numeric codes, so Spain, the home country,
    is 724. A declared party's COD_PAIS_PRO is "99" and one of these codes
    for a party abroad; the rules hold "99724" not to be abroad
    (clsValidaciones347::kCodigoPaisPropio, kept equal to Spain's code here
    by a test of the rules)."""
    with open("/usr/share/iso-codes/json/iso_3166-1.json", encoding="utf-8") as f:
        entries = json.load(f)["3166-1"]
    es = gettext.translation("iso_3166-1", "/usr/share/locale", ["es"])
    rows = []
    for e in sorted(entries, key=lambda e: int(e["numeric"])):
        code = int(e["numeric"])
        rows.append((code, COUNTRY_NAMES.get(code, es.gettext(e["name"]).upper())))
    return rows


# ------------------------------------------------------------------- records.md

def records_md(objects, props):
    out = [
        "# Records of the data file, the barcode data and the error file",
        "",
        "This page is written by `prn/tools/make_prn.py` from the same tables as the",
        "layout files `F_ENT.TXT`, `F_PDF.TXT` and `F_LOG.TXT` and the data dictionary",
        "`OBJ_PRO.TXT`; edit the tables there, not this page.",
        "",
        "Positions count from 1. Types: `A` text, left-aligned and filled with blanks;",
        "`N` digits only; `NB` digits only, or all blanks (read as 0); `NS` as `NB`, and",
        "a negative value with `-` in place of its first digit (see",
        "[layout-format.md](layout-format.md)). A text longer than its field is cut when",
        "the program writes it. The program folds every",
        "line to upper-case letters without accents (Ñ kept) before it reads it, so",
        "texts may be written in either case, but what the outputs show is upper case.",
        "",
        "## The data file",
        "",
        "A text file of lines, each ended by CR LF (CR or LF alone are accepted), in",
        "code page 1252, or in code page 850 when the parameter TIPO_CARACTERES is",
        "`ASCII`. Blank lines are skipped. The record type is the first character:",
        "",
        "- `0` presenter (250 characters) and `6` its additional record (560), only in a",
        "  collective presentation: the `0` line first and alone, the `6` line right after it;",
        "- `1` declarant (250): opens a declaration; `8` its additional record (560), once,",
        "  after the `1` line;",
        "- `2` sheet (250): with `D` at position 2, a declared party with one operation;",
        "  with any other character there (for example `I`), a business premises leased",
        "  from a party declared before in the same declaration with key `B` and the",
        "  lease mark `X` (the program reads it as record `3`).",
        "",
        "Amounts are whole cents, without decimal point, filled with zeros on the left",
        "(123.45 euros is `000000000012345`). The amounts of the operations (IMP_OP of",
        "records `2` and `3`, fields of type `NS`) may be negative: a `-` stands in front",
        "of the digits (-123.45 euros is `-00000000012345`); a sign in any other amount",
        "is a fault of the line (050). Dates of signature are the day,",
        "the month's name (see `MESES.TXT`) and the year. The fields ORIGEN_FIC, SOPORTE",
        "and SELLO of records `0` and `1` are set by the program: leave them blank.",
        "The column *Objects* names the form objects that the field fills.",
        "",
    ]
    for rec in RECORDS_DATA:
        out += record_table(rec, data=True)
    out += [
        "## Barcode-data records",
        "",
        "One record for each declarant line (`1`), declared-party line (`2`) and",
        "lease line (`3`) of a declaration, built from the values of its form objects",
        "(key `K_` + output position) and from box amounts in whole cents (key `K_` +",
        "box number), folded to host text and written in code page 850.",
        "",
    ]
    for rec in RECORDS_BARCODE:
        out += record_table(rec, data=False)
    out += [
        "## Temporary files of a declaration",
        "",
        "Each declaration keeps two text files in the temporary folder (`$TMPDIR`,",
        "else `/tmp`; mode 0600), lines ended by CR LF, deleted when the presentation",
        "ends or, at the latest, when the declaration is released:",
        "",
        "- the disk copy (name beginning `QKD`): the declarant line (`1`) with",
        "  ORIGEN_FIC (`Y` when the parameter flag QKA is set, else `M`), SOPORTE `D`,",
        "  SELLO (the seal of the run), COMPLEMENTARIA `C` when its value is `C` or",
        "  `X` and SUSTITUTIVA `S` when its value is `S` or `X` (otherwise those two",
        "  fields stay as the line had them), then the declaration's declared-party",
        "  and lease lines in file order. The declarant's additional line (`8`) is not",
        "  copied. The disk file is the presenter line followed by every disk copy.",
        "- the barcode-data file (name beginning `QKP`): one barcode record for each",
        "  line of the disk copy, in the same order; a record that cannot be built is",
        "  an empty line.",
        "",
        "## The error file",
        "",
        "One line per piece of the description of each error entry, code page 1252,",
        "ended by CR LF. A description longer than its field is cut at blanks; the",
        "further lines carry the code `000` and the group `-----`, and repeat the",
        "declaration number and the reference. Groups: `GRV` serious (no outputs are",
        "produced), `AVI` warning, `MEN` information; the texts are those of",
        "`MENSAJES.TXT` in the language of the parameter IDIOMA.",
        "",
    ]
    out += record_table(RECORD_ERROR, data=False)
    out += positions_md(props)
    return out


def record_table(rec, data):
    out = [f"### Record `{rec['name']}`: {rec['desc']} ({rec['length']} characters)", ""]
    if data:
        out.append("| Position | Length | Type | Field | Objects | Content |")
        out.append("|---|---|---|---|---|---|")
    else:
        out.append("| Position | Length | Type | Field | Value | Content |")
        out.append("|---|---|---|---|---|---|")
    for f in placed(rec):
        end = f["start"] + f["width"] - 1
        span = f"{f['start']}" if f["width"] == 1 else f"{f['start']}-{end}"
        if data:
            third = ", ".join(f["objects"])
        else:
            third = f"`{f['key']}`" if f.get("key") else ""
        content = f["desc"]
        if f.get("const"):
            content = f"always `{f['const']}`" if not content else f"{content}: always `{f['const']}`"
        out.append(f"| {span} | {f['width']} | {f['type']} | {f['name']} | {third} | {content} |")
    out.append("")
    return out


def positions_md(props):
    out = [
        "## Output positions and box numbers",
        "",
        "The print definitions and the electronic-filing format take the values of a",
        "form object under `K_` + its output position (print texts, MAC_IMP), the",
        "barcode records under `K_` + output position (file texts) or `K_` + box number",
        "(whole cents). Output positions are unique in the whole dictionary, so any",
        "objects may share one page or record; box numbers are below 10 and output",
        "positions from 10 on, so they never meet. No property has an alternative",
        "position.",
        "",
        "| Object | Property | Memory | Data type | Position | Box |",
        "|---|---|---|---|---|---|",
    ]
    for r in props:
        box = r[11] if r[11] != "0" else ""
        out.append(f"| {r[0]} | {r[2]} | {r[5]} | {r[13]} | {r[10]} | {box} |")
    out.append("")
    return out


# ------------------------------------------------------------------- checks

def check_texts(files):
    for m in MESSAGES:
        if len(m) != 4 or not m[0].isdigit() or m[1] not in ("GRV", "AVI", "MEN"):
            raise SystemExit(f"message {m[:2]}: four fields, a numeric code and a known group")
        for text in m[2:]:
            if not text or text != text.strip() or text.endswith("."):
                raise SystemExit(f"message {m[0]}: a text without blanks at its ends and no full stop")
    keys = [(m[0], m[1]) for m in MESSAGES]
    if len(set(keys)) != len(keys):
        raise SystemExit("a message code and group repeated")
    for name, lines in files.items():
        if name.startswith("F_"):
            continue
        width = {"PAR_ENTRADA.TXT": 9, "OBJ_PRO.TXT": 22, "MENSAJES.TXT": 4, "OBJ_OBJ.TXT": 1}.get(name, 2)
        for line in lines:
            if line.count("|") + 1 != width:
                raise SystemExit(f"{name}: '{line}' has not {width} fields")


# ------------------------------------------------------------------- main

def outputs():
    objects, props = dictionary()
    resolve_barcode(props)
    files = {
        "PAR_ENTRADA.TXT": ["|".join(p) for p in PARAMS],
        "OBJ_OBJ.TXT": objects,
        "OBJ_PRO.TXT": ["|".join(r) for r in props],
        "MENSAJES.TXT": ["|".join(m) for m in MESSAGES],
        "MESES.TXT": [f"{c}|{t}" for c, t in MESES],
        "PROVINCIAS.TXT": [f"{c:02d}|{t}" for c, t in PROVINCIAS],
        "PAISES.TXT": [f"{c:03d}|{t}" for c, t in countries()],
        "CLAVES.TXT": [f"{c}|{t}" for c, t in CLAVES],
        "F_ENT.TXT": layout_lines(RECORDS_DATA, "Records of the data file"),
        "F_PDF.TXT": layout_lines(RECORDS_BARCODE, "Barcode-data records, built by value key"),
        "F_LOG.TXT": layout_lines([RECORD_ERROR], "Line of the error file"),
    }
    check_texts(files)
    result = {os.path.join(PRN, name): cp1252(lines) for name, lines in files.items()}
    md = "\n".join(records_md(objects, props)).encode("utf-8")
    result[os.path.join(ROOT, "docs", "records.md")] = md
    result.update(filing.outputs(props, cp1252, PRN, ROOT))  # F_XML.TXT and its page
    result.update(page_files(props, cp1252))  # DEF_IMP.TXT and the images of _WMF
    return result


def write_files(files):
    """Writes each path's content, or with --check reports the paths whose
    content differs; the exit status of the script."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    stale = []
    for path, content in files.items():
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == content:
            continue
        if args.check:
            stale.append(path)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(content)
    if stale:
        print("out of date:", *stale, sep="\n  ")
        return 1
    return 0


def main():
    return write_files(outputs())


if __name__ == "__main__":
    sys.exit(main())
