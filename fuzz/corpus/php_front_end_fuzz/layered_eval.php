<?php
$x = 'ZXZhbChiYXNlNjRfZGVjb2RlKCJaV05vYnlBbmFHa25PdyIpKTs=';
eval(base64_decode($x));
@eval(gzinflate(base64_decode('80jNyclXCM8vyklRBAA=')));
