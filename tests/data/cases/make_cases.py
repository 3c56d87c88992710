#!/usr/bin/env python3
"""Writes the case file fixtures byte by byte from the layout tables, apart from the program's
own writer. Run from this folder: python3 make_cases.py"""
import struct

EMPTY = -32767.0


def record(layout, f):
    """layout 488, 484 (no AccRelRate) or 482 (no MinPRPenalty, no AccRelRate); f: field -> value."""
    b = bytearray(layout)
    s = 2 if layout == 482 else 0          # MinPRPenalty missing
    t = s + (0 if layout == 488 else 4)    # AccRelRate missing too, after AccRelAmt

    def put(fmt, at, v):
        struct.pack_into('<' + fmt, b, at, v)

    def text(at, n, v):
        b[at:at + n] = v.ljust(n, b' ')[:n] if v is not None else b'\0' * n

    text(0, 52, f.get('Taxpayer'))
    text(52, 52, f.get('SecondLine'))
    put('d', 104, f.get('DueDate', EMPTY))
    put('h', 112, f.get('PayrollTax', 0))
    if layout != 482:
        put('h', 114, f.get('MinPRPenalty', 0))
    for name, at in [('Overpayment', 116), ('TaxMotivated', 118), ('AnyPenalties', 120), ('nPmts', 122),
                     ('nCharges', 124), ('nDeposits', 126)]:
        put('h', at - s, f.get(name, 0))
    for base in (128, 192):
        pt = f.get('StartPt' if base == 128 else 'StopPt', {})
        at = base - s
        text(at, 12, pt.get('SortCode'))
        text(at + 12, 16, pt.get('Desc'))
        text(at + 28, 4, pt.get('Tag'))
        put('d', at + 32, pt.get('PtDate', EMPTY))
        put('q', at + 40, pt.get('Tax', 0))
    flags = ['FtoFile', 'FtoPay', 'FlatNeg', 'Neg50', 'SUP', 'OtherPen', 'AccRel', 'OVal', 'FtoP6651d1',
             'FlatFraud', 'Fraud50', 'CorpUPRate']
    for i, name in enumerate(flags):
        put('h', 256 + 2 * i - s, f.get(name, 0))
    put('d', 280 - s, f.get('CorpUPStart', EMPTY))
    put('h', 288 - s, f.get('CorpOPRate', 0))
    for name, at in [('CorpOPStart', 290), ('ExtDueDate', 298)]:
        put('d', at - s, f.get(name, EMPTY))
    put('h', 306 - s, f.get('StopDays', 0))
    for name, at in [('FtoFAssess', 308), ('FiledDate', 316), ('FtoPAssess', 324), ('FlatNegAssess', 340),
                     ('Neg50Assess', 364), ('SUPAssess', 384)]:
        put('d', at - s, f.get(name, EMPTY))
    for name, at in [('AmtOnRet', 332), ('FlatNegAmt', 348), ('Neg50Amt', 356), ('SUPAmt', 372),
                     ('AccRelAmt', 392)]:
        put('q', at - s, f.get(name, 0))
    put('f', 380 - s, f.get('SUPRate', 0))
    if layout == 488:
        put('f', 400, f.get('AccRelRate', 0.2))
    put('q', 404 - t, f.get('OValAmt', 0))
    put('d', 412 - t, f.get('OValAssess', EMPTY))
    put('f', 420 - t, f.get('OValRate', 0))
    for name, at in [('FtoP6651d1Start', 424), ('FlatFraudAssess', 440), ('Fraud50Assess', 456),
                     ('SuspDate', 464), ('RestartDate', 472)]:
        put('d', at - t, f.get(name, EMPTY))
    for name, at in [('FlatFraudAmt', 432), ('Fraud50Amt', 448)]:
        put('q', at - t, f.get(name, 0))
    put('h', 480 - t, 0)
    put('h', 482 - t, f.get('CorpTaxpayer', 0))
    text(484 - t, 4, f.get('TaxAuth'))
    return bytes(b)


def pmt(desc, date, amount, tax, interest, pen, method):
    return (desc.ljust(16, b' ') if desc is not None else b'\0' * 16) + struct.pack(
        '<dqqqq', date, amount, tax, interest, pen) + method


def chrg(desc, liab, start, amount, tax, pen):
    return desc.ljust(16, b' ') + struct.pack('<ddqqq', liab, start, amount, tax, pen)


def dep(due, assess, req, severe, delnot, jep):
    return struct.pack('<ddqhdd', due, assess, req, severe, delnot, jep)


def case(tag, layout, f, lists=b''):
    return b'NOTVB3' + tag.ljust(20, b' ') + record(layout, f) + lists


cur = dict(Taxpayer=b'Jane Q. Taxpayer', SecondLine=None, DueDate=43205.0, PayrollTax=-1, AnyPenalties=-1,
           nPmts=2, nCharges=1, nDeposits=1,
           StartPt=dict(PtDate=43101.0, Tax=123456789), StopPt=dict(PtDate=43281.0),
           FtoFile=-1, FtoPay=-1, ExtDueDate=43300.0, AmtOnRet=-10001, SUPRate=25.0, AccRelAmt=50000,
           AccRelRate=0.4, OValRate=12.5, CorpTaxpayer=-1, TaxAuth=b'US  ')
open('current.int', 'wb').write(case(
    b'VEXA2018Q1.10', 488, cur,
    pmt(b'first payment', 43150.0, 1000000, 600000, 300000, 100000, b'I') +
    pmt(None, 43160.0, 1, 0, 0, 0, b'T') +
    chrg(b'charge', 43170.0, 43171.0, 90000, 40000, 50000) +
    dep(43111.0, 43201.0, 10010000, -1, 43211.0, EMPTY)))
open('cleared.int', 'wb').write(case(b'VEXA2018Q1.10', 488, dict(TaxAuth=b'US  ')))
old = dict(Taxpayer=b'Old Taxpayer', DueDate=36000.0, Overpayment=-1, MinPRPenalty=-1, nPmts=1,
           StartPt=dict(PtDate=35900.0, Tax=-5000000), StopPt=dict(PtDate=36500.0), AccRel=-1,
           AccRelAmt=7770000, OValAmt=8880000, OValRate=12.5, RestartDate=36400.0, TaxAuth=b'US  ')
open('pre2000.int', 'wb').write(case(b'VEXA1999Q4.10', 482, old, pmt(b'old payment', 36100.0, 1230000, 0, 0, 0,
                                                                      b'T')))
open('v2005.int', 'wb').write(case(b'VEXA2005Q1.10', 484, old, pmt(b'old payment', 36100.0, 1230000, 0, 0, 0,
                                                                    b'T')))
