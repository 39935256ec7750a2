"""The electronic-filing format F_XML.TXT and its page docs/filing-file.md.

make_prn.py calls outputs() with the rows of the data dictionary: every
element that takes an entry's value names its INTERNET property here, and
its output position is read from the dictionary, so the format and the
dictionary cannot drift apart. The sections, in file order:

- RC, the control header: built-in values only (date, time, digest);
- R0, the presentation header: the values that the presentation passes to
  the generator under K_101, K_102 and K_122;
- RI, the header of each entry, and RP, the data part of each entry: the
  print texts of the entry's INTERNET properties, keyed K_ + position.
"""

OBJECT = "INTERNET"

# Built-in values of the generator.
RC = [
    ("FCREAC", "date of creation, YYYYMMDD"),
    ("HCREAC", "time of creation, HHMMSS"),
    ("HASH", "the digest of the envelope"),
]

# (element, position in the generator's header collection, format, meaning)
R0 = [
    ("MODELO", 101, "NUM", "the form model: 347"),
    ("EJERCICIO", 102, "NUM", "the fiscal year"),
    ("RESERVADO", 122, "STR", "reserved: always empty"),
]

# (element, INTERNET property)
RI = [
    ("NIF", "XML_NIF"),
    ("NOMBRE", "XML_NOM"),
    ("EJERCICIO", "XML_EJERCICIO"),
    ("HOJA_PRESENTADOR", "XML_MARCAP"),
    ("HOJA_DECLARANTE", "XML_MARCAD"),
]

# The data part: the element is the property itself (attribute ID), with
# its marks IMP (printable) and PRC (treatable). Texts for display only are
# not treated; the marks that place a sheet are treated, not printed.
SHOWN, PLACES, BOTH = ("S", "N"), ("N", "S"), ("S", "S")
RP = [
    ("XML_IDENTIFICADOR", SHOWN),
    ("DESCTIPODECL_INTER", SHOWN),
    ("XML_EJERCICIO", BOTH),
    ("XML_NIF_HOJA", SHOWN),
    ("XML_NOM_HOJA", SHOWN),
    ("XML_NIF", BOTH),
    ("XML_DIS", BOTH),
    ("XML_NOM", BOTH),
    ("XML_VIA", BOTH),
    ("XML_NUMERO", BOTH),
    ("XML_ELEMS", BOTH),
    ("XML_MUNI", BOTH),
    ("XML_CP", BOTH),
    ("XML_PROV", BOTH),
    ("XML_NOM_CON", BOTH),
    ("XML_EMAIL_CON", BOTH),
    ("XML_TFNO_CON", BOTH),
    ("XML_TELEFONO", BOTH),
    ("XML_FIRMA", BOTH),
    ("XML_CARGO", BOTH),
    ("XML_PRESIND", PLACES),
    ("XML_PRESPRESENT", PLACES),
    ("XML_PRESRET", PLACES),
    ("XML_MARCAD", PLACES),
    ("XML_MARCAP", PLACES),
    ("XML_COMPLEMENTARIA", BOTH),
    ("XML_SUSTITUTIVA", BOTH),
    ("XML_NUM001", BOTH),
    ("XML_PART002", BOTH),
    ("XML_NUM003", BOTH),
    ("XML_PART004", BOTH),
    ("XML_NUM005", BOTH),
    ("XML_NUM006", BOTH),
    ("XML_TOTAL_DECTES", BOTH),
    ("XML_TOTAL_DECDOS", BOTH),
]

# The format code of the value formatter by memory type. Amounts have none:
# the formatter's CUR reads cents, while the dictionary holds euros.
FORMAT = {"STR": "STR", "LNG": "NUM", "CUR": ""}


def internet_properties(props):
    """INTERNET's properties by name: (description, memory type, length, position)."""
    return {r[2]: (r[3], r[5], int(r[8]), int(r[10])) for r in props if r[0] == OBJECT}


def rows(props):
    """The ten fields of each line of F_XML.TXT, and the rows of the page."""
    internet = internet_properties(props)

    def prop(name):
        if name not in internet or not internet[name][3]:
            raise SystemExit(f"F_XML.TXT: {OBJECT}.{name} has no output position")
        desc, mem, length, pos = internet[name]
        return desc, mem, length, pos

    lines, doc = [], []
    for name, meaning in RC:
        lines.append(["RC", name, "0", "", "", "", "", "", "", "0"])
        doc.append(("RC", name, "built-in", meaning, "", ""))
    for name, pos, fmt, meaning in R0:
        lines.append(["R0", name, str(pos), "", "", "", "", "", fmt, "0"])
        doc.append(("R0", name, f"`K_{pos}`", meaning, "", ""))
    for name, p in RI:
        desc, mem, length, pos = prop(p)
        lines.append(["RI", name, str(pos), "", OBJECT, p, "", "", FORMAT[mem],
                      str(length if mem == "STR" else 0)])
        doc.append(("RI", name, f"`K_{pos}` {p}", desc, "", ""))
    for p, (imp, prc) in RP:
        desc, mem, length, pos = prop(p)
        lines.append(["RP", p, str(pos), "", OBJECT, p, prc, imp, FORMAT[mem],
                      str(length if mem == "STR" else 0)])
        doc.append(("RP", p, f"`K_{pos}`", desc, imp, prc))

    seen = set()
    for f in lines:
        assert len(f) == 10
        if any("|" in t for t in f):
            raise SystemExit(f"F_XML.TXT: '|' in {f}")
        if (f[0], f[1]) in seen:
            raise SystemExit(f"F_XML.TXT: element {f[1]} twice in section {f[0]}")
        seen.add((f[0], f[1]))
    return ["|".join(f) for f in lines], doc


def page(doc):
    out = [
        "# The electronic-filing file",
        "",
        "This page is written by `prn/tools/make_prn.py` from the tables of",
        "`prn/tools/filing.py`, which also give the format file `F_XML.TXT`; edit the",
        "tables there, not this page.",
        "",
        "When the parameter F_INTERNET names a file, the run writes the filing envelope",
        "of all declarations, takes its MD5 digest, keeps a plain copy of it in",
        "`QKANET.TXT` in the program folder and compresses it into the file that",
        "F_INTERNET names.",
        "",
        "## The file",
        "",
        "A zip archive holding one entry, `ENVIO.XML`, compressed with deflate: the",
        "envelope byte for byte, the same bytes as `QKANET.TXT`. The file is complete",
        "or absent: the archive is written under a temporary name (`QKN` and six",
        "characters) in the folder of the filing file and renamed to the filing name",
        "only when it is complete and within the size limit, so a failed or refused",
        "generation leaves nothing of itself under the filing name. A run that closes",
        "with serious faults (099) also deletes what stands under the filing name",
        "(when its extension is `347`, the name this run would write, and it is",
        "not the data file or the parameter file of the run) and",
        "`QKANET.TXT`, whichever run made them: after a failed filing nothing is",
        "under the filing name and no plain copy describes another run. The file is",
        "readable by its owner only, like `QKANET.TXT`, which holds every declaration",
        "in the clear.",
        "",
        "The run refuses a filing with a serious error entry:",
        "",
        "| Code of the generator | Entry | When |",
        "|---|---|---|",
        "| `E1` | 105 | more than 26 entries (a collective filing's presenter entry counts) |",
        "| `E2` | 106 | an archive of more than 5,000,000 bytes |",
        "| (none) | 107 | any other failure: a file that cannot be written, read, digested or compressed |",
        "",
        "## The envelope",
        "",
        "Code page 1252 text, every line ended by CR LF, no declaration line and no",
        "indentation. For N entries, entry i holding m(i) record lines:",
        "",
        "```",
        "<ENVIO>",
        "<RC>",
        "  ... section RC, header form",
        "</RC>",
        "<R0>                                   <- the digest starts here",
        "  ... section R0, header form",
        "</R0>",
        "<RD NUMERO='N'>",
        "<DECLAR NAME='i'>                      (for each entry)",
        "<RI>",
        "  ... section RI, header form",
        "</RI>",
        "<RP>",
        "  ... section RP, data form",
        "</RP>",
        "</DECLAR>",
        "</RD>",
        "<DATOS>",
        "<REG NAME='i'>                         (for each entry)",
        "<SUBREG ORDEN='j'>record line j</SUBREG>   (j = 1 to m(i))",
        "</REG>",
        "</DATOS>                               <- the digest ends with its '>'",
        "</ENVIO>",
        "```",
        "",
        "The record lines are the data-file lines of the entry: the presenter's record",
        "`0` (collective filing only, first) or the lines of one declaration. Entries",
        "are numbered from 1 (a caller that asks for it numbers them from 0, the",
        "presenter's entry then not being counted in NUMERO).",
        "",
        "Line forms of an element, name `E` and value `v`; an element whose value is",
        "blank is written in its empty form:",
        "",
        "| Form | Value | Empty |",
        "|---|---|---|",
        "| header | `<E>v</E>` | `<E />` |",
        "| data | `<CMP ID='E' IMP='S' PRC='N'>v</CMP>` | `<CMP ID='E' IMP='S' PRC='N' />` |",
        "",
        "Values and record lines are written escaped: `&`, `<`, `>`, `'` and `\"` become",
        "`&amp;`, `&lt;`, `&gt;`, `&apos;` and `&quot;`, so that a name such as",
        "`SMITH & SONS` or one holding `<` can neither break the envelope nor forge an",
        "element. Nothing else is changed: values are not trimmed.",
        "",
        "## The digest",
        "",
        "The MD5 digest of the envelope's bytes from the `<` of `<R0>` to the `>` of",
        "`</DATOS>` inclusive (the CR LF after it is outside), written in element",
        "`HASH` of section RC as 32 hexadecimal digits in lower case, the form that",
        "`md5sum` and `openssl dgst -md5` print. The date and time of RC are outside",
        "the range, so they do not change the digest.",
        "",
        "## The format file F_XML.TXT",
        "",
        "One element definition a line, ten fields separated by `|`, trimmed; the",
        "lines of one section stand together, in the order they are written:",
        "",
        "| Field | Content |",
        "|---|---|",
        "| 1 | section |",
        "| 2 | element: its tag in the header form, its ID in the data form |",
        "| 3 | output position: the value is the caller's entry `K_` + this number |",
        "| 4 | fixed value (`V`: always empty) |",
        "| 5, 6 | form object and property of the value (for the value formatter) |",
        "| 7 | `S`: treatable, attribute PRC of the data form |",
        "| 8 | `S`: printable, attribute IMP of the data form |",
        "| 9, 10 | format code and length (for the value formatter) |",
        "",
        "An element's value is, in this order: empty for the fixed value `V`; the",
        "fixed value; for FCREAC, HCREAC and HASH the built-in value; the caller's",
        "entry under its position. An element with none of these is written empty",
        "and shown in a box \"Elemento no tratado:\".",
        "",
        "The values of RI and RP are the print texts of the entry's INTERNET",
        "properties (amounts with `.` between thousands and `,` before the",
        "decimals, empty when zero).",
        "",
        "| Section | Element | Value | Content | IMP | PRC |",
        "|---|---|---|---|---|---|",
    ]
    for sec, name, value, content, imp, prc in doc:
        out.append(f"| {sec} | {name} | {value} | {content} | {imp} | {prc} |")
    out += [
        "",
        "## Working files",
        "",
        "The generator gathers the entries in a temporary file and writes the part",
        "that the digest covers and the envelope to two more; all three are made in",
        "the temporary folder (`$TMPDIR`, else `/tmp`) with names beginning `QKN` and",
        "mode 0600, and are deleted by the generator (the envelope and the digested",
        "part when the file is written, the entries' file when the run ends).",
        "",
    ]
    return out


def outputs(props, encode, prn, root):
    """The contents of F_XML.TXT and of its page, by path; `encode` turns
    lines into the bytes of a definition file."""
    import os
    lines, doc = rows(props)
    return {
        os.path.join(prn, "F_XML.TXT"): encode(lines),
        os.path.join(root, "docs", "filing-file.md"): "\n".join(page(doc)).encode("utf-8"),
    }
