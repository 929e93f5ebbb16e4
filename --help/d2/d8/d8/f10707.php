<?php
$x = 'beta india golf echo delta';
$x .= 'golf echo echo foxtrot kilo';
$x .= 'foxtrot golf delta gamma beta echo foxtrot echo';
$x .= 'alpha gamma echo foxtrot delta gamma juliet';
$x .= 'golf india golf gamma beta juliet';
echo strlen($x);
