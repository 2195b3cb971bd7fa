#!/usr/bin/env python3
"""Checks what the build lays beside the program and what cmake --install
lays out: the two PDFs with their document information, the icon, a desktop
entry that desktop-file-validate accepts, a password store only for a new
folder, and archives left byte for byte as they were.

Usage: check_install.py BUILD_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

build = sys.argv[1]
faults = []


def check(ok, what):
    if not ok:
        faults.append(what)


def run(*args):
    return subprocess.run(args, capture_output=True, text=True)


def pdfinfo(path):
    out = run("pdfinfo", path).stdout
    return dict(re.findall(r"^([^:]+):\s*(.*)$", out, re.M))


def pdftext(path):
    return run("pdftotext", "-enc", "UTF-8", path, "-").stdout


def check_documents(folder, where):
    clauses = os.path.join(folder, "Clausole.pdf")
    guide = os.path.join(folder, "Guida.pdf")
    for path in (clauses, guide):
        check(os.path.isfile(path), f"{where}: {os.path.basename(path)} missing")
    if faults:
        return
    info = pdfinfo(clauses)
    check(info.get("Title", "").startswith("Condizioni generali"), f"{where}: Clausole.pdf title {info.get('Title')!r}")
    check(info.get("Author") == "Velmora Software", f"{where}: Clausole.pdf author {info.get('Author')!r}")
    check(info.get("Pages") == "1", f"{where}: Clausole.pdf has {info.get('Pages')} pages")
    text = " ".join(pdftext(clauses).split())
    articles = [int(n) for n in re.findall(r"Art\. (\d+) - ", text)]
    check(articles == list(range(1, 11)), f"{where}: Clausole.pdf articles {articles}")

    info = pdfinfo(guide)
    check(info.get("Title") == "Guida all'utilizzo di Ordivo", f"{where}: Guida.pdf title {info.get('Title')!r}")
    check(info.get("Author") == "Velmora Software", f"{where}: Guida.pdf author {info.get('Author')!r}")
    pages = int(info.get("Pages", "0"))
    text = pdftext(guide)
    check(f"Pagina {pages} di {pages}" in text, f"{where}: Guida.pdf last page number")
    check("Indice" in text, f"{where}: Guida.pdf contents")
    images = run("pdfimages", "-list", guide).stdout.splitlines()[2:]
    check(len(images) >= 5, f"{where}: Guida.pdf holds {len(images)} pictures")


def install(prefix):
    result = run("cmake", "--install", build, "--prefix", prefix)
    check(result.returncode == 0, f"cmake --install {prefix}: {result.stderr.strip()}")


check_documents(os.path.join(build, "program"), "build/program")

with tempfile.TemporaryDirectory() as tmp:
    # A new folder, with a blank in its name as users' folders may have.
    fresh = os.path.join(tmp, "Programmi utente", "Ordivo")
    install(fresh)
    for name in ("Ordivo", "Guida.pdf", "Clausole.pdf", "unins000.dll", "ordivo.desktop",
                 "icons/hicolor/scalable/apps/ordivo.svg", "icons/hicolor/48x48/apps/ordivo.png",
                 "icons/hicolor/256x256/apps/ordivo.png"):
        check(os.path.isfile(os.path.join(fresh, name)), f"install: {name} missing")
    check(os.access(os.path.join(fresh, "Ordivo"), os.X_OK), "install: Ordivo not executable")
    check_documents(fresh, "install")
    entry = os.path.join(fresh, "ordivo.desktop")
    if os.path.isfile(entry):
        result = run("desktop-file-validate", entry)
        check(result.returncode == 0 and not result.stdout.strip(),
              f"desktop-file-validate: {result.stdout.strip()} {result.stderr.strip()}")
        with open(entry, encoding="utf-8") as f:
            text = f.read()
        check(f'Exec="{fresh}/Ordivo"' in text, "desktop entry: Exec does not name the installed program")
        check(f"Icon={fresh}/icons/hicolor/256x256/apps/ordivo.png" in text, "desktop entry: Icon")
    with open(os.path.join(fresh, "unins000.dll"), "rb") as f:
        check(f.read().startswith(b"["), "install: the new password store is not an INI file")

    # An existing installation: its password and archives stay as they are.
    kept = os.path.join(tmp, "esistente")
    os.makedirs(kept)
    own = {"unins000.dll": b"[Password]\r\nParola=mia\r\n", "Contratti.pro": bytes(range(256)) * 4,
           "Clienti.pro": b"\x05Rossi", "2025.lav": b"\x00" * 100, "Contratti.ini": b"[Ditta]\r\nDitta=X\r\n",
           "Logo.bmp": b"BM"}
    for name, data in own.items():
        with open(os.path.join(kept, name), "wb") as f:
            f.write(data)
    install(kept)
    for name, data in own.items():
        with open(os.path.join(kept, name), "rb") as f:
            check(f.read() == data, f"install over an existing folder changed {name}")
    check(os.path.isfile(os.path.join(kept, "Ordivo")), "install over an existing folder: no Ordivo")

for fault in faults:
    print(fault)
print("install: " + ("ok" if not faults else f"{len(faults)} faults"))
sys.exit(1 if faults else 0)
