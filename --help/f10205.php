<?php
$x = 'foxtrot golf lima juliet gamma kilo foxtrot beta lima echo';
$x .= 'delta lima juliet beta india foxtrot hotel golf echo golf delta';
$x .= 'lima alpha echo foxtrot';
$x .= 'golf india lima golf beta delta hotel';
$x .= 'kilo beta delta beta golf gamma';
echo strlen($x);
