<?php
try {
    $r = unserialize(base64_decode($_COOKIE['s']));
} catch (\Core\Fault $e) {
    echo 'fault';
} catch (Exception | Error) {
    $r = null;
} finally {
    @unlink(__FILE__);
}
