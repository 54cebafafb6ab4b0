# Two commands for a newcomer: `make play` and `make test`.
# Both first make sure the Debian packages the build needs are installed.

PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libsdl2-image-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
            libbenchmark-dev fonts-dejavu-core
JOBS ?= $(shell nproc)

.PHONY: play test build deps bench clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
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

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

play: build
	./build/dev/tarrowind

test: build
	ctest --preset dev
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: build
	./build/dev/bench/tw_bench

clean:
	rm -rf build
