<?php
$s = $_POST['d'];
do {
    $s = base64_decode($s);
} while (strpos($s, 'eval') === false && strlen($s) > 4);
do echo 1; while (0);
