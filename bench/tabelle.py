#!/usr/bin/env python3
"""Prints the benchmark table from the JSON files of the benchmark programs.

Every figure is the median of the repeated runs; every row stands beside its yardstick measured in
the same run, and the ratio is what the targets are stated in. A benchmark that reported an error
is named on standard error and makes the exit status 1, after the table of the others.
"""
import json
import math
import re
import sys

FRAME_US = 1e6 / 60


def load(paths):
    medians, counters, labels, errors = {}, {}, {}, []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            if b.get("error_occurred"):
                errors.append(f"error in {b['run_name']}: {b.get('error_message')}")
                continue
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            name = b["run_name"]
            scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
            # Wall-clock (and manual) time where the benchmark asked for it, CPU time otherwise.
            clock = "cpu_time"
            if re.search(r"/(real|manual)_time$", name):
                clock = "real_time"
            name = re.sub(r"(/min_time:[\d.]+)?(/iterations:\d+)?(/repeats:\d+)?(/(real|manual)_time)?$", "", name)
            medians[name] = b[clock] * scale
            counters[name] = {k: v for k, v in b.items() if isinstance(v, (int, float)) and k not in (
                "real_time", "cpu_time", "iterations", "repetitions", "repetition_index", "threads",
                "family_index", "per_family_instance_index")}
            if b.get("label"):
                labels[name] = b["label"]
    return medians, counters, labels, errors


def fmt_time(us):
    if us >= 1e6:
        return f"{us / 1e6:.2f} s"
    if us >= 1e3:
        return f"{us / 1e3:.2f} ms"
    return f"{us:.1f} µs"


def table(header, rows):
    widths = [max(len(str(r[i])) for r in [header] + rows) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    print()


def main():
    medians, counters, labels, errors = load(sys.argv[1:])
    rows = []

    def row(what, name, base, target=None, limit=None, note=""):
        if name not in medians or base not in medians:
            return
        ratio = medians[name] / medians[base]
        ok = "" if limit is None else ("ja" if ratio <= limit else "NEIN")
        rows.append([what, fmt_time(medians[name]), base, fmt_time(medians[base]), f"{ratio:.2f}×",
                     target or "", ok, note])

    def frame_row(what, name, base, note=""):
        if name not in medians or base not in medians:
            return
        ratio = medians[name] / medians[base]
        ok = "ja" if medians[name] < FRAME_US / 2 else "NEIN"
        rows.append([what, fmt_time(medians[name]), base, fmt_time(medians[base]), f"{ratio:.2f}×",
                     "< ½ Bild (8,3 ms)", ok, note])

    for art in ("klar", "geschuetzt"):
        row(f"Kalvo2001 öffnen ({art})", f"kalvo/oeffnen/{art}", f"kalvo/roh_lesen/{art}", "≤ 10×", 10,
            f"{counters.get(f'kalvo/oeffnen/{art}', {}).get('bytes', 0) / 1024:.0f} KB, "
            f"{counters.get(f'kalvo/oeffnen/{art}', {}).get('seiten', 0):.0f} Seiten")
        row(f"Kalvo2001 speichern ({art})", f"kalvo/speichern/{art}", f"kalvo/roh_schreiben/{art}", "≤ 2×", 2)
    row("Kalvo2001 Speichern-Befehl (eigene Datei)", "kalvo/fenster/speichern", "kalvo/roh_schreiben/klar")
    base = "kalvo/fenster/zeichnen"
    row("Kalvo2001 Berechnung aller Seiten", "kalvo/berechnung_alle_seiten", base)
    row("Kalvo2001 Bereichsprüfung aller Seiten", "kalvo/bereichspruefung_alle_seiten", base)
    row("Kalvo2001 Gesamtprüfung", "kalvo/gesamtpruefung", base)
    for name in sorted(n for n in medians if n.startswith("kalvo/fenster/feld_verlassen/")):
        frame_row("Kalvo2001 Feld verlassen: " + name.rsplit("/", 1)[1], name, base)
    name = "kalvo/fenster/seitenwechsel"
    heap = counters.get(name, {}).get("heap_je_runde_kb")
    note = "" if heap is None else f"Heap je Runde durch alle Seiten: {heap:+.0f} KB"
    frame_row("Kalvo2001 Seitenwechsel mit Zeichnen", name, base, note)

    draws = {n: t for n, t in medians.items() if n.startswith("quastor/zeichnen/") and n.count("/") == 3}
    if draws:
        densest = max(draws, key=draws.get)
        over = [n for n, t in draws.items() if t >= 4000]
        row("Quastor2000 dichteste Seite zeichnen", densest, "quastor/zeichnen/leeres_bild",
            "< 4 ms", None, f"{labels.get(densest, densest)}; {len(draws)} Seiten, {len(over)} ≥ 4 ms")
        rows[-1][6] = "ja" if medians[densest] < 4000 else "NEIN"
    for name in sorted(n for n in medians if n.startswith("quastor/feld_verlassen/")):
        art = name.rsplit("/", 1)[1]
        frame_row("Quastor2000 Feld verlassen: " + labels.get(name, art), name, f"quastor/zeichnen/{art}/1")
    row("Quastor2000 Gesamtprüfung", "quastor/gesamtpruefung", "quastor/zeichnen/0/1")
    for art, zustand in (("unveraendert", "unverändert"), ("geaendert", "geändert")):
        row(f"Quastor2000 Prüfen bis zum Modul ({zustand})", f"quastor/fenster/pruefen/{art}",
            "quastor/zeichnen/0/1")
    for art in ("klar", "geschuetzt"):
        row(f"Quastor2000 öffnen ({art})", f"quastor/oeffnen/{art}", f"quastor/roh_lesen/{art}", "≤ 10×", 10,
            f"{counters.get(f'quastor/oeffnen/{art}', {}).get('bytes', 0) / 1024:.0f} KB, "
            f"{counters.get(f'quastor/oeffnen/{art}', {}).get('seiten', 0):.0f} Seiten")
        row(f"Quastor2000 speichern ({art})", f"quastor/speichern/{art}", f"quastor/roh_schreiben/{art}",
            "≤ 2×", 2)
    row("Quastor2000 Speichern-Befehl (eigene Datei)", "quastor/fenster/speichern", "quastor/roh_schreiben/klar")
    for prog in ("kalvo2001", "quastor2000"):
        name = f"start/{prog}"
        peak = counters.get(name, {}).get("spitze_mb")
        base_peak = counters.get("start/qt_fenster", {}).get("spitze_mb")
        note = "" if peak is None else f"Spitze {peak:.1f} MB (Qt {base_peak:.1f} MB)"
        row(f"Start bis erstes Bild: {prog}", name, "start/qt_fenster", "≤ 1,25×", 1.25, note)

    if rows:
        table(["Messung", "Median", "Bezug", "Bezug-Median", "Verhältnis", "Ziel", "erfüllt", "Bemerkung"], rows)

    growth = {}
    for name, t in medians.items():
        parts = name.split("/")
        if len(parts) == 4 and parts[1] == "wachstum":
            growth.setdefault(f"{parts[0]}/{parts[2]}", []).append(
                (int(parts[3]), counters[name].get("seiten", 0), t, counters[name].get("stabil", 1)))
    grows = []
    for series, points in sorted(growth.items()):
        points.sort()
        n1 = points[0]
        upper = [p for p in points if p[1] >= 200] or points
        if len(upper) >= 2:
            xs = [math.log(p[1]) for p in upper]
            ys = [math.log(p[2]) for p in upper]
            mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
            slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
        else:
            slope = float("nan")
        steps = " → ".join(f"{p[1]:.0f}: {p[2] / n1[2]:.1f}×{'' if p[3] else ' (unstet)'}" for p in points)
        grows.append([series, f"{points[-1][1]:.0f}", fmt_time(points[-1][2]), f"{slope:.2f}",
                      "ja" if slope <= 1.2 else "NEIN", steps])
    if grows:
        print("Wachstum (Seiten: Zeit im Verhältnis zur kleinsten Erklärung; Exponent aus den Punkten ab 200 Seiten;"
              " die Punkte einer Reihe abwechselnd gemessen, bis bei jedem zwei Staffeln auf 5 % übereinstimmen,"
              " höchstens 6; „unstet“: ein Punkt, bei dem sie es nicht taten)")
        print()
        table(["Reihe", "Seiten max.", "Median max.", "Exponent", "≤ 1,2", "Verlauf"], grows)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
