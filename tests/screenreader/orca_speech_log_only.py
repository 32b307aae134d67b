# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech server for Orca that speaks nowhere: Orca writes every utterance to its
debug log before it hands it to its speech server, and the test reads the log.

A real synthesizer makes Orca slow to answer a key on a busy machine: each key first
interrupts the speech in progress, a round trip to speech-dispatcher. Qt waits only
100 ms for Orca's answer before it gives the key to the program anyway, so a key that
Orca keeps for itself (Where am I) would also reach the program.
"""
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Log only"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return [self.getFactoryName(), "log-only"]

    def getVoiceFamilies(self):
        return []
