# Orvane: the two commands a newcomer needs are `make run` and `make test`.
# Both install what is missing (scripts/install-deps.sh) and build first.

BUILD ?= build
ROOT  ?= $(HOME)/Orvane
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 60
REPO  := $(abspath .)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench fuzz screenshots install uninstall clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Starts the program with ROOT (default ~/Orvane) as its root folder: the
# program keeps all its data in the folder it is started in.
run: build
	@root="$$(mkdir -p "$(ROOT)" && cd "$(ROOT)" && pwd -P)"; \
	case "$$root/" in "$(REPO)/"*) echo "ROOT must lie outside the repository ($(REPO))"; exit 2;; esac; \
	cd "$$root" && exec "$(REPO)/$(BUILD)/src/orvane"

test: build
	cd $(BUILD) && ctest --output-on-failure -j2 --timeout 900

# Every benchmark prints its figures as ratios against a reference run made
# side by side in the same process.
bench: build
	@set -e; for b in $$(find $(BUILD)/bench -maxdepth 2 -type f -executable -name '*bench*' | sort); do \
	  echo "== $$b"; "$$b"; done

# Each parser fuzzer for FUZZ_SECONDS (clang's libFuzzer).
fuzz: deps
	@set -e; for s in fuzz/*/run.sh; do echo "== $$s"; bash "$$s" $(FUZZ_SECONDS); done

# Screenshots of every window under Xvfb into docs/screenshots (SHOTS sets
# another folder), in English whatever the desktop's language: the window
# tests, the main window at scale factors 1.5 and 2, and the album pages in
# headless Chromium.
SHOTS ?= $(REPO)/docs/screenshots
screenshots: build
	@set -e; export ORVANE_SCREENSHOT_DIR="$(SHOTS)" ORVANE_SOURCE_DIR="$(REPO)" ORVANE_LANGUAGE=en \
	  SDL_AUDIODRIVER=dummy ORVANE_LAN_SCOPE=loopback; mkdir -p "$(SHOTS)"; \
	for t in $$(find $(BUILD)/tests -type f -executable -name '*screenshot_tests' | sort); do \
	  echo "== $$t"; QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24" "$$t"; done; \
	for f in 1.5:1920x1350x24 2:2560x1800x24; do \
	  echo "== desktop_hidpi_tests at $${f%%:*}"; QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$${f%%:*} QT_ENABLE_HIGHDPI_SCALING=1 \
	  xvfb-run -a -s "-screen 0 $${f#*:}" $(BUILD)/tests/desktop/desktop_hidpi_tests; done; \
	echo "== share_web_album_tests"; $(BUILD)/tests/engines/batch/share_web_album_tests

# Installs the program, its launcher entry, icon, metainfo and file types
# under PREFIX (DESTDIR is honoured); uninstall removes what that install's
# manifest lists.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" bash scripts/uninstall.sh "$(BUILD)/install_manifest.txt"

sanitize: deps
	bash scripts/sanitize.sh

clean:
	rm -rf $(BUILD)
