<?php
$x = 'juliet gamma india';
$x .= 'delta juliet alpha echo foxtrot hotel golf alpha hotel';
$x .= 'india kilo gamma hotel echo delta kilo';
echo strlen($x);
