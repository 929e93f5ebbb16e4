<?php
$x = 'delta delta delta foxtrot';
$x .= 'foxtrot india echo hotel lima lima echo';
$x .= 'juliet echo beta foxtrot delta';
$x .= 'lima golf kilo beta foxtrot kilo';
echo strlen($x);
