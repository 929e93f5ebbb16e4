<?php
// Rebuilds its function names from packed hexadecimal text, character
// codes and padded numbers, then runs the decoded payload.
$f = pack('H*', '6261736536345f6465636f6465');
eval($f('ZWNobyAxOw=='));
$e = sprintf('%c%c%c%c', 101, 118, 97, 108);
$g = chr(103) . chr(122) . 'inflate';
$n = unpack('C*', 'AB');
$k = str_pad(dechex(intval('0x1A', 16) + pow(2, 4)), 8, '0', STR_PAD_LEFT);
$p = preg_match_all('/(a)(b)?/', 'aab');
if (ereg('ABC', 'xabcx') && max(1, '5', 3.5) == 5 && round(2.5) == 3.0) {
    echo $k, $n[1], hexdec('ff'), bin2hex(hex2bin('4a6b')), ip2long('1.2.3.4'), long2ip(-1);
}
