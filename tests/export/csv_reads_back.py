"""ivel-dump --csv and --csv=all over files, read back by Python's csv module: a row a file in
the order given, each Make as the text dump shows it, every row as long as the header."""
import csv
import io
import subprocess
import sys


def run(tool, *arguments):
    return subprocess.run([tool, *arguments], check=False, capture_output=True).stdout.decode("utf-8")


def text_dump_makes(tool, files):
    makes = []
    for block in run(tool, "--jobs", "1", *files).split("\n\n"):
        for line in block.split("\n"):
            if line.startswith("Make = "):
                makes.append(line[len("Make = "):])
                break
    return makes


def main(tool, files):
    makes = text_dump_makes(tool, files)
    assert len(makes) == len(files), (len(makes), len(files))
    for option in ("--csv", "--csv=all"):
        rows = list(csv.reader(io.StringIO(run(tool, option, *files), newline="")))
        header, records = rows[0], rows[1:]
        assert len(records) == len(files), (option, len(records), len(files))
        assert [record[0] for record in records] == files, option
        make = header.index("Make")
        for record, expected in zip(records, makes):
            assert len(record) == len(header), (option, record[0])
            assert record[make] == expected, (option, record[0], record[make], expected)
    print(f"{len(files)} files read back")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
