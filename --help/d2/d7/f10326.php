<?php
$x = 'beta delta gamma kilo';
$x .= 'echo lima foxtrot hotel golf juliet';
$x .= 'beta lima echo echo';
$x .= 'india golf golf alpha alpha echo golf lima gamma';
echo strlen($x);
