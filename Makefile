# make        builds the game, the tools and res/ (build/release)
# make play   installs what is missing, builds and plays
# make test   installs what is missing and runs the tests under ASan and UBSan
# make bench  prints the frame-time table
# make sheet PICTURES='heroes:*_walk_*' SCALE=0.5   draws build/sheet.png of those pictures
# make tidy   runs clang-tidy (.clang-tidy) over the sources, then the tests; fails on a finding
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),-DTW_WERROR=ON,)

.PHONY: all packages release play test bench sheet tidy format format-check clean

all: release

packages:
	@tools/install-packages

release: packages
	@cmake --preset release $(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: release
	build/release/bin/tumblewick

test: packages
	@cmake --preset asan $(WERROR) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: release
	build/release/bin/bench

PICTURES ?= *
SCALE ?= 0.5
sheet:
	@/usr/bin/python3 assets/contact_sheet.py '$(PICTURES)' --scale $(SCALE) --out build/sheet.png

SOURCES = $(shell git ls-files '*.cpp' '*.h')

# clang-tidy reads the compile commands of the asan build; three at a time, as it is slow.
TIDY_JOBS ?= 3
TIDY = xargs -P $(TIDY_JOBS) -n 8 clang-tidy -p build/asan --quiet --warnings-as-errors='*'
tidy:
	@cmake --preset asan $(WERROR) >/dev/null
	@git ls-files '*.cpp' | grep -v '^tests/' | $(TIDY)
	@git ls-files 'tests/*.cpp' | $(TIDY)

format:
	@clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
