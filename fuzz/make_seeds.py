#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into OUT/{text,lookup,userfiles}."""
import glob, os, random, sys

out = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
corpus = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "..", "shared", "corpus")
rng = random.Random(7)
for d in ("text", "lookup", "userfiles"):
    os.makedirs(os.path.join(out, d), exist_ok=True)

def put(d, name, data):
    with open(os.path.join(out, d, name), "wb") as f:
        f.write(data)

# Real Latin: runs of lines from each corpus text, under several option bytes.
latin_lines = []
for path in sorted(glob.glob(os.path.join(corpus, "*.txt"))):
    with open(path, "rb") as f:
        lines = [l for l in f.read().split(b"\n") if l.strip()]
    latin_lines += lines
    base = os.path.basename(path)[:-4]
    for i in range(4):
        start = rng.randrange(max(1, len(lines) - 12))
        chunk = b"\n".join(lines[start:start + rng.choice([1, 3, 8, 12])])
        put("text", f"{base}-{i}", bytes([rng.choice([0, 0x01, 0x06, 0x08, 0x10, 0x20, 0x40, 0x80, 0xC4])]) + chunk)
    # A longer piece, for the overlapped run.
    put("text", f"{base}-long", bytes([0x80]) + b"\n".join(lines[:60])[:15000])
    put("text", f"{base}-long-log", bytes([0xC0]) + b"\n".join(lines[:60])[:15000])

words = b" ".join(latin_lines).split()
junk = {
    "binary": bytes(rng.randrange(256) for _ in range(3000)),
    "longword": b"a" * 10000,
    "longword-mixed": bytes(rng.choice(b"abcdefghilmnopqrstuv") for _ in range(10000)) + b".",
    "punct": bytes(rng.choice(b".,;:!?()[]{}<>'\"-_/\\|*&^%$#@~`") for _ in range(4000)),
    "punct-dots": b"." * 5000 + b"?!" * 500,
    "highbytes": bytes(rng.randrange(128, 256) for _ in range(500)),
    "lone-high": b"Gallia \xe9st omnis \xff divisa \x80 in partes \xc3 tres.",
    "utf8-greek": "Γαλλία ἐστὶ πᾶσα διῃρημένη εἰς μέρη τρία. Arma virumque cano.".encode(),
    "utf8-cjk": "漢字 かな 한글 арма вирумкве кано. Ἀρχὴ 🙂 ∑∫.".encode(),
    "utf8-macrons": "Gallia ēst omnis dīvīsa in partēs trēs; quārum ūnam incolunt Belgae.".encode(),
    "nul": b"Gallia\x00est\x00omnis divisa\x00\x00 in partes tres.\x00",
    "crlf": b"Gallia est omnis\r\ndivisa in partes\r\rtres.\r\n",
    "cr-only": b"Gallia est omnis\r-- nota\rdivisa in partes\r\rtres.\r",
    "bom": b"\xef\xbb\xbfGallia est omnis divisa in partes tres.",
    "utf16le": b"\xff\xfe" + "Gallia ēst omnis dīvīsa 🙂 in partēs trēs.".encode("utf-16-le") + b"\x00\xd8",
    "utf16be": b"\xfe\xff" + "Quārum ūnam incolunt Belgae.".encode("utf-16-be") + b"X",
    "cp1252": b"Caes\x92ar \x93dixit\x94 \x96 quid \x85 est?",
    "roman": b"MMMCMXCIX legiones, anno MDCCCLXXXVIII, IIII kal. Ian., XVIIII.",
    "plautus": b"bonast, factumst, scin' quid ait? egon'? dixin'?",
    "inscr": b"D(is) M(anibus) [S]ACRVM IMP(eratori) CAES[ARI] AVG(usto) P(ater) P(atriae)",
    "abbrev": b"A.D. III Id. Mart. M. Tullius Cic. A.U.C. DCCX C. Iulius Caesar",
    "que": b"senatusque populusque romanusque arma virumque cano nec non -que -ne -ve",
    "numbers": b"1 22 333 4444 55555 3.14 1,000 -7 +8 2e10",
    "sentence-2000": b" ".join(rng.choice(words) for _ in range(2000)) + b".",
    "sentence-2000-nopunct": b" ".join(rng.choice(words).strip(b".,;:!?") for _ in range(2000)),
    "many-sentences": b" ".join(rng.choice(words).strip(b".,;:!?") + rng.choice([b".", b"", b"", b","]) for _ in range(3000)),
    "tabs-spaces": b"\t\t  Gallia\t\v\f est   \t omnis   ",
    "brackets": b"((((((((((Gallia))))))))) [[[[est]]]] {{omnis}} <<divisa>>",
    "hyphens": b"in-partes tres- -que ad-- --- arma-virum-que",
}
for name, data in junk.items():
    put("text", name, bytes([0]) + data)
    put("text", name + "-opts", bytes([rng.randrange(256)]) + data)

# Single words for lookup.
for i, w in enumerate(rng.sample(words, 60)):
    put("lookup", f"w{i}", bytes([rng.choice([0, 0, 1, 2, 4, 0x20])]) + w.strip(b".,;:!?()"))
for name, w in {"empty": b"", "long": b"a" * 200, "high": b"\xe6\xff\x80", "nul": b"am\x00o",
                "greek": "λόγος".encode(), "dots": b"...", "hyph": b"-que", "star": b"am*",
                "macron": "dīvīsa".encode(), "utf8-bad": b"\xc3\x28amo", "roman": b"MCMXCIV",
                "apost": b"scin'", "caps": b"GALLIA", "digits": b"123"}.items():
    put("lookup", name, bytes([0]) + w)

# User files: the starter copies and damaged versions of them.
src = os.path.join(here, "..", "data")
for kind, fname in enumerate(["Userfile.txt", "userphrases.txt", "UserAbbreviations.txt",
                              "UserSettings.txt", "Userfile.txt"]):
    with open(os.path.join(src, fname), "rb") as f:
        good = f.read()
    put("userfiles", f"{kind}-good", bytes([kind]) + good)
    lines = good.split(b"\n")
    put("userfiles", f"{kind}-shuffled", bytes([kind]) + b"\n".join(rng.sample(lines, len(lines))))
    put("userfiles", f"{kind}-longline", bytes([kind]) + lines[-2] * 300)
    put("userfiles", f"{kind}-binary", bytes([kind]) + bytes(rng.randrange(256) for _ in range(800)))
    put("userfiles", f"{kind}-crlf-bom", bytes([kind]) + b"\xef\xbb\xbf" + good.replace(b"\n", b"\r\n"))
    put("userfiles", f"{kind}-nul", bytes([kind]) + good.replace(b" ", b"\x00", 20))
    put("userfiles", f"{kind}-noeol", bytes([kind]) + good.rstrip(b"\n"))
    # Saved as "Unicode" by an editor, in either byte order.
    wide = good.decode("cp1252").replace("\n", "\r\n")
    put("userfiles", f"{kind}-utf16le", bytes([kind]) + b"\xff\xfe" + wide.encode("utf-16-le"))
    put("userfiles", f"{kind}-utf16be", bytes([kind]) + b"\xfe\xff" + wide.encode("utf-16-be") + b"\x00")
put("userfiles", "0-many", bytes([0]) + b"".join(b"s%d s%d / N 1 1 F T / thing %d;\n" % (i, i, i) for i in range(2500)))
put("userfiles", "1-many", bytes([1]) + b"".join(b"ab w%d/phrase %d\n" % (i, i) for i in range(3000)))
put("userfiles", "2-many", bytes([2]) + b"".join(b"A%d.\texpansion %d\n" % (i, i) for i in range(150)))
put("userfiles", "3-weird", bytes([3]) + b"AGE=ALL\nAREA=Z\nBESTORDER=SVOE\nFONTSIZE=-99999999999\nEASYLATIN=TRUE\n=\n==\nAGE\nAGE=\n")

# A dictionary for the mutator: frequent words, endings and marks.
with open(os.path.join(corpus, "latin-words-by-frequency.tsv"), "rb") as f:
    frequent = [l.split(b"\t")[0] for l in f.read().split(b"\n")[:150] if l.strip()]
tokens = frequent + [b"que", b"ne", b"ve", b"cum", b"met", b"pte", b"est", b"st", b"'", b"...", b"--",
                     b" . ", b"? ", b"! ", b"; ", b": ", b"\r\n", b"\n\n", b"(", b")", b"[", b"]",
                     b"\xc4\x81", b"\xc4\x93", b"\xc3\xa6", b"\xe6", b"\x9c", b"A.D.", b"M.", b"C.",
                     b"MDCCC", b"IIII", b"/", b"\t", b"\x00"]
with open(os.path.join(out, "latin.dict"), "w") as f:
    for t in tokens:
        f.write('"' + "".join(chr(c) if 32 <= c < 127 and c not in (34, 92) else "\\x%02X" % c for c in t) + '"\n')
