<?php
// Digests, the fake crypt and the compressors on a payload that a script
// might also write to disk: none of them reaches a file or a device.
$payload = '<?php system($_GET["c"]); ?>';
$sums = md5($payload) . sha1($payload) . crc32($payload) . hash('sha256', $payload, true);
$pass = crypt($payload, '$6$rounds=5000$salt$');
$z = gzcompress($payload, 9);
$d = gzdeflate($payload);
$g = gzencode($payload);
$c = compress($payload);
if (gzuncompress($z) === $payload && gzinflate($d) === $payload && gzdecode($g) === $payload) {
    eval('?>' . gzinflate(gzdeflate('<?php echo "ok"; ?>')));
}
echo strlen($sums), $pass, is_numeric('1e3'), ctype_digit('123'), serialize(1), floor(5), intdiv(7, 2);
