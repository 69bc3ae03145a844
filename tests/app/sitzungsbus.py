# SPDX-License-Identifier: GPL-3.0-or-later
"""A session bus that holds a program up: one that takes every connection and never answers,
or one that passes everything between its clients and a real bus daemon late.

    sitzungsbus.py still SOCKEL
    sitzungsbus.py langsam SOCKEL ZIEL SEKUNDEN

Listens on the Unix socket SOCKEL and says "bereit" on standard output once it does; ZIEL is
the socket of the real daemon, SEKUNDEN how late each of its words reaches the client. Runs until
it is ended."""

import asyncio
import sys


async def schweigen(leser, schreiber):
    while await leser.read(65536):
        pass
    schreiber.close()


async def weitergeben(leser, schreiber, verzug):
    try:
        while daten := await leser.read(65536):
            await asyncio.sleep(verzug)
            schreiber.write(daten)
            await schreiber.drain()
    except ConnectionError:
        pass
    schreiber.close()


async def hauptteil():
    art, sockel = sys.argv[1], sys.argv[2]

    async def verspaeten(leser, schreiber):
        ziel_leser, ziel_schreiber = await asyncio.open_unix_connection(sys.argv[3])
        await asyncio.gather(weitergeben(leser, ziel_schreiber, 0),
                             weitergeben(ziel_leser, schreiber, float(sys.argv[4])))

    server = await asyncio.start_unix_server(schweigen if art == "still" else verspaeten, sockel)
    print("bereit", flush=True)
    await server.serve_forever()


asyncio.run(hauptteil())
