# Two commands for a newcomer: `make play` and `make test`.
# Both first make sure the Debian packages the build needs are installed.

PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libsdl2-image-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-dejavu-core
# What only the tests need beside them: the formatter the check runs.
TEST_PACKAGES := clang-format
# What the window benchmarks need beside them: a real X server to measure on.
BENCH_PACKAGES := xvfb xdotool
# What the 64-bit ARM build needs: Debian's cross compiler, the arm64 test
# libraries (multiarch) and qemu to run the tests on this machine.
ARM64_PACKAGES := g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libgmock-dev:arm64
JOBS ?= $(shell nproc)

# The C++ sources the formatter keeps in one style (.clang-format).
SOURCES = $(shell find app bench engine game tests -name '*.cpp' -o -name '*.h')
# The formatter major version the tree is formatted with: another version
# lays some lines out differently, so the check only holds for this one.
FORMAT_VERSION := 14

.PHONY: play test build deps test-deps bench-deps bench clean format format-check screenshots \
        arm64-deps test-arm64

# install-missing PACKAGE...: installs those not yet installed (as root;
# otherwise prints the one apt-get line to run).
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run: sudo apt-get install -y$$missing" >&2; exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

test-deps:
	$(call install-missing,$(TEST_PACKAGES))

bench-deps:
	$(call install-missing,$(BENCH_PACKAGES))

# The arm64 libraries install beside this machine's once dpkg knows the
# architecture (as root; otherwise prints the line to run).
arm64-deps:
	@dpkg --print-foreign-architectures | grep -qx arm64 || { \
	  if [ "$$(id -u)" = 0 ]; then dpkg --add-architecture arm64; \
	  else echo "Run: sudo dpkg --add-architecture arm64" >&2; exit 1; fi; }
	$(call install-missing,$(ARM64_PACKAGES))

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

play: build
	./build/dev/tarrowind

test: build format-check
	ctest --preset dev
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: build bench-deps
	./build/dev/bench/tw_bench

# The engine and the game cross-built for 64-bit ARM without the window (a
# phone's SDL comes with its Android project), and the headless tests run
# under qemu-user. The end-to-end scripts start the executable themselves,
# which only works natively, so they stay with `make test`.
test-arm64: arm64-deps
	cmake -S . -B build/arm64 --toolchain cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTW_WERROR=ON -DTW_WITH_SDL=OFF -DTW_BUILD_BENCH=OFF
	cmake --build build/arm64 -j $(JOBS)
	ctest --test-dir build/arm64 -E '^e2e\.' --output-on-failure --timeout 900 -j $(JOBS)

# The README's pictures, made again by the game's own screenshot command.
screenshots: build
	bash tools/screenshots.sh ./build/dev/tarrowind docs

format: test-deps
	clang-format -i $(SOURCES)

format-check: test-deps
	@if clang-format --version | grep -q "version $(FORMAT_VERSION)\."; then \
	  clang-format --dry-run -Werror $(SOURCES) || { echo "Run: make format" >&2; exit 1; }; \
	else \
	  echo "format-check: skipped, clang-format $(FORMAT_VERSION) is the formatter of this tree"; \
	fi

clean:
	rm -rf build
