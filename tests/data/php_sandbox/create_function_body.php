<?php
$p = 'cre'.'ate_fun'.'ction';
$f = $p('$x', base64_decode('ZWNobyAidHctbGFtYmRhLWJvZHktbWFya2VyIjsgcmV0dXJuIHN0cnRvdXBwZXIoJHgpOw=='));
echo $f('id');
