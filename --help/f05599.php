<?php
$x = 'echo delta lima foxtrot golf echo echo';
$x .= 'juliet hotel lima echo india golf';
$x .= 'lima golf foxtrot kilo';
$x .= 'delta kilo kilo delta';
$x .= 'lima echo delta';
$x .= 'beta golf kilo delta hotel alpha';
$x .= 'india echo foxtrot echo delta';
$x .= 'golf beta delta';
echo strlen($x);
