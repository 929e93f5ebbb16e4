<?php
// Opens sockets and fetches URLs.
$s = fsockopen('203.0.113.5', 4444, $errno, $errstr, 5);
$p = pfsockopen('203.0.113.5', 80);
$k = socket_create(AF_INET, SOCK_STREAM, 0); socket_connect($k, '203.0.113.5', 4444);
socket_write($k, 'hello'); socket_read($k, 10);
$ch = curl_init('http://203.0.113.5/p.txt'); curl_setopt($ch, CURLOPT_RETURNTRANSFER, 1);
$code = curl_exec($ch);
$body = file_get_contents('http://203.0.113.5/stage2');
gethostbyname('example.com'); dns_get_record('example.com');
header('Location: http://203.0.113.5/'); setcookie('a', 'b');
